#!/usr/bin/env bash
# Builds the game for the browser into build-web/site (docs/web.md): the page, the program as
# WebAssembly, the assets in two packages (what the first scenes need, then the rest), the
# offline copy's file list, compressed copies. With --serve it then serves the page on localhost
# and prints the address.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0
case "${1:-}" in
    --serve) serve=1 ;;
    "") ;;
    *) echo "usage: bash scripts/web.sh [--serve]" >&2; exit 2 ;;
esac
bash scripts/setup.sh web

# Emscripten's tools run on Node and find Debian's acorn through NODE_PATH.
NODE_PATH="$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn$')")"
export NODE_PATH
werror=OFF
if [ -n "${CI:-}" ]; then werror=ON; fi
emcmake cmake -S . -B build-web/cmake -DCMAKE_BUILD_TYPE=Release -DSPARKLE_BENCH=OFF -DSPARKLE_WERROR="$werror" >/dev/null
cmake --build build-web/cmake -j "$(nproc)"

# SPARKLE_WEB_ASSETS and SPARKLE_WEB_SITE build the site from other assets into another folder
# (the browser test's update check).
assets="${SPARKLE_WEB_ASSETS:-assets}"
site="${SPARKLE_WEB_SITE:-build-web/site}"
rm -rf "$site"
mkdir -p "$site/plays"
cp web/index.html web/page.js web/manifest.webmanifest "$site/"
cp -r web/icons "$site/"
cp assets/icon/sparkle-house.svg "$site/icons/icon.svg"
cp build-web/cmake/sparkle-house.js build-web/cmake/sparkle-house.wasm "$site/"
# The game's own pages (privacy, about, parents) beside it, as the links behind the gate open them.
cp -r build-web/cmake/pages "$site/pages"
# Two packages: what the scenes before the rooms need, then the rest (scripts/web_packages.py).
first="$site.first-package"
python3 scripts/web_packages.py "$assets" "$first" "$site/sparkle-more.data"
/usr/share/emscripten/tools/file_packager "$site/sparkle-data.data" --preload "$first@/assets" \
    --js-output="$site/sparkle-data.js" 2> >(grep -v FORCE_FILESYSTEM >&2)
rm -rf "$first"
grep -v '^#' demo/tour.list | xargs cat > "$site/plays/tour.play"
python3 scripts/web_site.py "$site"
echo "The browser build is in $site ($(du -sh --exclude='*.gz' --exclude='*.br' "$site" | cut -f1), \
$(cat "$site"/*.br "$site"/*/*.br 2>/dev/null | wc -c) bytes as Brotli)."

if [ "$serve" = 1 ]; then
    port="${SPARKLE_WEB_PORT:-8080}"
    echo "Serving it at http://127.0.0.1:$port/ (Ctrl-C stops)."
    exec python3 scripts/web_server.py "$site" "$port"
fi
