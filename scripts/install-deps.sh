#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when missing.
# With the argument "fuzz" it also installs clang and its fuzzer runtime.
set -euo pipefail

packages=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth x11-utils poppler-utils
  dpkg-dev desktop-file-utils appstream shared-mime-info
  clang-format git
  # The outside judges the tests ask: Debian's package check, the shared
  # MIME database as a desktop reads it, the manual page checker, a headless
  # Wayland compositor with Qt's plugin for it, and the accessibility bus
  # that screen readers read.
  lintian libglib2.0-bin mandoc weston qt6-wayland
  dbus-daemon at-spi2-core python3-pyatspi
)
if [[ "${1:-}" == fuzz ]]; then
  packages+=(clang libclang-rt-14-dev python3)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
    || missing+=("$package")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
