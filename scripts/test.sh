#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Set up, check the layout, build and run every test: a Release build as users
# get it (tests, the exported standings page on a phone's screen and the
# installed tree checked there), the build without the window that
# rasenchronist-cli ships as, then the same tests in a Debug build under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh
export QT_QPA_PLATFORM=offscreen
scripts/format-check.sh
scripts/layer-check.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DRZK_BENCH=ON -DRZK_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j2

# The exported standings page on a phone's screen, in headless Chromium, and
# every page of the demo season's site through the Nu HTML checker.
scripts/phone-check.sh build/rasenchronist-cli
scripts/html-check.sh build/rasenchronist-cli src/resources/demo/beispielsaison.tab

# The installed tree: programs, man pages, help file, demo season, desktop
# entry, AppStream data, table-file type and every icon size.
install_dir=$(mktemp -d)
trap 'rm -rf "$install_dir"' EXIT
cmake --install build --prefix "$install_dir" >/dev/null
for f in bin/rasenchronist bin/rasenchronist-cli share/man/man1/rasenchronist.1 share/man/man1/rasenchronist-cli.1 \
         share/rasenchronist/rzk.hlp share/rasenchronist/beispielsaison.tab share/applications/rasenchronist.desktop \
         share/metainfo/io.github.rasenchronist.Rasenchronist.metainfo.xml share/mime/packages/rasenchronist.xml \
         share/icons/hicolor/scalable/apps/rasenchronist.svg \
         share/icons/hicolor/{16x16,32x32,48x48,128x128}/apps/rasenchronist.png; do
  [ -s "$install_dir/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
desktop-file-validate "$install_dir/share/applications/rasenchronist.desktop"
appstreamcli validate --no-net "$install_dir/share/metainfo/io.github.rasenchronist.Rasenchronist.metainfo.xml"
# Table files are known by their first bytes, whatever their name.
XDG_DATA_DIRS="$install_dir/share" update-mime-database "$install_dir/share/mime"
grep -q "application/x-rasenchronist" "$install_dir/share/mime/magic"

# Without the window: only the core and the command line, no benchmarks.
cmake -S . -B build-nogui -G Ninja -DCMAKE_BUILD_TYPE=Release -DRZK_GUI=OFF -DRZK_BENCH=OFF -DRZK_WERROR=ON
cmake --build build-nogui
ctest --test-dir build-nogui --output-on-failure -j2

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRZK_SANITIZE=ON -DRZK_BENCH=OFF -DRZK_WERROR=ON
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j2
