#!/usr/bin/env bash
# Configures and builds into ./build (Release), then prints
# how long the build took: wall time, and the processor time of the
# compilers and linkers (the fairer figure on a shared machine).
set -euo pipefail
cd "$(dirname "$0")/.."
start=$EPOCHREALTIME
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build --parallel "$(nproc)"
# The second line of `times` holds the user and system time of the children.
times_file=$(mktemp)
times >"$times_file"
tail -n1 "$times_file" | tr 'ms' '  ' | awk -v s="$start" -v e="$EPOCHREALTIME" '{
    u = $1 * 60 + $2; y = $3 * 60 + $4
    printf "Build took %.1f s wall, %.1f s processor (user %.1f + system %.1f)\n", e - s, u + y, u, y }'
rm -f "$times_file"
