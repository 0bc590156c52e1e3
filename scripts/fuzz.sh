#!/usr/bin/env bash
# Builds the table-file fuzzer with clang and runs it for SECONDS (default 60)
# on a copy of the seed corpus. A crash, hang or out-of-bounds access ends the
# run with a non-zero status and leaves the input in tests/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DRZK_FUZZ=ON -DRZK_GUI=OFF -DRZK_BENCH=OFF -DRZK_WERROR=ON >/dev/null
cmake --build "$build" --target rzk_fuzz_load

corpus="$build/fuzz-corpus"
rm -rf "$corpus"
mkdir -p "$corpus" tests/fuzz/artifacts
cp tests/fuzz/corpus/* "$corpus"/

"$build/tests/fuzz/rzk_fuzz_load" "$corpus" \
  -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix=tests/fuzz/artifacts/ -print_final_stats=1
echo "fuzz: no crash in ${seconds} s"
