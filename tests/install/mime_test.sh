#!/usr/bin/env bash
# Asks the shared MIME database, as a desktop does, which type it gives to
# data files and to other files named *.dat, with only the system's
# standard types and the program's type installed in a private folder.
# Usage: mime_test.sh SOURCE_FOLDER
# Exits 77 (skipped) when update-mime-database or gio is missing.
set -euo pipefail
source_folder=$1
for tool in update-mime-database gio; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (packages shared-mime-info, libglib2.0-bin)"
    exit 77
  fi
done
standard=/usr/share/mime/packages/freedesktop.org.xml
[[ -f $standard ]] || { echo "SKIP: $standard is missing"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/mime/packages"
cp "$standard" "$work/share/mime/packages/"
cp "$source_folder/data/zrprog-mime.xml" "$work/share/mime/packages/zrprog.xml"
update-mime-database "$work/share/mime" 2>"$work/update.log" || { cat "$work/update.log" >&2; exit 1; }

type_of() {
  XDG_DATA_HOME=$work/share XDG_DATA_DIRS=$work/share \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}

# A header-only data file as the format lays it out: the identification
# "K-517" blank padded to 8 bytes, then the rest of the 4698-byte header.
{ printf 'K-517   '; head -c 4690 /dev/zero; } >"$work/header-only.dat"
cp "$work/header-only.dat" "$work/header-only"
cp "$source_folder/Init/ZR-40_0.dat" "$work/factory.dat"
cp "$source_folder/Init/ZR-40_0.dat" "$work/factory-without-extension"
printf 'Channel list\n145.500 simplex\n' >"$work/other.dat"
head -c 2000 /dev/urandom >"$work/rand.dat"

ours=application/x-zrprog-data
failed=0
expect() {
  local file=$1 wanted=$2 got
  got=$(type_of "$work/$file")
  if [[ $wanted == not-ours && $got == "$ours" ]] || [[ $wanted == ours && $got != "$ours" ]]; then
    echo "FAIL: $file is $got, expected $wanted" >&2
    failed=1
  else
    echo "$file: $got"
  fi
}
expect header-only.dat ours
expect header-only ours
expect factory.dat ours
expect factory-without-extension ours
expect other.dat not-ours
expect rand.dat not-ours
exit $failed
