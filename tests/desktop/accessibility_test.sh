#!/usr/bin/env bash
# Runs accessibility_test.py: the program's windows read through the real
# accessibility bus (AT-SPI), on a private session bus and X server.
# Usage: accessibility_test.sh BIN_FOLDER
# Exits 77 (skipped) when a piece of that bus or the X server is missing.
set -euo pipefail
bin=$1
here=$(dirname "$0")
for tool in xvfb-run dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (packages xvfb, dbus-daemon)"
    exit 77
  fi
done
if ! compgen -G "/usr/libexec/at-spi-bus-launcher" >/dev/null \
    && ! compgen -G "/usr/lib/*/at-spi2-core/at-spi-bus-launcher" >/dev/null; then
  echo "SKIP: the accessibility bus is not installed (package at-spi2-core)"
  exit 77
fi
# The system's python: pyatspi is a Debian package, not a pip one.
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: pyatspi is not installed (package python3-pyatspi)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
xvfb-run -a -s "-screen 0 1600x1000x24" \
  dbus-run-session -- /usr/bin/python3 "$here/accessibility_test.py" "$bin/accessibility_probe"
