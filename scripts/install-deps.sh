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
