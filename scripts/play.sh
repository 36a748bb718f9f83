#!/usr/bin/env bash
# Builds the game and plays it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
./build/sparkle-house --check
# Until the window exists the game runs headless: each scene of the list for three seconds.
prefs="$(mktemp -d)/settings.json"
for scene in $(grep -o '"[A-Za-z]*"' assets/scenes/scenes.json | tr -d '"' | grep -vx scenes); do
    ./build/sparkle-house --headless --scene "$scene" --frames 180 --prefs "$prefs"
done
