#!/usr/bin/env bash
# Builds the Debian package of the game into build-deb/: the program for /usr, its assets, desktop
# entry, metainfo, icons, man page, settings file and licence. Prints the package's path.
# -O2 as Debian builds its packages; CPack strips the debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DSPARKLE_TESTS=OFF -DSPARKLE_BENCH=OFF -DSPARKLE_ADS=off >/dev/null
cmake --build build-deb -j "$(nproc)"
(cd build-deb && cpack -G DEB >/dev/null)
ls "$PWD"/build-deb/sparkle-house_*.deb
