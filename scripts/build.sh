#!/usr/bin/env bash
# Configures and builds into build/ (warnings are errors when CI is set): everything, or only the
# targets named (scripts/play.sh builds the program alone).
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
if [ -n "${CI:-}" ]; then werror=ON; fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPARKLE_WERROR="$werror" >/dev/null
if [ $# -gt 0 ]; then
    cmake --build build -j "$(nproc)" --target "$@"
else
    cmake --build build -j "$(nproc)"
fi
