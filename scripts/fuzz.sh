#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/) and runs every one of them at once, each
# for SECONDS (default 20) from its seeds; fails when any of them finds a crash, a hang or a
# sanitizer report. docs/fuzzing.md says how to fuzz for longer. Needs clang and libFuzzer
# (Debian: clang libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

# Light optimisation and line tables only: the build is most of the time CI spends here.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O1 -gline-tables-only" -DSPARKLE_FUZZ=ON \
    -DSPARKLE_BENCH=OFF >/dev/null
mapfile -t targets < <(find tests/fuzz -maxdepth 1 -name '*_fuzz.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" --target "${targets[@]}"

# Seeds beyond tests/fuzz/corpus/<name>/ (the name without _fuzz).
seeds_of() {
    case "$1" in
        scene_fuzz) echo assets/scenes assets/scenes/shared assets/scenes/test tests/platform/engine/data/scenes ;;
        scene_run_fuzz) echo assets/scenes assets/scenes/shared assets/scenes/test ;;
        script_fuzz) echo tests/e2e/scripts tests/platform/script/data assets/scenes/test ;;
        clip_fuzz) echo assets/sounds ;;
    esac
}

root=$PWD
run=$(mktemp -d)
pids=()
for t in "${targets[@]}"; do
    dirs=()
    for d in "tests/fuzz/corpus/${t%_fuzz}" $(seeds_of "$t"); do
        [ -d "$d" ] && dirs+=("$root/$d")
    done
    extra=()
    [ "$t" = clip_fuzz ] && extra=(-max_len=8192)
    mkdir -p "$run/$t/corpus"
    (cd "$run/$t" && "$root/build-fuzz/tests/fuzz/$t" -max_total_time="$seconds" -timeout=10 \
        -artifact_prefix="$run/$t/" "${extra[@]}" corpus "${dirs[@]}" >"$run/$t.log" 2>&1) &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    if wait "${pids[$i]}"; then
        echo "$t: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$run/$t.log" | tail -n 1)"
    else
        echo "$t FAILED (its log and input are kept in $run/$t):"
        tail -n 40 "$run/$t.log"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && rm -rf "$run"
exit "$failed"
