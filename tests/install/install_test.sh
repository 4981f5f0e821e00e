#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what lands where,
# validates the desktop metadata and runs the installed programs against
# their installed data files, with a private home.
# Usage: install_test.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
app=io.github.zrprog.ZrProg

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for file in bin/zrprog bin/zrtool \
    share/zrprog/language/english.ini share/zrprog/language/mysetup.ini share/zrprog/Init/ZR-40_0.dat \
    share/zrprog/guide/index.md share/zrprog/guide/set-mode.md \
    share/zrprog/guide/images/main-window@2x.png \
    share/applications/$app.desktop share/metainfo/$app.metainfo.xml share/mime/packages/zrprog.xml \
    share/icons/hicolor/scalable/apps/$app.svg share/icons/hicolor/48x48/apps/$app.png \
    share/icons/hicolor/256x256/apps/$app.png \
    share/man/man1/zrprog.1.gz share/man/man1/zrtool.1.gz share/doc/zrprog/README.md \
    share/doc/zrprog/copyright share/doc/zrprog/changelog.gz; do
  [[ -f $prefix/$file ]] || fail "$file was not installed"
done
# The README is shipped once: the guide is not a copy of it.
[[ ! -e $prefix/share/zrprog/guide/README.md ]] || fail "the README is installed twice"
[[ ! -e $prefix/bin/language && ! -e $prefix/bin/Init ]] || fail "data files installed beside the programs"
# Every page the guide's contents link and every picture its pages show.
guide=$prefix/share/zrprog/guide
for page in $(grep -o '](\([a-z0-9-]*\.md\)' "$guide/index.md" | tr -d ']('); do
  [[ -f $guide/$page ]] || fail "the guide's page $page was not installed"
done
for picture in $(grep -oh '](images/[^)]*)' "$guide"/*.md | sed 's/^](//; s/)$//' | sort -u); do
  [[ -f $guide/$picture ]] || fail "the guide's picture $picture was not installed"
done

desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"
grep -q '^Exec=zrprog %f$' "$prefix/share/applications/$app.desktop" || fail "the desktop entry does not pass the file"

# The installed data file type is the one mime_test.sh checks.
cmp -s "$prefix/share/mime/packages/zrprog.xml" "$(dirname "$0")/../../data/zrprog-mime.xml" \
  || fail "the installed data file type differs from data/zrprog-mime.xml"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export XDG_CACHE_HOME=$work/home/cache XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
before=$(snapshot)

"$prefix/bin/zrprog" --version | grep -qF "$version" || fail "zrprog --version"
report=$("$prefix/bin/zrprog" --self-check) || fail "the installed program misses its data files: $report"
grep -qF "language file: $prefix/share/zrprog/language/english.ini" <<<"$report" || fail "$report"
grep -qF "settings file: $XDG_CONFIG_HOME/zrprog/mysetup.ini" <<<"$report" || fail "$report"
# A diagnostic changes no file: no first-run copy, no port written back.
[[ ! -e $XDG_CONFIG_HOME/zrprog ]] || fail "--self-check wrote into the user's settings folder"
mkdir -p "$XDG_CONFIG_HOME/zrprog"
printf '[language]\r\nIsFirstRun=True\r\ncomPortName=ttyUSB0\r\n' >"$XDG_CONFIG_HOME/zrprog/mysetup.ini"
cp "$XDG_CONFIG_HOME/zrprog/mysetup.ini" "$work/settings-before"
"$prefix/bin/zrprog" --self-check >/dev/null || fail "zrprog --self-check with a settings file"
cmp -s "$XDG_CONFIG_HOME/zrprog/mysetup.ini" "$work/settings-before" || fail "--self-check rewrote the settings"
"$prefix/bin/zrtool" make-defaults "$work/defaults.dat"
"$prefix/bin/zrtool" dump "$work/defaults.dat" | grep -q '"RadioId"' || fail "zrtool dump"

[[ "$(snapshot)" == "$before" ]] || fail "running the programs changed files under the prefix"
echo "installed tree complete"
