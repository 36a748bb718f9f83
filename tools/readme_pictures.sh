#!/usr/bin/env bash
# Makes the README's pictures again from the game as it is: the demo tour's screenshots of the
# front menu and the five rooms, and the kitchen's fridge drag in four steps, into docs/pictures/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh sparkle-house picture-strip
shots="$(mktemp -d)"
trap 'rm -rf "$shots"' EXIT

SPARKLE_DEMO_SHOTS="$shots/tour" DISPLAY='' WAYLAND_DISPLAY='' bash scripts/play.sh > /dev/null
./build/sparkle-house --headless --scene Kitchen --play tools/readme_drag.play --require-screenshots \
    --screenshots "$shots/drag" --prefs "$shots/settings.json" > "$shots/drag.txt" 2>&1 ||
    { tail -n 20 "$shots/drag.txt"; exit 1; }

out=docs/pictures
mkdir -p "$out"
for stage in menu bedroom_start kitchen_start living_start study_start bathroom_start; do
    ./build/tools/picture-strip "$out/${stage%_start}.png" 1 640 "$shots/tour/$stage.png"
done
./build/tools/picture-strip "$out/drag.png" 2 560 "$shots"/drag/drag{1,2,3,4}.png
ls -l "$out"
