#!/usr/bin/env bash
# Renders the main window and every dialog at scale 2 into
# docs/guide/images/*@2x.png, the pictures of the user guide (offscreen, no
# display needed). The virtual screen is large enough that no window is
# squeezed to fit it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cmake --build build --target zrshots
screen=$(mktemp --suffix=.json)
trap 'rm -f "$screen"' EXIT
echo '{"screens":[{"name":"shots","x":0,"y":0,"width":3840,"height":2400,"logicalDpi":96}]}' >"$screen"
QT_QPA_PLATFORM="offscreen:configfile=$screen" ./build/bin/zrshots docs/guide/images
ls -l docs/guide/images
