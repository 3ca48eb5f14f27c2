#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
(cd build && ctest -j"$(nproc)" --output-on-failure --timeout 300)
if [ -x fuzz/run.sh ]; then
  fuzz/run.sh "${PELMORA_FUZZ_SECONDS:-60}"
fi
