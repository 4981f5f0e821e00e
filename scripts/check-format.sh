#!/usr/bin/env bash
# Fails when a committed C++ file differs from what .clang-format makes of
# it, and names the files. Run with "--fix" to format them in place.
# Pinned to clang-format 14 (Debian 12's): other versions lay out some
# constructs differently, which would make the check flap between machines.
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=$(command -v clang-format-14 || true)
if [[ -z "$formatter" ]]; then
  echo "clang-format-14 is not installed (bash scripts/install-deps.sh installs it)" >&2
  exit 1
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: nothing to list the sources from" >&2
  exit 1
fi

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
if [[ "${1:-}" == --fix ]]; then
  "$formatter" -i "${sources[@]}"
  exit 0
fi

# One run over every file: starting the formatter once per file took a
# minute, most of it spent loading the formatter.
status=0
report=$("$formatter" --dry-run --Werror "${sources[@]}" 2>&1) || status=$?
mapfile -t unformatted < <(sed -n \
  's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if ((${#unformatted[@]} == 0 && status != 0)); then
  printf '%s\n' "$report" >&2
  echo "clang-format failed" >&2
  exit 1
fi
if ((${#unformatted[@]})); then
  printf 'not formatted: %s\n' "${unformatted[@]}" >&2
  echo "bash scripts/check-format.sh --fix formats them" >&2
  exit 1
fi
echo "all ${#sources[@]} C++ files formatted"
