#!/usr/bin/env bash
# The geometry a user gives with -geometry wins over the design's size and centring, under
# openbox with a panel along the top: the size as asked, with the layout fitted into it (the
# puzzle without a scroll bar, the credit line inside the window), and the frame at the
# position asked, counted from the corner the signs name. Screenshots of each case go to OUT.
# usage: geometry_test.sh STATEPAIRS DRIVERS OUT   (DRIVERS: the folder of top_panel and co.)
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
. "$(dirname "$0")/../../lib/own_session_bus.sh" "$0" "$@"
program=$1 drivers=$2 out=$3
mkdir -p "$out"
. "$(dirname "$0")/../../lib/openbox_desktop.sh"
atspi() { /usr/bin/python3 "$(dirname "$0")/atspi.py" "$pid" "$@"; }

# Whether the frame's edges are where asked, $1 to $4 (left, top, right and bottom, each
# either a number or - for anywhere), and the client area is $5 (WIDTHxHEIGHT); sets WHY
# when not.
placed_as_asked() {
  measure_window "$window" || { WHY="not framed yet"; return 1; }
  local fx fy fw fh cw ch edges k
  read -r fx fy fw fh <<<"$FRAME"
  read -r _ _ cw ch <<<"$CLIENT"
  WHY="frame $FRAME, client $CLIENT"
  [ "${cw}x$ch" = "$5" ] || return 1
  edges=("$fx" "$fy" $((fx + fw)) $((fy + fh)))
  local asked=("$1" "$2" "$3" "$4")
  for k in 0 1 2 3; do
    [ "${asked[k]}" = - ] || [ "${edges[k]}" -eq "${asked[k]}" ] || return 1
  done
}

read -r _ _ _ design_w design_h < <("$drivers/design_geometry" 96 | grep '^client ')
# -geometry | the frame's left, top, right and bottom edges (- where any) | the client's size |
# what standard error holds (nothing when empty)
refused="which is not WIDTHxHEIGHT, +X+Y or both"
cases=(
  "800x600+10+60|10 60 - -|800x600|"
  "-0-0|- - 1920 1080|${design_w}x$design_h|"
  # Narrower than the design and higher: the layout fitted to the width.
  "700x800-20+100|- 100 1900 -|700x800|"
  # Larger than the screen: the screen's size (openbox moves it below the panel).
  "100000x100000+0+0|0 - - -|1920x1080|"
  # Not geometries: refused with a word, and none of it applied by the toolkit either.
  "800x|- - - -|${design_w}x$design_h|ignoring -geometry \"800x\", $refused"
  "800x600 |- - - -|${design_w}x$design_h|ignoring -geometry \"800x600 \", $refused"
  "800x600+10|- - - -|${design_w}x$design_h|ignoring -geometry \"800x600+10\", $refused"
)
open_desktop 1920x1080 96 "$drivers" "$work/xvfb.log" || { fail "no desktop"; exit 1; }
for row in "${cases[@]}"; do
  IFS='|' read -r geometry edges size said <<<"$row"
  name="-geometry $geometry"
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" -geometry "$geometry" 2>"$work/stderr" &
  pid=$!
  window=$(program_window 20 "$pid")
  if [ -z "$window" ]; then
    fail "$name: no window within 20 s: $(head -c 300 "$work/stderr")"
  else
    # shellcheck disable=SC2086
    if wait_for 10 placed_as_asked $edges "$size"; then
      echo "ok: $name: $WHY"
    else
      fail "$name: not placed as asked ($edges, $size): $WHY"
    fi
    read -r cx cy cw ch <<<"$CLIENT"
    read -r lx ly lw lh < <(atspi find 'push button' '©*')
    [ "$lx" -ge "$cx" ] && [ "$ly" -ge "$cy" ] && [ $((lx + lw)) -le $((cx + cw)) ] &&
      [ $((ly + lh)) -le $((cy + ch)) ] ||
      fail "$name: the credit line at $lx $ly $lw $lh, outside the window at $CLIENT"
    bars=$(atspi showing text "Puzzle statement" "scroll bar")
    [ "$bars" = 0 ] || fail "$name: the puzzle shows ${bars:-an unknown number of} scroll bars"
  fi
  "$drivers/grab_screen" "$out/geometry-${geometry//[^0-9x+-]/}.png"
  if [ -z "$said" ]; then
    [ ! -s "$work/stderr" ] || fail "$name: it wrote: $(head -c 300 "$work/stderr")"
  else
    grep -qF -- "$said" "$work/stderr" || fail "$name: no word that $said: $(cat "$work/stderr")"
    [ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "$name: more than one line: $(cat "$work/stderr")"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done
close_desktop
exit "$failures"
