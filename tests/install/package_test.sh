#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its contents
# and dependencies.
# Usage: package_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/zrprog_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/zrprog ./usr/bin/zrtool ./usr/share/zrprog/language/english.ini \
    ./usr/share/zrprog/Init/ZR-40_0.dat ./usr/share/applications/io.github.zrprog.ZrProg.desktop \
    ./usr/share/metainfo/io.github.zrprog.ZrProg.metainfo.xml ./usr/share/mime/packages/zrprog.xml \
    ./usr/share/icons/hicolor/scalable/apps/io.github.zrprog.ZrProg.svg \
    ./usr/share/man/man1/zrprog.1.gz ./usr/share/man/man1/zrtool.1.gz \
    ./usr/share/doc/zrprog/copyright ./usr/share/doc/zrprog/changelog.gz \
    ./usr/share/zrprog/guide/index.md ./usr/share/zrprog/guide/images/set-mode@2x.png; do
  grep -qxF "$file" <<<"$contents" || fail "$file is not in the package"
done
if grep -E "_tests$|/tests?/|screenshots|\.keep$" <<<"$contents"; then fail "files that do not belong in the package"; fi

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6serialport6 libc6 qt6-qpa-plugins \
    "qt6-gtk-platformtheme | qt6-xdgdesktopportal-platformtheme"; do
  grep -qF "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -qw qt6-wayland <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "qt6-wayland is not recommended"
[[ $(dpkg-deb -f "$deb" Package) == zrprog ]] || fail "package name"

# Debian's own check of a package: no error, no warning, and the hardening
# Debian builds with.
if command -v lintian >/dev/null; then
  report=$(lintian --display-info "$deb" 2>&1 || true)
  if grep -E '^(E|W): |hardening-' <<<"$report"; then
    fail "lintian finds faults in the package"
  fi
  echo "lintian: ${report:-no remarks}"
else
  echo "lintian is not installed: the package was not checked by it"
fi
echo "package $(basename "$deb") complete"
