#!/usr/bin/env bash
# Keeps every C++ file in the committed house style (.clang-format).
#   bash scripts/format.sh          rewrites the files that differ
#   bash scripts/format.sh --check  lists them and fails, changing nothing (CI)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
    if [ "$(id -u)" -eq 0 ]; then
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-format >/dev/null
    else
        echo "needs clang-format: sudo apt-get install -y clang-format" >&2
        exit 1
    fi
fi

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    differ=()
    for f in "${files[@]}"; do
        clang-format "$f" | cmp -s - "$f" || differ+=("$f")
    done
    if [ ${#differ[@]} -gt 0 ]; then
        printf 'not in the house style (bash scripts/format.sh fixes them):\n' >&2
        printf '  %s\n' "${differ[@]}" >&2
        exit 1
    fi
    echo "all ${#files[@]} C++ files in the house style"
else
    clang-format -i "${files[@]}"
fi
