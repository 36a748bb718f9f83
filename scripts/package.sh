#!/usr/bin/env bash
# Builds the Debian package of the game into build-deb/: the program for /usr, its assets, desktop
# entry, metainfo, icons, man page, settings file and licence. Prints the package's path.
# -O2 and the hardening flags as Debian builds its packages; CPack strips the debug information.
set -euo pipefail
cd "$(dirname "$0")/.."
# Who answers for the package: its Maintainer field and changelog name them.
if [ -z "${SPARKLE_CONTACT:-}" ]; then
    echo "package.sh: set SPARKLE_CONTACT='Name <address>' to whoever answers for this package" >&2
    echo "  (and SPARKLE_HOMEPAGE_URL, SPARKLE_HELP_URL, SPARKLE_BUGS_URL if the publisher has them)" >&2
    exit 2
fi
# Debian's hardening flags, as its own packages are built with.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
# Section games: the program goes to /usr/games. Ads are off, as a children's program should ship.
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DSPARKLE_TESTS=OFF -DSPARKLE_BENCH=OFF -DSPARKLE_ADS=off -DSPARKLE_CONTACT="$SPARKLE_CONTACT" \
    -DSPARKLE_HOMEPAGE_URL="${SPARKLE_HOMEPAGE_URL:-}" -DSPARKLE_HELP_URL="${SPARKLE_HELP_URL:-}" \
    -DSPARKLE_BUGS_URL="${SPARKLE_BUGS_URL:-}" -DSPARKLE_SCREENSHOTS_URL="${SPARKLE_SCREENSHOTS_URL:-}" >/dev/null
cmake --build build-deb -j "$(nproc)"
(cd build-deb && cpack -G DEB >/dev/null)
ls "$PWD"/build-deb/sparkle-house_*.deb
