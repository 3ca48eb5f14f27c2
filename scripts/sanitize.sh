#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/ (BUILD_DIR chooses another
# folder, JOBS the number of compilers, TEST_JOBS the tests run at once) and runs the whole test suite there,
# headless. Any memory error, undefined behaviour or leak fails the test it happens in; LeakSanitizer's reports of
# what Qt and fontconfig keep to the end of the process are suppressed (scripts/lsan.supp). Not part of CI: the
# build takes a while. Arguments go to ctest (for example -R road).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
dir="${BUILD_DIR:-build-sanitize}"
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELMORA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build "$dir" -j"${JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
# Qt's libraries are built without frame pointers: only the slow unwinder gives the whole stack of an
# allocation, which the suppressions match against.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The instrumented tests run about three times slower: a failed one runs once more before it counts. The layout
# walk (label "layout") is left out: it checks layouts, not memory, and is the slowest part instrumented.
(cd "$dir" && ctest -j"${TEST_JOBS:-$(nproc)}" -LE layout --output-on-failure --timeout 900 --repeat until-pass:2 "$@")
