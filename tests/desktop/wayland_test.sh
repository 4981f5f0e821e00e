#!/usr/bin/env bash
# Starts the program on weston's headless Wayland output, as a user of a
# Wayland desktop would, and asks the compositor where the program's window
# lies: at the first start and with a stored size larger than the screen,
# the whole window (title bar to status bar) must be on the output and clear
# of the desktop's panel.
# Usage: wayland_test.sh BIN_FOLDER
# Exits 77 (skipped) when weston or Qt's Wayland plugin is missing.
set -euo pipefail
bin=$1
for tool in weston weston-debug; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (package weston)"
    exit 77
  fi
done
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null; then
  echo "SKIP: Qt's Wayland plugin is not installed (package qt6-wayland)"
  exit 77
fi

work=$(mktemp -d)
weston_pid=
program_pid=
cleanup() {
  for pid in $program_pid $weston_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
width=1280
height=1024
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=zr-wayland-test
unset DISPLAY
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --width=$width \
  --height=$height --use-pixman --debug --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]] && break
  sleep 0.1
done
if [[ ! -S $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY ]]; then
  cat "$work/weston.log" >&2
  echo "FAIL: weston did not start" >&2
  exit 1
fi

# "x1 y1 x2 y2" of the views weston shows for one process, one per line.
views_of() {
  weston-debug scene-graph 2>/dev/null | awk -v pid="$1" -v kind="$2" '
    /^\tView / { inside = ((pid == "" || index($0, "PID " pid ",")) && index($0, kind)) }
    inside && /position:/ { gsub(/[(),>-]/, " "); print $2, $3, $4, $5; inside = 0 }'
}

failed=0
# Starts the program with the given settings file (or none), waits until its
# window has stood still, then checks where it lies.
check_start() {
  local name=$1 settings=$2 last= now= stable=0
  local home=$work/home-$name
  mkdir -p "$home/config/zrprog"
  [[ -n $settings ]] && printf '%s' "$settings" >"$home/config/zrprog/mysetup.ini"
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=wayland \
    "$bin/zrprog" >"$work/$name.log" 2>&1 &
  program_pid=$!
  for _ in $(seq 150); do
    sleep 0.2
    now=$(views_of "$program_pid" "top-level window" | head -n 1)
    if [[ -n $now && $now == "$last" ]]; then
      stable=$((stable + 1))
      ((stable >= 3)) && break
    else
      stable=0
    fi
    last=$now
  done
  kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null || true
  program_pid=
  if [[ -z $now ]]; then
    cat "$work/$name.log" >&2
    echo "FAIL: $name: the program showed no window" >&2
    failed=1
    return
  fi
  read -r x1 y1 x2 y2 <<<"$now"
  # The desktop's panel, drawn over windows, by then in place.
  local panel panel_bottom
  panel=$(views_of "" "panel for output" | head -n 1)
  panel_bottom=${panel##* }
  panel_bottom=${panel_bottom:-0}
  if ((x1 < 0 || y1 < panel_bottom || x2 > width || y2 > height)); then
    echo "FAIL: $name: the window lies at ($x1, $y1) to ($x2, $y2), the output is" \
      "${width}x$height below a panel $panel_bottom high" >&2
    failed=1
  else
    echo "$name: the window lies at ($x1, $y1) to ($x2, $y2) on ${width}x$height"
  fi
}

check_start first-start ""
# The size an X11 session stores for a window that filled the screen.
check_start stored-size-of-the-whole-screen \
  $'[language]\nMainLeft=0\nMainTop=0\nMainWidth=19200\nMainHeight=15360\n'
check_start stored-size-larger-than-the-screen \
  $'[language]\nMainLeft=0\nMainTop=0\nMainWidth=90000\nMainHeight=90000\n'
check_start stored-size-within-the-screen \
  $'[language]\nMainLeft=0\nMainTop=0\nMainWidth=15000\nMainHeight=12000\n'
exit $failed
