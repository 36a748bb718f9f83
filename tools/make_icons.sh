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
# The maskable icon for the browser build: the drawing without its frame, on sky to every edge and
# shrunk into the middle circle that every launcher's mask keeps.
sed -e 's|<rect x="8" y="8" width="240" height="240" rx="56" fill="url(#sky)" stroke="#3b2f5c" stroke-width="8"/>|<rect width="256" height="256" fill="url(#sky)"/><g transform="translate(128 128) scale(0.75) translate(-128 -128)">|' \
    -e 's|</svg>|</g></svg>|' "$ROOT/assets/icon/sparkle-house.svg" |
    rsvg-convert -w 512 -h 512 -o "$ROOT/web/icons/icon-maskable-512.png"
