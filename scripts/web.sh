#!/usr/bin/env bash
# Builds the game for the browser into build-web/site (docs/web.md): the page, the program as
# WebAssembly, the assets in one package, the offline copy's file list. With --serve it then
# serves the page on localhost and prints the address.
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

site=build-web/site
rm -rf "$site"
mkdir -p "$site/plays"
cp web/index.html web/page.js web/manifest.webmanifest "$site/"
cp -r web/icons "$site/"
cp assets/icon/sparkle-house.svg "$site/icons/icon.svg"
cp build-web/cmake/sparkle-house.js build-web/cmake/sparkle-house.wasm "$site/"
# The game's own pages (privacy, about, parents) beside it, as the links behind the gate open them.
cp -r build-web/cmake/pages "$site/pages"
/usr/share/emscripten/tools/file_packager "$site/sparkle-data.data" --preload assets@/assets \
    --js-output="$site/sparkle-data.js" 2> >(grep -v FORCE_FILESYSTEM >&2)
grep -v '^#' demo/tour.list | xargs cat > "$site/plays/tour.play"

# The offline copy keeps every file; its version changes whenever one does.
python3 - "$site" <<'PY'
import hashlib, json, pathlib, sys
site = pathlib.Path(sys.argv[1])
files = sorted(str(p.relative_to(site)) for p in site.rglob('*') if p.is_file())
digest = hashlib.sha256()
for f in files:
    digest.update(f.encode() + b'\0' + (site / f).read_bytes())
sw = pathlib.Path('web/sw.js').read_text()
sw = sw.replace('@VERSION@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(['./'] + files))
(site / 'sw.js').write_text(sw)
PY
echo "The browser build is in $site ($(du -sh "$site" | cut -f1))."

if [ "$serve" = 1 ]; then
    port="${SPARKLE_WEB_PORT:-8080}"
    echo "Serving it at http://127.0.0.1:$port/ (Ctrl-C stops)."
    cd "$site"
    exec python3 -m http.server --bind 127.0.0.1 "$port"
fi
