#!/usr/bin/env bash
# The long road's memory: plays a new profile's headless road of 30 battles with the release build and
# reads the resident memory the game logs as the 3rd and the 30th battle are counted. Prints both, the
# 9th's too (so growth shows before it reaches the limit), and "grown_mb" (30th minus 3rd); fails when
# it is above 5 MB. Takes several minutes: scripts/test reads the log of its own long road instead
# (bench/long_road_memory.sh --from-log LOG [battles]).
# By hand: bench/long_road_memory.sh [battles] [seed].
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
early=3
middle=9
limit_mb=5

# "autoplay: battle N counted, resident memory X MB" -> X for battle N.
rss_mb() { sed -n "s/^.*autoplay: battle $2 counted, resident memory \([0-9.]*\) MB.*/\1/p" "$1" | tail -n 1; }

check() {
  local log="$1" battles="$2"
  local a m b
  a=$(rss_mb "$log" "$early")
  m=$(rss_mb "$log" "$middle")
  b=$(rss_mb "$log" "$battles")
  if [ -z "$a" ] || [ -z "$b" ]; then
    tail -n 20 "$log"
    echo "long road memory: no resident memory logged for battle $early and battle $battles" >&2
    return 1
  fi
  awk -v a="$a" -v m="$m" -v b="$b" -v e="$early" -v mid="$middle" -v n="$battles" -v lim="$limit_mb" 'BEGIN {
    printf "rss_after_%d_mb=%.1f ", e, a
    if (m != "" && mid < n) printf "rss_after_%d_mb=%.1f ", mid, m
    printf "rss_after_%d_mb=%.1f grown_mb=%.1f\n", n, b, b - a
    if (b - a > lim) { printf "long road memory: grew by more than %d MB between battle %d and battle %d\n", lim, e, n > "/dev/stderr"; exit 1 }
  }'
}

if [ "${1:-}" = "--from-log" ]; then
  check "$2" "${3:-30}"
  exit
fi

battles="${1:-30}"
seed="${2:-11}"
game="$root/build/release/app/hollowmark"
if [ ! -x "$game" ]; then
  ( cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target hollowmark )
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
log="$work/road.log"
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --content "$root/content" --headless --autoplay="$battles" \
  --seed "$seed" --data "$work/data" >"$log" 2>&1 || true
grep 'autoplay: battles' "$log" || true
check "$log" "$battles"
