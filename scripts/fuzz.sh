#!/usr/bin/env bash
# Builds every libFuzzer target (fuzz/*_fuzz.cpp) with clang and runs each
# for a bounded time, starting from seed files made on the fly.
#   bash scripts/fuzz.sh [SECONDS_PER_TARGET]      (default 60)
# Corpora grow in build-fuzz/corpus/<target>; crashes land in
# build-fuzz/artifacts/<target>/ and make the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || ((seconds == 0)); then
  echo "usage: scripts/fuzz.sh [SECONDS_PER_TARGET]" >&2
  exit 2
fi

bash scripts/install-deps.sh fuzz
build=build-fuzz
targets=()
for source in fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZR_BUILD_FUZZERS=ON -DZR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target zrtool "${targets[@]}"

# Seeds a target starts from, written into the folder given.
seed_data_file_fuzz() {
  local seeds="$1" tool="$build/bin/zrtool"
  "$tool" make-defaults "$seeds/defaults.dat"
  head -c 4698 "$seeds/defaults.dat" >"$seeds/header-only.dat"
  # A patterned memory image decodes into a document with many channels,
  # banks and options; saved by the program it is a rich data file.
  python3 - "$seeds/pattern.bin" <<'PY'
import random, sys
rng = random.Random(7)
image = bytearray(8528)
for i in range(16, len(image)):
    image[i] = rng.choice([0x00, 0x01, 0x02, 0x03, 0x11, 0x14, 0x20, 0x41, 0x43, 0x45, 0x99, 0xFF])
open(sys.argv[1], "wb").write(image)
PY
  "$tool" import-image "$seeds/pattern.bin" "$seeds/rich.dat"
  rm "$seeds/pattern.bin"
}

# Real images: the demo radio's memory as a read receives it, and the factory
# defaults as a write sends them. The read runs with private folders, so it
# keeps no backup among the user's own.
seed_image_decode_fuzz() {
  local seeds="$1" tool="$build/bin/zrtool" home
  home="$(mktemp -d)"
  XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    "$tool" read --port demo --out "$home/demo.dat" --image "$seeds/demo-read.bin" 2>/dev/null
  rm -rf "$home"
  "$tool" export-image Init/ZR-40_0.dat "$seeds/factory-defaults.bin"
}

# A channel list of every kind of channel the document holds.
seed_channel_csv_fuzz() {
  local seeds="$1" tool="$build/bin/zrtool"
  seed_data_file_fuzz "$seeds"
  "$tool" export-csv "$seeds/rich.dat" "$seeds/rich.csv" --all >/dev/null
  rm "$seeds"/*.dat
}

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  seeds="$build/seeds/$target"
  artifacts="$build/artifacts/$target"
  rm -rf "$seeds"
  mkdir -p "$corpus" "$seeds" "$artifacts"
  if declare -F "seed_$target" >/dev/null; then
    "seed_$target" "$seeds"
  fi
  echo "== $target: ${seconds}s"
  # -max_len leaves room for the largest data file (19546 bytes) and more.
  if ! "$build/bin/$target" -max_total_time="$seconds" -max_len=32768 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "$seeds" 2>"$build/$target.log"; then
    status=1
    echo "!! $target found a fault: see $build/$target.log and $artifacts/"
  fi
  grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/$target.log" || true
done
exit "$status"
