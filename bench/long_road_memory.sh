#!/usr/bin/env bash
# The long road's memory: plays a new profile's headless road of 30 battles with the release build and
# reads the game's resident memory (VmRSS) as the 3rd and the 30th battle's result closes. Prints both
# and "grown_mb" (30th minus 3rd); fails when it is above 5 MB. Takes several minutes, so it is not
# part of scripts/test: run it by hand (bench/long_road_memory.sh [battles] [seed]).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
battles="${1:-30}"
seed="${2:-11}"
early=3
limit_kb=$((5 * 1024))
game="$root/build/release/app/hollowmark"
if [ ! -x "$game" ]; then
  ( cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target hollowmark )
fi
work=$(mktemp -d)
log="$work/road.log"
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --content "$root/content" --headless --autoplay="$battles" \
  --seed "$seed" --data "$work/data" >"$log" 2>&1 &
pid=$!

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0; }
closed() { grep -c 'autoplay: result closed' "$log" 2>/dev/null || true; }

early_kb=
late_kb=
while kill -0 "$pid" 2>/dev/null; do
  n=$(closed)
  if [ -z "$early_kb" ] && [ "$n" -ge "$early" ]; then early_kb=$(rss_kb); fi
  if [ -z "$late_kb" ] && [ "$n" -ge "$battles" ]; then late_kb=$(rss_kb); fi
  sleep 0.2
done
set +e
wait "$pid"
rc=$?
set -e
pid=
grep 'autoplay: battles' "$log" || true
if [ -z "$early_kb" ] || [ -z "$late_kb" ]; then
  tail -n 20 "$log"
  echo "long road memory: the road ended (exit $rc) before battle $battles's result closed" >&2
  exit 1
fi
grown=$((late_kb - early_kb))
awk -v a="$early_kb" -v b="$late_kb" -v e="$early" -v n="$battles" \
  'BEGIN { printf "rss_after_%d_mb=%.1f rss_after_%d_mb=%.1f grown_mb=%.1f\n", e, a / 1024, n, b / 1024, (b - a) / 1024 }'
if [ "$grown" -gt "$limit_kb" ]; then
  echo "long road memory: grew by more than 5 MB between battle $early and battle $battles" >&2
  exit 1
fi
