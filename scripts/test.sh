#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (widget tests on the
# offscreen platform, so no display is needed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
# One test more than there are processors: the desktop checks spend part of
# their time waiting for a bus, a compositor or an X server to start.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(($(nproc) + 1))"
