#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play, when they are missing.
# As root it installs them; otherwise it prints the one apt-get line to run and fails.
# `setup.sh web` is the browser build's set instead; `setup.sh web-test` adds its browser tests'.
set -euo pipefail

case "${1:-}" in
    web | web-test)
        packages=(cmake make python3 emscripten node-acorn nlohmann-json3-dev libtweeny-dev brotli)
        if [ "$1" = web-test ]; then packages+=(chromium python3-websocket python3-pil fonts-dejavu-core); fi
        ;;
    *)
        packages=(
            cmake g++ make pkg-config
            nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
            libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
            xvfb xauth
        )
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
else
    echo "Sparkle House needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
