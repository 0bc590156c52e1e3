#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on an #include that breaks the layers the README draws:
#   src/core     standard C++ only; its subsystems include only those below them
#   src/paint    the core and Qt GUI (no Widgets, no PrintSupport)
#   src/gui      the core, the painters and Qt; a dialog never the shell
#   src/cli      the core only, no Qt
#   src/app      the two main() files, the one place that joins gui and cli;
#                rasenchronist-cli's without Qt
# Prints every offending line as FILE:LINE and exits with 1.
set -euo pipefail
cd "$(dirname "$0")/.."

# The subsystems of src/core from the bottom up.
core_order=(data season scorers stats teams report imports views)

qt_dir=$(pkg-config --variable=includedir Qt6Widgets 2>/dev/null || true)
if [ -z "$qt_dir" ] || [ ! -d "$qt_dir/QtWidgets" ]; then
  echo "layer-check: the Qt 6 Widgets headers are not installed (qt6-base-dev)" >&2
  exit 2
fi

# Widgets and PrintSupport header names, one a line, for the painters' rule.
not_gui=$(ls "$qt_dir/QtWidgets" "$qt_dir/QtPrintSupport")

grep -rnE '^[[:space:]]*#[[:space:]]*include' src/core src/paint src/gui src/cli src/app \
  --include='*.h' --include='*.cpp' |
  awk -v order="${core_order[*]}" -v not_gui="$not_gui" '
    BEGIN {
      n = split(order, names, " ")
      for (i = 1; i <= n; i++) rank[names[i]] = i
      split(not_gui, headers, "\n")
      for (h in headers) widgets[headers[h]] = 1
    }
    function complain(why) {
      split($0, at, ":")
      print at[1] ":" at[2] ": " why > "/dev/stderr"
      failed = 1
    }
    {
      file = $0; sub(/:.*/, "", file)
      name = $0; sub(/^[^#]*#[[:space:]]*include[[:space:]]*[<"]/, "", name); sub(/[>"].*/, "", name)
      split(file, dirs, "/")
      layer = dirs[2]; sub_dir = dirs[3]
      qt = name ~ /^Q/ || name ~ /^qt/
      if (layer == "core") {
        if (name ~ /^(gui|paint|cli|app)\//) complain("src/core includes no " name)
        else if (qt) complain("src/core includes no Qt")
        else if (name ~ /^core\//) {
          split(name, parts, "/"); to = parts[2]
          if (!(sub_dir in rank) || !(to in rank))
            complain("core/" sub_dir " or core/" to " is missing from the order in scripts/layer-check.sh")
          else if (rank[to] > rank[sub_dir])
            complain("core/" sub_dir " sits below core/" to " (" order ")")
        }
      } else if (layer == "paint") {
        if (name ~ /^(gui|cli|app)\//) complain("src/paint includes no " name)
        else if (name in widgets || name ~ /^Qt(Widgets|PrintSupport)\//) complain("src/paint needs Qt GUI only")
      } else if (layer == "gui") {
        if (name ~ /^(cli|app)\//) complain("src/gui includes no " name)
        else if (name ~ /^gui\/shell\// && sub_dir != "shell") complain("no dialog includes src/gui/shell")
      } else if (layer == "cli") {
        if (name ~ /^(gui|paint|app)\//) complain("src/cli includes no " name)
        else if (qt) complain("src/cli includes no Qt")
      } else if (layer == "app" && sub_dir == "rasenchronist-cli") {
        if (name ~ /^(gui|paint)\//) complain("rasenchronist-cli includes no " name)
        else if (qt) complain("rasenchronist-cli includes no Qt")
      }
    }
    END { exit failed }'
