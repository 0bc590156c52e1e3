#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a packager would (from the committed tree, in a
# scratch folder), checks it with lintian, installs it, runs the installed
# command line on the installed demo season and removes the package again.
# Needs root or sudo for dpkg -i.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-debian.sh

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/rasenchronist"
git archive HEAD | tar -x -C "$work/rasenchronist"
# Unoptimised: this checks packaging, not speed, and CI's time is short (the
# Release build of scripts/test.sh checks the optimised program).
(cd "$work/rasenchronist" && DEB_BUILD_OPTIONS="nocheck noopt parallel=$(nproc)" dpkg-buildpackage -us -uc -b)
deb=$(echo "$work"/rasenchronist_*.deb)
lintian --fail-on error "$deb"

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO dpkg -i "$deb"
trap '$SUDO dpkg -r rasenchronist >/dev/null; rm -rf "$work"' EXIT
[ "$(rasenchronist-cli --version)" = "rasenchronist $(dpkg-parsechangelog -S Version)" ]
rasenchronist-cli show /usr/share/rasenchronist/beispielsaison.tab
$SUDO dpkg -r rasenchronist
trap 'rm -rf "$work"' EXIT
hash -r
if command -v rasenchronist-cli >/dev/null; then
  echo "rasenchronist-cli is still there after removing the package" >&2
  exit 1
fi
