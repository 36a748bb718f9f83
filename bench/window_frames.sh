#!/bin/bash
# Wall time per window frame of a scene, measured with --fixed-step (every frame steps 1/60 s and
# is drawn without vsync or the 60 fps cap): a run of N frames less a run of one, over N - 1.
# Needs a display: on a server run it under xvfb-run -a -s "-screen 0 1280x720x24".
#   bench/window_frames.sh [path/to/sparkle-house] [scene] [frames]
set -euo pipefail
bin=${1:-build/sparkle-house}
scene=${2:-Bedroom}
frames=${3:-600}
prefs=$(mktemp)
trap 'rm -f "$prefs"' EXIT
run() {
    local start end
    start=$(date +%s%N)
    "$bin" --fixed-step --nosound --frames "$1" --scene "$scene" --prefs "$prefs" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
}
best() {  # the best of three, in microseconds
    local b="" t
    for _ in 1 2 3; do
        t=$(run "$1")
        if [ -z "$b" ] || [ "$t" -lt "$b" ]; then b=$t; fi
    done
    echo "$b"
}
one=$(best 1)
many=$(best "$frames")
awk -v a="$many" -v b="$one" -v n="$frames" -v s="$scene" \
    'BEGIN { printf "%s: %.3f ms a frame in a window (%d frames, --fixed-step)\n", s, (a - b) / 1000 / (n - 1), n }'
