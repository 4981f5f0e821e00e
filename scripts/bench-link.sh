#!/usr/bin/env bash
# Times a full read and a full write against a radio on a pseudo-terminal
# that paces its bytes at 9600 baud, and compares them with the time the
# bytes need on the wire (echo included), plus the CPU time the program used.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZR_BUILD_BENCHMARKS=ON -DZR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target paced_radio link_transfer >/dev/null

workdir=$(mktemp -d)
trap 'kill "$radio_pid" 2>/dev/null || true; rm -rf "$workdir"' EXIT
"$build/bin/paced_radio" >"$workdir/radio.out" 2>"$workdir/radio.err" &
radio_pid=$!
for _ in $(seq 50); do [ -s "$workdir/radio.out" ] && break; sleep 0.1; done
port=$(head -n1 "$workdir/radio.out")

# Bytes on the line per transfer: every frame's echo and its answer.
# PROGRAM 7+3, identification 1+16, END 3+1; a read block 4+22, a write block 22+1.
blocks=532
read_bytes=$(( 10 + 17 + blocks * 26 + 4 ))
write_bytes=$(( 10 + 17 + blocks * 23 + 4 ))

run() { # direction, bytes
    local direction=$1 bytes=$2
    /usr/bin/time -f "%e %U %S" -o "$workdir/time" "$build/bin/link_transfer" "$direction" "$port"
    read -r wall user sys <"$workdir/time"
    awk -v d="$direction" -v b="$bytes" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
        wire = b * 10 / 9600
        printf "%-5s wire %6.2f s  wall %6.2f s  (%+.1f %%)  cpu %.2f s (%.1f %% of wall)\n",
            d, wire, w, (w / wire - 1) * 100, u + s, (u + s) / w * 100 }'
}
run read "$read_bytes"
run write "$write_bytes"
kill "$radio_pid"; wait "$radio_pid" 2>/dev/null || true
cat "$workdir/radio.err"
