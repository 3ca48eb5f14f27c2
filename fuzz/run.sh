#!/bin/sh
# Builds the records fuzz target with clang and runs it for a bounded time (default 60 s).
# Exits non-zero when the fuzzer finds a crash, a sanitizer report, a leak or a time-out; the input that
# caused it is left as build-fuzz/fuzz-crash-* (or -leak-, -timeout-).
# Usage: fuzz/run.sh [seconds]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PELMORA_FUZZ_BUILD:-$root/build-fuzz}"
seconds="${1:-60}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DPELMORA_FUZZ=ON -DPELMORA_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target records_fuzzer

# The fuzzer adds what it finds to the corpus: work on a copy so the seeds in the tree stay as committed.
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp "$root/fuzz/corpus/"* "$corpus/"

"$build/fuzz/records_fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/records.dict" -artifact_prefix="$build/fuzz-" -print_final_stats=1 "$corpus"
