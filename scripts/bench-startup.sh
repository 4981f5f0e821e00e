#!/usr/bin/env bash
# Times the program's start-up to its first paint against a bare Qt Widgets
# window holding a 232 x 16 table of texts (bench/bare_window.cpp), both on
# one virtual X server, each run with fresh settings and data folders, in
# interleaved pairs; prints both medians and their ratio.
# Usage: scripts/bench-startup.sh [PAIRS]   (default 21; BUILD=dir to reuse a build)
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-21}
build=${BUILD:-build-bench}
if [[ -z "${BUILD:-}" ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZR_BUILD_BENCHMARKS=ON \
        -DZR_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target zrprog bare_window >/dev/null

workdir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$workdir"' EXIT
for _ in $(seq 100); do [[ -s "$workdir/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(cat "$workdir/display")" QT_QPA_PLATFORM=xcb ZR_FIRST_PAINT_PROBE=1

# Milliseconds from the launch to the end of the first paint.
startup_ms() {
    local profile start painted
    profile=$(mktemp -d "$workdir/profile.XXXX")
    start=${EPOCHREALTIME/./}
    XDG_CONFIG_HOME="$profile/config" XDG_DATA_HOME="$profile/data" XDG_CACHE_HOME="$profile/cache" \
        "$@" 2>"$profile/err" >/dev/null
    painted=$(awk '/^first-paint-ns / { print $2 }' "$profile/err")
    if [[ -z "$painted" ]]; then
        echo "no first paint from $1:" >&2
        cat "$profile/err" >&2
        exit 1
    fi
    rm -rf "$profile"
    awk -v p="$painted" -v s="$start" 'BEGIN { printf "%.2f\n", (p / 1000 - s) / 1000 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One warm-up pair, not counted, fills the file system's caches.
startup_ms "$build/bin/zrprog" >/dev/null
startup_ms "$build/bin/bare_window" >/dev/null
: >"$workdir/program"
: >"$workdir/bare"
: >"$workdir/ratio"
for _ in $(seq "$pairs"); do
    program=$(startup_ms "$build/bin/zrprog")
    bare=$(startup_ms "$build/bin/bare_window")
    echo "$program" >>"$workdir/program"
    echo "$bare" >>"$workdir/bare"
    awk -v p="$program" -v b="$bare" 'BEGIN { printf "%.4f\n", p / b }' >>"$workdir/ratio"
done
program=$(median <"$workdir/program")
bare=$(median <"$workdir/bare")
printf 'pairs %d\nprogram median %.1f ms\nbare window median %.1f ms\n' "$pairs" "$program" "$bare"
awk -v p="$program" -v b="$bare" -v r="$(median <"$workdir/ratio")" \
    'BEGIN { printf "ratio of medians %.3f\nmedian of pair ratios %.3f\n", p / b, r }'
