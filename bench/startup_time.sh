#!/usr/bin/env bash
# Start-up time of the game, offscreen: from starting the process to its first presented frame.
# Each run draws one frame and quits, so the figure is an upper bound (it includes the quit).
# Goal: under 150 ms. A last run prints where the time went (the program's start-up phases). Usage: bench/startup_time.sh [path/to/squishbox] [runs] [scene]
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/app/squishbox}"
runs="${2:-10}"
scene="${3:-}"
goal_ms=150

if [ ! -x "$binary" ]; then
  echo "no game at $binary: build it first (cmake --preset release && cmake --build --preset release)" >&2
  exit 1
fi
args=(--offscreen --frames 1 --log-level warning)
[ -n "$scene" ] && args+=(--scene "$scene")

"$binary" "${args[@]}"  # warms the file cache, not counted
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$binary" "${args[@]}"
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$(( runs / 2 ))]}
echo "start-up to first frame, offscreen${scene:+, scene $scene}: median ${median} ms," \
     "best ${sorted[0]} ms, worst ${sorted[$(( runs - 1 ))]} ms over $runs runs (goal: under ${goal_ms} ms)"
"$binary" "${args[@]/warning/info}" 2>&1 | grep "start-up phases" || true
