#!/usr/bin/env bash
# Times a full read and a full write against a radio on a pseudo-terminal
# that paces its bytes at 9600 baud, and compares them with the time the
# bytes need on the wire (echo included), plus the CPU time the program used.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZR_BUILD_BENCHMARKS=ON -DZR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target paced_radio link_transfer zrtool >/dev/null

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

report() { # label, bytes
    read -r wall user sys <"$workdir/time"
    awk -v d="$1" -v b="$2" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
        wire = b * 10 / 9600
        printf "%-13s wire %6.2f s  wall %6.2f s  (x %.3f)  cpu %.2f s (%.1f %% of wall)\n",
            d, wire, w, w / wire, u + s, (u + s) / w * 100 }'
}
run() { # direction, bytes
    /usr/bin/time -f "%e %U %S" -o "$workdir/time" "$build/bin/link_transfer" "$1" "$port"
    report "$1" "$2"
}
run read "$read_bytes"
run write "$write_bytes"

# A verified write is a write and then a read of the whole radio; the tool's
# own run, with its start-up, the data file and the backup of the read-back.
export XDG_DATA_HOME="$workdir/data" XDG_CONFIG_HOME="$workdir/config"
"$build/bin/zrtool" make-defaults "$workdir/w.dat" 2>/dev/null
/usr/bin/time -f "%e %U %S" -o "$workdir/time" \
    "$build/bin/zrtool" write --port "$port" "$workdir/w.dat" --verify 2>"$workdir/verify.err"
report "write+verify" $(( write_bytes + read_bytes ))

# The backup every read leaves, timed on its own after a read, with 100
# backups of the model already kept (so the oldest is removed each time).
mkdir -p "$workdir/backups"
"$build/bin/link_transfer" read "$port" "$workdir/backups" 2>/dev/null
first=$(ls "$workdir/backups"/*.ini | head -n1)
base=${first%.ini}
model=$(basename "$base"); model=${model#*_}
for i in $(seq -w 100); do
    for ext in bin dat ini; do
        cp "$base.$ext" "$workdir/backups/20000101-000000-000-${i}_${model}.$ext"
    done
done
/usr/bin/time -f "%e %U %S" -o "$workdir/time" \
    "$build/bin/link_transfer" read "$port" "$workdir/backups" 2>"$workdir/backup.err"
report "read+backup" "$read_bytes"
echo "  of which the backup: $(grep -o 'backup .*' "$workdir/backup.err")," \
    "$(ls "$workdir/backups"/*.ini | wc -l) backups kept"
kill "$radio_pid"; wait "$radio_pid" 2>/dev/null || true
cat "$workdir/radio.err"
