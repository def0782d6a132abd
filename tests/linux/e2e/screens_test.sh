#!/usr/bin/env bash
# The window on desktops of more than one fixed monitor, under openbox: with two monitors on
# one X screen and a panel on the first, it opens in what that panel leaves of the first
# monitor, fitted and wholly on it. When a monitor shrinks or goes away, or a panel arrives,
# a window the user left alone is placed and fitted again; one the user moved is moved back
# where its title bar can be reached. Screenshots of each state go to OUT.
# usage: screens_test.sh STATEPAIRS DRIVERS OUT   (DRIVERS: the folder of monitors and co.)
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
program=$1 drivers=$2 out=$3 pid=
mkdir -p "$out"
. "$(dirname "$0")/../../lib/openbox_desktop.sh"

# open_screens ROOT DPI MONITORS: an X screen of ROOT pixels divided into MONITORS (as the
# monitors driver reads them), with openbox and no panel.
open_screens() {
  open_x_server "$1" "$2" "$work/xvfb.log" || return 1
  : >"$work/monitors.out"
  exec {monitors_in}> >(exec "$drivers/monitors" >>"$work/monitors.out")
  desktop_pids+=($!)
  set_monitors "$3" || return 1
  start_openbox "$work/xvfb.log"
}

# set_monitors MONITORS: the new set, once the server has it.
set_monitors() {
  local before
  before=$(grep -c '^set$' "$work/monitors.out")
  echo "$1" >&"$monitors_in"
  wait_for 10 sets_above "$before" ||
    { echo "the monitors were not set: $1" >&2; return 1; }
}

sets_above() { [ "$(grep -c '^set$' "$work/monitors.out")" -gt "$1" ]; }

# panel HEIGHT X WIDTH: a panel along the top of that part of the screen, once the window
# manager leaves its strip out of the work area.
panel() {
  local before
  before=$(xprop -root _NET_WORKAREA)
  "$drivers/top_panel" "$@" &
  desktop_pids+=($!)
  wait_for 10 work_area_not "$before" ||
    { echo "the panel's strip was not left out: $before" >&2; return 1; }
}
work_area_not() { [ "$(xprop -root _NET_WORKAREA)" != "$1" ]; }

closing() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exec {monitors_in}>&-
  close_desktop
}

# Whether the window is fitted and centred in AREA ("X Y WIDTH HEIGHT"), its frame wholly
# inside: the design's size where that fits, else one side filling the area. Sets WHY.
fitted_in() {
  local ax ay aw ah fx fy fw fh cx cy cw ch
  measured "$1" || return 1
  WHY="frame $FRAME, client $CLIENT, area $1, design ${design_w}x$design_h"
  [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] && [ $((fx + fw)) -le $((ax + aw)) ] &&
    [ $((fy + fh)) -le $((ay + ah)) ] || { WHY="not inside the area: $WHY"; return 1; }
  local dx=$((2 * fx + fw - 2 * ax - aw)) dy=$((2 * fy + fh - 2 * ay - ah))
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] || { WHY="not centred: $WHY"; return 1; }
  if [ $((design_w + fw - cw)) -le "$aw" ] && [ $((design_h + fh - ch)) -le "$ah" ]; then
    [ $((design_w - cw)) -le 2 ] && [ $((design_h - ch)) -le 2 ] && [ "$cw" -le "$design_w" ] &&
      [ "$ch" -le "$design_h" ] || { WHY="not the design's size: $WHY"; return 1; }
  else
    [ "$fw" -ge $((aw - 3)) ] || [ "$fh" -ge $((ah - 3)) ] || { WHY="smaller than it need be: $WHY"; return 1; }
  fi
}

# Whether the window, SIZE ("WIDTH HEIGHT") as the user left it, has its title bar in AREA:
# the frame inside it, or where it is larger, at its top left corner.
in_reach() {
  local ax ay aw ah fx fy fw fh cx cy cw ch
  measured "$1" || return 1
  WHY="frame $FRAME, client $CLIENT, area $1"
  [ "$cw $ch" = "$2" ] || { WHY="not the size the user left, $2: $WHY"; return 1; }
  [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] || { WHY="title bar off the area: $WHY"; return 1; }
  { [ $((fx + fw)) -le $((ax + aw)) ] || [ "$fx" -eq "$ax" ]; } &&
    { [ $((fy + fh)) -le $((ay + ah)) ] || [ "$fy" -eq "$ay" ]; } ||
    { WHY="not moved back inside: $WHY"; return 1; }
}

start_program() {
  "$program" 2>"$work/stderr" &
  pid=$!
  window=$(program_window 20 "$pid")
  [ -n "$window" ] || { fail "$name: no window within 20 s: $(head -c 300 "$work/stderr")"; return 1; }
}

# check NAME STATE TEST ARGS...: waits for the window to pass TEST, and takes a screenshot.
check() {
  local stage=$1
  shift
  if wait_for 10 "$@"; then echo "ok: $name, $stage: $WHY"; else fail "$name, $stage: $WHY"; fi
  "$drivers/grab_screen" "$out/screens-${name// /-}-${stage// /-}.png"
}

# clients_above N: whether the window manager lists more than N windows it manages.
clients_above() { [ "$(xprop -root _NET_CLIENT_LIST | tr ',' '\n' | grep -c 0x)" -gt "$1" ]; }

# name | X screen | Xft.dpi | monitors at the start | panel (HEIGHT X WIDTH, or "after N
# windows: HEIGHT X WIDTH", mapped after N ordinary windows) at the start |
# the free area then | what changes: "monitors SET", "panel HEIGHT X WIDTH", or "moved" and
# then "monitors SET" | the free area after
cases=(
  "two monitors|3286x1080|120|laptop 1366x768+0+0 external 1920x1080+1366+0|40 0 1366|0 40 1366 728||"
  "screen shrinks|1920x1080|96|big 1920x1080+0+0|40 0 1920|0 40 1920 1040|monitors small 1024x600+0+0|0 40 1024 560"
  "screen shrinks under a moved window|1920x1080|96|big 1920x1080+0+0|40 0 1920|0 40 1920 1040|moved monitors small 1024x600+0+0|0 40 1024 560"
  "panel arrives|1366x768|120|laptop 1366x768+0+0||0 0 1366 768|panel 40 0 1366|0 40 1366 728"
  "panel arrives on two monitors|3286x1080|120|laptop 1366x768+0+0 external 1920x1080+1366+0||0 0 1366 768|panel 40 0 1366|0 40 1366 728"
  # The window opens on the primary monitor (the first one), here the one to go.
  "monitor goes away|3286x1080|120|external 1920x1080+0+0 laptop 1366x768+1920+0|40 1920 1366|0 0 1920 1080|monitors laptop 1366x768+1920+0|1920 40 1366 728"
  # The window manager's list of clients holds the panel after the others.
  "panel after 70 windows|3286x1080|120|laptop 1366x768+0+0 external 1920x1080+1366+0|after 70 windows: 40 0 1366|0 40 1366 728||"
  "primary monitor away from the origin|3286x1080|120|external 1920x1080+1366+0 laptop 1366x768+0+0|40 0 1366|1366 0 1920 1080||"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name root dpi monitors start_panel area change after <<<"$row"
  read -r _ _ _ design_w design_h < <("$drivers/design_geometry" "$dpi" | grep '^client ')
  open_screens "$root" "$dpi" "$monitors" || { fail "$name: no desktop"; closing; continue; }
  if [[ $start_panel == after* ]]; then
    count=${start_panel#after }
    count=${count%% *}
    start_panel=${start_panel#*: }
    "$drivers/ordinary_windows" "$count" &
    desktop_pids+=($!)
    wait_for 10 clients_above $((count - 1)) || { fail "$name: no $count windows"; closing; continue; }
  fi
  if [ -n "$start_panel" ]; then
    # shellcheck disable=SC2086 # the panel's three numbers
    panel $start_panel || { fail "$name: no panel"; closing; continue; }
  fi
  start_program || { closing; continue; }
  check "at the start" fitted_in "$area"
  case $change in
    "") ;;
    monitors*)
      set_monitors "${change#monitors }"
      check "after the change" fitted_in "$after"
      ;;
    panel*)
      # shellcheck disable=SC2086
      panel ${change#panel }
      check "after the change" fitted_in "$after"
      ;;
    moved*)
      # Where the user drags it: most of it off the smaller screen to come.
      xdotool windowmove --sync "$window" 900 500
      wait_for 10 measure_window "$window"
      read -r _ _ cw ch <<<"$CLIENT"
      set_monitors "${change#moved monitors }"
      check "after the change" in_reach "$after" "$cw $ch"
      ;;
  esac
  [ ! -s "$work/stderr" ] || fail "$name: it wrote: $(head -c 300 "$work/stderr")"
  closing
done
exit "$failures"
