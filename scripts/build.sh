#!/usr/bin/env bash
# Configures and builds everything into build/ (BUILD_DIR and BUILD_TYPE choose another folder and type, JOBS the
# number of parallel compilers).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${BUILD_DIR:-build}"
# PELMORA_WERROR=ON turns compiler warnings in the project's code into errors (the tests' build does).
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Debug}" \
  ${PELMORA_WERROR:+-DPELMORA_WERROR="$PELMORA_WERROR"} >/dev/null
cmake --build "$dir" -j"${JOBS:-$(nproc)}"
