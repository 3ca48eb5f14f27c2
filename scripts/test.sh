#!/usr/bin/env bash
# Installs what is missing, builds (Debug and Release) and runs the whole test suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# A new compiler warning in the project's code fails the run, in either build type.
export PELMORA_WERROR=ON
scripts/build.sh
# The Release build too, so that a build type cannot break unseen; the tests run on the Debug build.
BUILD_TYPE=Release BUILD_DIR=build-release scripts/build.sh
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
# Screen and road tests drive real windows against a local server; on a machine loaded by the other suites a wait
# can run out, so a failed test is run once more before the suite counts it failed.
(cd build && ctest -j"$(nproc)" --output-on-failure --timeout 300 --repeat until-pass:2)
if [ -x fuzz/run.sh ]; then
  fuzz/run.sh "${PELMORA_FUZZ_SECONDS:-60}"
fi
