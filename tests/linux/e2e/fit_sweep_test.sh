#!/usr/bin/env bash
# The fit over the screens people have, under openbox with a panel along the top: at each
# screen size and resolution (Xft.dpi, or a scale factor) the window opens fitted, its frame
# wholly inside the area the panel leaves, and its puzzle reads as written: no line wrapped,
# no scroll bar. Prints a table of the cases; one line "FAIL: ..." for each fault.
# usage: fit_sweep_test.sh FIT_REPORT DRIVERS   (DRIVERS: the folder of top_panel)
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
report=$1 drivers=$2
. "$(dirname "$0")/../../lib/openbox_desktop.sh"

# screen | Xft.dpi | environment
cases=()
for size in 1024x600 1366x768 1600x900 1920x1080 2048x1152; do
  for dpi in 120 144 168 192; do cases+=("$size|$dpi|"); done
done
cases+=("1920x1080|96|QT_SCALE_FACTOR=1.5" "1920x1080|96|QT_SCALE_FACTOR=2"
  "1920x1080|96|QT_SCALE_FACTOR=3" "1920x1080|96|QT_SCALE_FACTOR=4"
  "3840x2160|96|QT_SCALE_FACTOR=4")

printf '%-10s %-4s %-20s %-10s %-20s %-7s %-10s %s\n' screen dpi scaling window frame wrapped \
  "scroll bar" "on screen"
for row in "${cases[@]}"; do
  IFS='|' read -r size dpi setting <<<"$row"
  name="${size} at $dpi dpi${setting:+ with $setting}"
  open_desktop "$size" "$dpi" "$drivers" "$work/xvfb.log" || { fail "$name: no desktop"; continue; }
  # Emptied here, not by the program's redirection, which may come after the first look.
  : >"$work/report"
  env ${setting:+"$setting"} "$report" --stay >>"$work/report" 2>"$work/stderr" &
  pid=$!
  if ! wait_for 20 grep -q '^scroll_bar ' "$work/report"; then
    fail "$name: no report within 20 s: $(head -c 300 "$work/stderr")"
  else
    # Shown by now: the time is for a search that a closing window cuts short.
    window=$(program_window 5 "$pid")
    if [ -z "$window" ] || ! measure_window "$window"; then
      fail "$name: no framed window"
    else
      read -r ax ay aw ah <<<"$WORKAREA"
      read -r fx fy fw fh <<<"$FRAME"
      read -r _ _ cw ch <<<"$CLIENT"
      wrapped=$(awk '$1 == "wrapped" { print $2 }' "$work/report")
      bar=$(awk '$1 == "scroll_bar" { print $2 }' "$work/report")
      inside=yes
      [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] && [ $((fx + fw)) -le $((ax + aw)) ] &&
        [ $((fy + fh)) -le $((ay + ah)) ] || inside=no
      printf '%-10s %-4s %-20s %-10s %-20s %-7s %-10s %s\n' "$size" "$dpi" "${setting:--}" \
        "${cw}x$ch" "${fw}x$fh+$fx+$fy" "$wrapped" "$bar" "$inside"
      [ "$wrapped" = no ] && [ "$bar" = no ] ||
        fail "$name: the puzzle is wrapped: $wrapped, scroll bar: $bar"
      [ "$inside" = yes ] || fail "$name: frame $FRAME off the available area $WORKAREA"
    fi
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  close_desktop
done
exit "$failures"
