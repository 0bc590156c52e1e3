#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a picture of the standings window of an 18-team season with one
# played match day, to look at fonts and colours without clicking through:
#   scripts/standings-picture.sh OUT.png [FONT_SIZE]
# Needs xvfb-run and ImageMagick's import; uses the program in build/.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 OUT.png [FONT_SIZE]" >&2; exit 2; }
out=$(realpath -m "$1")
size=${2:-15}
cd "$(dirname "$0")/.."
program=$PWD/build/rasenchronist
[ -x "$program" ] || { echo "build the program first: cmake --build build --target rasenchronist" >&2; exit 1; }

for tool in xvfb-run import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb imagemagick)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
teams=$(for i in $(seq 1 18); do printf '"Mannschaft %02d",' "$i"; done)
pairings=$(for r in $(seq 1 9); do printf '{"home": "Mannschaft %02d", "guest": "Mannschaft %02d"},' $((2*r-1)) $((2*r)); done)
results=$(for r in $(seq 1 9); do printf '[%d, %d],' $((r % 4)) $((r % 3)); done)
cat > "$work/ops.json" <<JSON
[
  { "op": "new_table", "name": "Bildprobe", "teams": [${teams%,}] },
  { "op": "font", "face": "DejaVu Sans", "size": $size },
  { "op": "plan_day", "day": 1, "pairings": [${pairings%,}] },
  { "op": "enter_results", "day": 1, "results": [${results%,}] }
]
JSON
"$program" apply --ops "$work/ops.json" --out "$work/season.rzk" --today 1.8.2026

# Start the program on a virtual screen, give it time to draw, take the screen.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" "$2" & pid=$!
  sleep 3
  import -window root "$3"
  kill "$pid"
' _ "$program" "$work/season.rzk" "$out"
echo "$out"
