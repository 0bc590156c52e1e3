#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every page of the demo season's site with the Nu HTML checker
# (npm package vnu-jar, run by Java): no errors allowed, warnings shown.
#   scripts/html-check.sh [PROGRAM] [TABLE_FILE]
# The checker is fetched once into build/vnu (npm); without java or npm the
# check is skipped with a note.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath -m "${1:-build/rasenchronist-cli}")
table=$(realpath -m "${2:-src/resources/demo/beispielsaison.tab}")
[ -x "$program" ] || { echo "build the program first: cmake --build build" >&2; exit 1; }
[ -s "$table" ] || { echo "no season at $table" >&2; exit 1; }
if ! command -v java >/dev/null || ! command -v npm >/dev/null; then
  echo "HTML check skipped: java or npm missing (apt-get install default-jre-headless npm)"
  exit 0
fi
checker_dir=build/vnu
jar="$checker_dir/node_modules/vnu-jar/build/dist/vnu.jar"
if [ ! -s "$jar" ]; then
  mkdir -p "$checker_dir"
  npm install --silent --no-audit --no-fund --prefix "$checker_dir" vnu-jar >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" export "$table" --format html --what all --out "$work/site/" >/dev/null
pages=("$work"/site/*.html)
# Errors fail the check; the checker's exit status says whether there were any.
if java -jar "$jar" --errors-only --format text "${pages[@]}"; then
  echo "HTML check passed: ${#pages[@]} pages"
else
  echo "HTML check failed" >&2
  exit 1
fi
