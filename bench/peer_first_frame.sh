#!/bin/bash
# Start to the first drawn frame, the game against LÖVE (Debian package love) in the same run:
# each round starts the game's front menu for one frame in a window and a LÖVE program that
# draws one frame and quits, one after the other; wall time from exec to exit, medians over the
# rounds. The game runs with a warm picture cache in a private folder. Needs a display: on a
# server run it under xvfb-run -a -s "-screen 0 1280x720x24"; pin it with taskset -c N.
#   bench/peer_first_frame.sh [path/to/sparkle-house] [rounds]
set -euo pipefail
bin=${1:-build/sparkle-house}
rounds=${2:-15}
command -v love >/dev/null || { echo "love is not installed (apt-get install love)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache
mkdir -p "$work/peer"
cat >"$work/peer/conf.lua" <<'LUA'
function love.conf(t) t.window.width = 1280; t.window.height = 720 end
LUA
cat >"$work/peer/main.lua" <<'LUA'
local drawn = false
function love.draw() love.graphics.rectangle("fill", 100, 100, 200, 200); drawn = true end
function love.update() if drawn then love.event.quit() end end
LUA
ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
}
game=() peer=()
"$bin" --frames 1 --scene MainMenu --prefs "$work/prefs.json" >/dev/null 2>&1  # fills the cache
for _ in $(seq "$rounds"); do
    game+=("$(ms "$bin" --frames 1 --scene MainMenu --prefs "$work/prefs.json")")
    peer+=("$(ms love "$work/peer")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
g=$(median "${game[@]}") p=$(median "${peer[@]}")
awk -v g="$g" -v p="$p" -v n="$rounds" 'BEGIN {
    printf "first frame, exec to exit (median of %d): game %.1f ms, LOVE %.1f ms, ratio %.2f\n",
        n, g / 1000, p / 1000, g / p }'
