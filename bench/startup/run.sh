#!/usr/bin/env bash
# Start-up figures: time from exec to the first frame and resident memory after it, for pelmorav3 and for a bare
# Qt Quick window, median of N runs. Uses the X display in $DISPLAY (Xvfb works) or offscreen when unset.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-10}
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
measure() {
  local name=$1; shift
  local times=() mems=()
  for _ in $(seq "$runs"); do
    local start out
    start=$(date +%s%N)
    out=$(PELMORA_BENCH_FIRST_FRAME=1 "$@" 2>/dev/null | grep first-frame-ns)
    times+=($(( ($(echo "$out" | awk '{print $2}') - start) / 1000000 )))
    mems+=("$(echo "$out" | awk '{print $4}')")
  done
  local t m
  t=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}')
  m=$(printf '%s\n' "${mems[@]}" | sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}')
  printf '%-12s first frame %5s ms   RSS %6s KiB   (median of %s)\n' "$name" "$t" "$m" "$runs"
}
measure pelmorav3 ./build/runner/pelmorav3
measure bare-window ./build/bench/startup/bench_bare_window
