#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers with clang and runs each on a copy of its seed corpus:
# the table-file loader for SECONDS (default 60), the JSON readers of `import`
# and `apply --ops` for JSON_SECONDS (default half of SECONDS). A crash, hang
# or out-of-bounds access ends the run with a non-zero status and leaves the
# input in tests/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
json_seconds="${2:-$((seconds / 2))}"
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DRZK_FUZZ=ON -DRZK_GUI=OFF -DRZK_BENCH=OFF -DRZK_WERROR=ON >/dev/null
cmake --build "$build" --target rzk_fuzz_load rzk_fuzz_json

mkdir -p tests/fuzz/artifacts
run() {  # target, seed folder, seconds
  local corpus="$build/fuzz-corpus-$1"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp "$2"/* "$corpus"/
  "$build/tests/fuzz/$1" "$corpus" \
    -max_total_time="$3" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix=tests/fuzz/artifacts/ -print_final_stats=1
}
run rzk_fuzz_load tests/fuzz/corpus "$seconds"
run rzk_fuzz_json tests/fuzz/corpus_json "$json_seconds"
echo "fuzz: no crash in ${seconds} s (table files) and ${json_seconds} s (JSON)"
