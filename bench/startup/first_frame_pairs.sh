#!/usr/bin/env bash
# First frame of pelmorav3 beside a bare Material window, started in turn (pelmorav3, then the bare window) for
# PAIRS pairs, so that both meet the machine in the same state. Prints each pair, the median of the ratios, and
# the median moment (ms after exec) each phase of start-up ended. Offscreen unless PLATFORM says otherwise.
#   bench/startup/first_frame_pairs.sh [PAIRS]     BUILD_DIR (default build-release), PLATFORM (default offscreen)
set -euo pipefail
cd "$(dirname "$0")/../.."
pairs=${1:-8}
build=${BUILD_DIR:-build-release}
export QT_QPA_PLATFORM=${PLATFORM:-offscreen}
# Stored settings of an earlier session would change the start screen: each run starts from none.
cfg=$(mktemp -d)
trap 'rm -rf "$cfg"' EXIT
export XDG_CONFIG_HOME=$cfg

run_one() { # prints "total_ms" and records phases into the file $2
  local start out
  start=$(date +%s%N)
  out=$(PELMORA_BENCH_FIRST_FRAME=1 "$1" 2>/dev/null)
  local frame
  frame=$(echo "$out" | awk '/^first-frame-ns/{print $2}')
  echo "$out" | awk -v s="$start" '/^phase/{printf "%s %.1f\n", $2, ($3 - s) / 1e6}' >>"$2"
  echo "$out" | awk -v s="$start" -v f="$frame" '/^first-frame-ns/{printf "first-frame %.1f\n", (f - s) / 1e6}' >>"$2"
  awk -v s="$start" -v f="$frame" 'BEGIN{printf "%.1f", (f - s) / 1e6}'
}
app_phases=$(mktemp); bare_phases=$(mktemp); ratios=$(mktemp)
printf '%-6s %12s %12s %7s\n' pair pelmorav3 bare ratio
for i in $(seq "$pairs"); do
  a=$(run_one "./$build/runner/pelmorav3" "$app_phases")
  b=$(run_one "./$build/bench/startup/bench_bare_window" "$bare_phases")
  r=$(awk -v a="$a" -v b="$b" 'BEGIN{printf "%.2f", a / b}')
  echo "$r" >>"$ratios"
  printf '%-6s %9s ms %9s ms %7s\n' "$i" "$a" "$b" "$r"
done
median() { sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }
echo "median ratio $(median <"$ratios")   (platform $QT_QPA_PLATFORM, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
echo "phases, median ms after exec:"
printf '  %-16s %10s %10s\n' phase pelmorav3 bare
for p in app-object window-surface engine-loaded first-expose first-frame; do
  pa=$(awk -v p="$p" '$1==p{print $2}' "$app_phases" | median)
  pb=$(awk -v p="$p" '$1==p{print $2}' "$bare_phases" | median)
  printf '  %-16s %10s %10s\n' "$p" "${pa:--}" "${pb:--}"
done
rm -f "$app_phases" "$bare_phases" "$ratios"
