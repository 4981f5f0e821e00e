#!/usr/bin/env bash
# Renders the main window and every dialog to docs/images/*.png (offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cmake --build build --target zrshots
QT_QPA_PLATFORM=offscreen ./build/bin/zrshots docs/images
ls -l docs/images
