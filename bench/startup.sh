#!/bin/bash
# Process start to the first drawn frame of the front menu, with peak memory. The game runs one
# frame in a window and exits; it reports when the first frame was presented (from the start of
# main), and the whole run (exec to exit, shutdown included) is timed from outside as an upper
# bound. The window runs twice over: without the picture cache (every picture rasterised) and with
# a warm one in a private folder (the user's cache is never touched). Needs a display: on a server
# run it under xvfb-run -a -s "-screen 0 1280x720x24".
#   bench/startup.sh [path/to/sparkle-house] [runs]
set -euo pipefail
bin=${1:-build/sparkle-house}
runs=${2:-10}
prefs=$(mktemp)
figures=$(mktemp)
cache=$(mktemp -d)
trap 'rm -rf "$prefs" "$figures" "$cache"' EXIT
export XDG_CACHE_HOME=$cache
"$bin" --frames 1 --scene MainMenu --prefs "$prefs" >/dev/null 2>&1  # fills the cache
for mode in "window, no cache" "window, warm cache" headless; do
    flag=""
    [ "$mode" = headless ] && flag="--headless"
    [ "$mode" = "window, no cache" ] && flag="--no-cache"
    best=""
    firsts=()
    for _ in $(seq "$runs"); do
        first=$( /usr/bin/time -o "$figures" -f "%e %M" "$bin" $flag --frames 1 --scene MainMenu \
            --prefs "$prefs" 2>/dev/null | sed -n 's/.*the first drawn \([0-9]*\) ms.*/\1/p' || true)
        out=$(tail -1 "$figures")
        [ -n "$first" ] && firsts+=("$first")
        ms=$(awk '{printf "%d", $1 * 1000}' <<<"$out")
        kb=$(awk '{print $2}' <<<"$out")
        if [ -z "$best" ] || [ "$ms" -lt "${best%% *}" ]; then best="$ms $kb"; fi
    done
    line="$mode: whole run ${best%% *} ms (best of $runs), peak memory $(( ${best##* } / 1024 )) MB"
    if [ ${#firsts[@]} -gt 0 ]; then
        line+=", first frame presented after $(printf '%s\n' "${firsts[@]}" | sort -n | head -1) ms (best)"
    fi
    echo "$line"
done
