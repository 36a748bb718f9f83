#!/usr/bin/env bash
# Renders the game's icon, assets/icon/sparkle-house.svg, at the usual sizes of the desktop's icon
# theme into data/icons/, and at the browser build's sizes into web/icons/ (rsvg-convert from
# librsvg2-bin). Run it after changing the drawing.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$ROOT/data/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$ROOT/assets/icon/sparkle-house.svg" \
        -o "$ROOT/data/icons/sparkle-house-$size.png"
done
for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" "$ROOT/assets/icon/sparkle-house.svg" -o "$ROOT/web/icons/icon-$size.png"
done
