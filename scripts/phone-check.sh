#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the exported standings page in headless Chromium at a phone's width
# (390 px) and checks that the page is no wider than the screen, that
# place, team, games, goal difference and points are visible without
# scrolling, that a skip link comes first and shows when focused, that the
# navigation's links are at least 24 x 24 px, and that a chart's text is at
# least 11 px high. Long team names, 18 teams, one played day.
#   scripts/phone-check.sh [PROGRAM] [WIDTH]
# Needs Debian's chromium; exits 0 with a note when it is missing. Takes a
# few seconds: cheap enough for CI.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath -m "${1:-build/rasenchronist}")
width=${2:-390}
[ -x "$program" ] || { echo "build the program first: cmake --build build --target rasenchronist" >&2; exit 1; }
browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
  echo "phone check skipped: chromium is not installed (apt-get install chromium)"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
names=("Borussia Mönchengladbach" "Eintracht Frankfurt" "SpVgg Unterhaching" "1. FC Kaiserslautern"
       "Fortuna Düsseldorf" "Bayer 04 Leverkusen" "VfL Wolfsburg" "TSG Hoffenheim" "SC Freiburg"
       "Hamburger SV" "Werder Bremen" "Hertha BSC Berlin" "FC Schalke 04" "VfB Stuttgart"
       "Arminia Bielefeld" "Hannover 96" "1. FC Nürnberg" "Rot-Weiss Oberhausen")
teams=$(for n in "${names[@]}"; do printf '"%s",' "$n"; done)
pairings=$(for r in $(seq 0 8); do printf '{"home": "%s", "guest": "%s"},' "${names[$((2*r))]}" "${names[$((2*r+1))]}"; done)
results=$(for r in $(seq 1 9); do printf '[%d, %d],' $((r % 4 + 8)) $((r % 3)); done)
cat > "$work/ops.json" <<JSON
[
  { "op": "new_table", "name": "Bezirksliga Nord 1995/96", "teams": [${teams%,}] },
  { "op": "plan_day", "day": 1, "pairings": [${pairings%,}] },
  { "op": "enter_results", "day": 1, "results": [${results%,}] }
]
JSON
"$program" apply --ops "$work/ops.json" --out "$work/liga.tab" --today 1.8.1995 >/dev/null
"$program" export "$work/liga.tab" --format html --what all --out "$work/site/" >/dev/null

# The page itself has no script; a frame of the phone's width around it measures.
cat > "$work/site/measure.html" <<HTML
<!DOCTYPE html><html><body>
<iframe id="f" src="index.html" style="width:${width}px;height:844px;border:0"></iframe>
<iframe id="c" src="goal-chart.html" style="width:${width}px;height:844px;border:0"></iframe>
<script>
var out = [], loaded = 0;
function done() {
  if (++loaded < 2) return;
  var p = document.createElement('pre'); p.id = 'result'; p.textContent = out.join('\n');
  document.body.appendChild(p);
}
document.getElementById('f').onload = function () {
  var w = this.contentWindow, d = this.contentDocument;
  out.push('document ' + d.documentElement.scrollWidth + ' viewport ' + w.innerWidth);
  var seen = [];
  d.querySelectorAll('#standings thead th').forEach(function (th) {
    var r = th.getBoundingClientRect();
    if (r.width > 0 && r.left >= 0 && r.right <= w.innerWidth) seen.push(th.textContent);
  });
  out.push('visible ' + seen.join('|'));
  var first = d.querySelector('a[href], summary');
  first.focus();
  var r = first.getBoundingClientRect();
  out.push('skip ' + (first.textContent === 'Zum Inhalt springen' && r.left >= 0 &&
                      r.right <= w.innerWidth && r.height > 0 ? 'shown' : 'missing'));
  var small = 0;
  d.querySelectorAll('nav a, nav summary').forEach(function (a) {
    var b = a.getBoundingClientRect();
    if (b.width > 0 && (b.width < 24 || b.height < 24)) small++;
  });
  out.push('small-links ' + small);
  done();
};
document.getElementById('c').onload = function () {
  var d = this.contentDocument, least = 1000;
  d.querySelectorAll('svg.chart').forEach(function (svg) {
    var scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
    svg.querySelectorAll('text').forEach(function (t) {
      least = Math.min(least, parseFloat(getComputedStyle(t).fontSize) * scale);
    });
  });
  out.push('chart-text ' + Math.floor(least));
  done();
};
</script></body></html>
HTML
dom=$("$browser" --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$work/profile" --allow-file-access-from-files --virtual-time-budget=5000 \
  --dump-dom "file://$work/site/measure.html" 2>/dev/null)
result=$(sed -n '/<pre id="result">/,/<\/pre>/p' <<<"$dom" | sed 's/<[^>]*>//g')
echo "$result"
doc=$(sed -n 's/^document \([0-9]*\) viewport \([0-9]*\)$/\1 \2/p' <<<"$result")
[ -n "$doc" ] || { echo "phone check failed: no measurement" >&2; exit 1; }
read -r docWidth viewport <<<"$doc"
status=0
if [ "$docWidth" -gt "$viewport" ]; then
  echo "phone check failed: the page is $docWidth px wide on a $viewport px screen" >&2; status=1
fi
visible=$(sed -n 's/^visible //p' <<<"$result")
for column in "Pl." "Mannschaft" "Sp." "Diff." "Punkte"; do
  grep -qF "|$column|" <<<"|$visible|" || { echo "phone check failed: column $column not visible" >&2; status=1; }
done
grep -qx "skip shown" <<<"$result" || { echo "phone check failed: no skip link first, or it does not show when focused" >&2; status=1; }
grep -qx "small-links 0" <<<"$result" || { echo "phone check failed: navigation links smaller than 24 x 24 px" >&2; status=1; }
chart=$(sed -n 's/^chart-text //p' <<<"$result")
if [ -z "$chart" ] || [ "$chart" -lt 11 ]; then
  echo "phone check failed: chart text ${chart:-?} px, at least 11 px wanted" >&2; status=1
fi
[ $status -eq 0 ] && echo "phone check passed at $width px"
exit $status
