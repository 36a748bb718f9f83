#!/usr/bin/env bash
# Builds the game and plays it: in a window on the front menu where there is a display; on a
# machine without one, the demo script plays headless and leaves its screenshots in a folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Only what playing needs: the tests and benchmarks wait for scripts/test.sh.
bash scripts/build.sh sparkle-house

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/sparkle-house "$@"
fi

shots="${SPARKLE_DEMO_SHOTS:-$PWD/demo-screenshots}"
mkdir -p "$shots"
# One scratch folder for the tour and its settings, gone when the script ends however it ends.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
tour="$scratch/tour.play"
# The demo: menu, selection, loading, then the rooms cleaned one after another, home again.
grep -v '^#' demo/tour.list | xargs cat > "$tour"
echo "There is no display here, so the demo plays headless instead."
if ! ./build/sparkle-house --headless --play "$tour" --screenshots "$shots" \
    --prefs "$scratch/settings.json" --log "$shots/demo.log" > "$shots/run.txt" 2>&1; then
    tail -n 20 "$shots/run.txt"
    echo "The demo failed; the whole output is in $shots/run.txt."
    exit 1
fi
echo "The demo played from the front menu through the rooms and back home."
echo "Screenshots of every stage are in $shots; its log is $shots/demo.log."
