#!/usr/bin/env bash
# Checks the manual pages with mandoc and against the programs' own help:
# every command of `zrtool --help` has its entry in zrtool.1 with the same
# options and its exit status, and every option of `zrprog --help` is in
# zrprog.1.
# Usage: manual_test.sh BIN_FOLDER SOURCE_FOLDER
# Exits 77 (skipped) when mandoc is missing.
set -euo pipefail
bin=$1
pages=$2/data/man
if ! command -v mandoc >/dev/null; then
  echo "SKIP: mandoc is not installed"
  exit 77
fi
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

for page in "$pages/zrtool.1" "$pages/zrprog.1"; do
  mandoc -T lint -W warning "$page" || fail "mandoc finds faults in $(basename "$page")"
done

# The page as a reader sees it: plain text, without the overstrike of bold.
render() { mandoc -T ascii "$1" | sed 's/.\x08//g'; }
# The lines of one section (a heading starts in column 0).
section() { awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name) } inside'; }
# Options stand alone or after a bracket or bar, never inside a word ("export-image").
options_in() { grep -oE -- '(^|[][ |(])--?[a-zA-Z][a-zA-Z-]*' | sed 's/^[][ |(]//' | sort -u; }

tool_page=$(render "$pages/zrtool.1")
commands=$(section COMMANDS <<<"$tool_page")
exit_status=$(section "EXIT STATUS" <<<"$tool_page")
overview=$("$bin/zrtool" --help)
names=$(sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' <<<"$overview")
[[ -n $names ]] || fail "no commands in zrtool --help"
for name in $names; do
  usage=$("$bin/zrtool" "$name" --help | sed -n "s/^usage: zrtool $name //p")
  # The entry's head: from the line naming the command to its description,
  # which is indented further.
  entry=$(awk -v name="$name" '
    $1 == name && /^       [a-z]/ { inside = 1; print; next }
    inside && /^       [^ ]/ { print; next }
    { inside = 0 }' <<<"$commands")
  if [[ -z $entry ]]; then
    fail "zrtool.1 has no entry for the command $name"
    continue
  fi
  if [[ $(options_in <<<"$usage") != $(options_in <<<"$entry") ]]; then
    fail "$name: zrtool $name --help gives \"$usage\", zrtool.1 gives \"$(tr -s ' \n' ' ' <<<"$entry")\""
  fi
  grep -qw -- "$name" <<<"$exit_status" || fail "the EXIT STATUS of zrtool.1 does not name $name"
done
for option in $(sed -n '1,/^commands:/p' <<<"$overview" | options_in); do
  grep -q -- "$option" <<<"$(section OPTIONS <<<"$tool_page")" \
    || fail "the OPTIONS of zrtool.1 lack $option"
done

program_page=$(render "$pages/zrprog.1")
for option in $("$bin/zrprog" --help | options_in); do
  grep -q -- "$option" <<<"$(section OPTIONS <<<"$program_page")" \
    || fail "the OPTIONS of zrprog.1 lack $option"
done
files=$(section FILES <<<"$program_page")
for folder in XDG_CONFIG_HOME XDG_DATA_HOME/zrprog/backups; do
  grep -qF "$folder" <<<"$files" || fail "the FILES of zrprog.1 lack \$$folder"
done

((failed == 0)) && echo "manual pages complete"
exit $failed
