#!/usr/bin/env bash
# The window under a tiling window manager, i3 with its bar, which gives the window a tile and
# decides its size: the window takes the tile whole, painted to its corners (the window
# manager leaves what a window does not paint black), its layout fitted into the tile, the
# credit line inside it and the puzzle without a scroll bar. Made fullscreen there, the same.
# Screenshots of each case go to OUT.
# usage: tiling_test.sh STATEPAIRS DRIVERS OUT   (DRIVERS: the folder of black_corners and co.)
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
. "$(dirname "$0")/../../lib/own_session_bus.sh" "$0" "$@"
program=$1 drivers=$2 out=$3
mkdir -p "$out"
atspi() { /usr/bin/python3 "$(dirname "$0")/atspi.py" "$pid" "$@"; }
# For the work folder, fail() and close_desktop; the desktop is opened here, with i3.
. "$(dirname "$0")/../../lib/openbox_desktop.sh"

open_tiling_desktop() {
  local size=$1 dpi=$2 log=$3
  open_x_server "$size" "$dpi" "$log" || return 1
  # As Debian's own configuration has it, a bar along the bottom, less its status line; the
  # start-up command runs once i3 manages windows.
  cat >"$work/i3.config" <<EOF
# i3 config file (v4)
font pango:DejaVu Sans Mono 8
bar {
  position bottom
}
exec touch $desktop_home/ready
EOF
  HOME=$desktop_home i3 -c "$work/i3.config" >>"$log" 2>&1 &
  desktop_pids+=($!)
  wait_for 10 test -e "$desktop_home/ready" || { echo "i3 did not start: $(cat "$log")" >&2; return 1; }
}

# A screen reader is told lengths in the toolkit's pixels, which at $dpi are dpi/96 device
# pixels: X Y WIDTH HEIGHT in device pixels.
device_pixels() {
  [ $# -eq 4 ] || return 1
  awk -v r="$dpi" -v x="$1" -v y="$2" -v w="$3" -v h="$4" 'BEGIN {
    r /= 96; printf "%d %d %d %d\n", x * r, y * r, w * r, h * r }'
}

# Whether the rectangles "X Y WIDTH HEIGHT" $1 and $2 are the same, but for the rounding of
# the toolkit's pixels to device pixels.
near() {
  local a b k
  read -r -a a <<<"$1"
  read -r -a b <<<"$2"
  for k in 0 1 2 3; do
    [ "${a[k]:-x}" != x ] && [ "${b[k]:-x}" != x ] || return 1
    [ $((a[k] - b[k])) -le 2 ] && [ $((b[k] - a[k])) -le 2 ] || return 1
  done
}

# Whether the window fills the tile i3 gave it, painted whole, its credit line inside; sets
# WHY when not.
fills_tile() {
  local x y w h state
  read -r x y w h state < <(window_geometry "$window")
  TILE="$x $y $w $h"
  [ "$state" = IsViewable ] || { WHY="not mapped"; return 1; }
  # What the window itself takes its size to be, as a screen reader is told.
  local own
  own=$(device_pixels $(atspi find frame 'Find State*'))
  near "$own" "$TILE" || { WHY="the tile is $TILE, the window takes itself to be $own"; return 1; }
  local black
  black=$("$drivers/black_corners" $TILE)
  [ "$black" = 0 ] || { WHY="$black corners of the tile $TILE black"; return 1; }
  local lx ly lw lh
  read -r lx ly lw lh < <(device_pixels $(atspi find 'push button' '©*'))
  # Within the rounding to device pixels.
  [ $((lx + 2)) -ge "$x" ] && [ $((ly + 2)) -ge "$y" ] && [ $((lx + lw)) -le $((x + w + 2)) ] &&
    [ $((ly + lh)) -le $((y + h + 2)) ] && [ "$lh" -gt 0 ] ||
    { WHY="the credit line at $lx $ly $lw $lh, outside the tile $TILE"; return 1; }
  WHY="tile $TILE, credit line at $lx $ly $lw $lh"
}

# Whether the window has the geometry X Y WIDTH HEIGHT on the screen.
window_at() {
  local x y w h
  read -r x y w h _ < <(window_geometry "$window")
  [ "$x $y $w $h" = "$*" ]
}

check_tile() {
  local name=$1
  if wait_for 10 fills_tile; then
    echo "ok: $name: $WHY"
  else
    fail "$name: $WHY"
  fi
  local bars
  bars=$(atspi showing text "Puzzle statement" "scroll bar")
  [ "$bars" = 0 ] || fail "$name: the puzzle shows ${bars:-an unknown number of} scroll bars"
}

for size in 1280x720 1920x1080; do
  dpi=120
  name="i3 on $size at $dpi dpi"
  open_tiling_desktop "$size" "$dpi" "$work/xvfb.log" || { fail "$name: no desktop"; continue; }
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$work/stderr" &
  pid=$!
  window=$(program_window 20 "$pid")
  if [ -z "$window" ]; then
    fail "$name: no window within 20 s: $(head -c 300 "$work/stderr")"
  else
    check_tile "$name"
    "$drivers/grab_screen" "$out/tiling-$size-${dpi}dpi.png"
    # Fullscreen, the window manager decides the size again, after the window was laid out.
    HOME=$desktop_home i3-msg -q fullscreen enable
    wait_for 10 window_at 0 0 "${size%x*}" "${size#*x}" ||
      fail "$name, fullscreen: the window does not cover the screen"
    check_tile "$name, fullscreen"
    "$drivers/grab_screen" "$out/tiling-$size-${dpi}dpi-fullscreen.png"
  fi
  [ ! -s "$work/stderr" ] || fail "$name: it wrote: $(head -c 300 "$work/stderr")"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  close_desktop
done
exit "$failures"
