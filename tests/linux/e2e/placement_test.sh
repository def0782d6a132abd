#!/usr/bin/env bash
# The window as a laptop user meets it, under openbox with a panel along the top: it opens
# centred in the area the panel leaves, its frame and title bar wholly inside that area. Where
# the scaled design fits there, the window has the design's size exactly; where it does not,
# it is made just small enough to fit, down to half the design; a screen smaller still gets
# that smallest window where the window manager places it, its title bar on the screen. A
# scale factor is read as the toolkit reads it, and one too small to use is dropped with a
# word why. Screenshots of each case go to OUT.
# usage: placement_test.sh STATEPAIRS DRIVERS OUT   (DRIVERS: the folder of top_panel and co.)
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
. "$(dirname "$0")/../../lib/own_session_bus.sh" "$0" "$@"
program=$1 drivers=$2 out=$3
mkdir -p "$out"
. "$(dirname "$0")/../../lib/openbox_desktop.sh"

# The largest size up to $1 that the window manager allows in the window's resize steps
# (dimension $2: 1 width, 2 height). At a fractional scale the toolkit asks for steps of one
# of its own pixels, rounded to two device pixels, and openbox keeps to them, as it does for a
# plain window of the toolkit. The steps count from the base size, or where the window gives
# none (the toolkit gives -2 by -2), from its minimum size, as ICCCM 4.1.2.3 has it.
reachable() {
  local hints step base
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  step=$(sed -n 's/.*resize increment: \([0-9-]*\) by \([0-9-]*\).*/\1 \2/p' <<<"$hints" | cut -d' ' -f"$2")
  base=$(sed -n 's/.*base size: \([0-9-]*\) by \([0-9-]*\).*/\1 \2/p' <<<"$hints" | cut -d' ' -f"$2")
  [ -n "$base" ] && [ "$base" -ge 0 ] ||
    base=$(sed -n 's/.*minimum size: \([0-9-]*\) by \([0-9-]*\).*/\1 \2/p' <<<"$hints" | cut -d' ' -f"$2")
  if [ -z "$step" ] || [ "$step" -le 1 ]; then echo "$1"; return; fi
  echo $((${base:-0} + ($1 - ${base:-0}) / step * step))
}

# Whether the window as measured is where and as large as it should be; sets WHY when not.
placed_well() {
  local ax ay aw ah fx fy fw fh cx cy cw ch
  measured "$WORKAREA" || return 1
  FITS=no
  [ $((design_w + fw - cw)) -le "$aw" ] && [ $((design_h + fh - ch)) -le "$ah" ] && FITS=yes
  WHY="frame $FRAME, client $CLIENT, available area $WORKAREA, design ${design_w}x$design_h"
  if [ $((smallest_w + fw - cw)) -gt "$aw" ] || [ $((smallest_h + fh - ch)) -gt "$ah" ]; then
    # Too small a screen for any readable scale: the smallest, where the window manager puts
    # it, with its title bar on the screen.
    FITS="no, not even at the smallest scale"
    [ "$cw" -eq "$smallest_w" ] && [ "$ch" -eq "$smallest_h" ] ||
      { WHY="not the smallest size, ${smallest_w}x$smallest_h: $WHY"; return 1; }
    [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] || { WHY="title bar off the area: $WHY"; return 1; }
    return 0
  fi
  [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] && [ $((fx + fw)) -le $((ax + aw)) ] &&
    [ $((fy + fh)) -le $((ay + ah)) ] || { WHY="not inside the available area: $WHY"; return 1; }
  # Centred to within two pixels, what the toolkit's rounding of a fractional scale leaves.
  local dx=$((2 * fx + fw - 2 * ax - aw)) dy=$((2 * fy + fh - 2 * ay - ah))
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] || { WHY="not centred: $WHY"; return 1; }
  if [ "$FITS" = yes ]; then
    [ "$cw" -eq "$(reachable "$design_w" 1)" ] && [ "$ch" -eq "$(reachable "$design_h" 2)" ] ||
      { WHY="not the design's size ($(reachable "$design_w" 1)x$(reachable "$design_h" 2) in the window's size steps): $WHY"; return 1; }
  else
    # Just small enough: one side fills the area, within a pixel's rounding and one of the
    # toolkit's pixels, by which the area's edges are rounded inward where they fall inside
    # one.
    local toolkit_pixel=$(((design_dpi + 95) / 96))
    [ "$fw" -ge $((aw - 2 - toolkit_pixel)) ] || [ "$fh" -ge $((ah - 2 - toolkit_pixel)) ] ||
      { WHY="smaller than it need be: $WHY"; return 1; }
  fi
}

# screen | Xft.dpi | environment | resolution of the design in device pixels | what standard
# error holds (nothing when empty)
cases=(
  "1366x768|120||120|"
  "1600x900|144||144|"
  "1920x1080|168||168|"
  "1920x1080|192||192|"
  "1920x1080|96|QT_SCALE_FACTOR=3|288|"
  "640x400|96||96|"
  "1920x1080|96|QT_SCALE_FACTOR=1.5 |144|"
  "1920x1080|96|QT_SCALE_FACTOR= 1.25|120|"
  "1920x1080|96|QT_SCALE_FACTOR=0x2|96|ignoring QT_SCALE_FACTOR=\"0x2\", which is not a number"
  "1920x1080|96|QT_SCALE_FACTOR=1e-5|96|ignoring QT_SCALE_FACTOR=\"1e-5\", which is below 1"
  "1920x1080|96|QT_SCALE_FACTOR=1e-10|96|ignoring QT_SCALE_FACTOR=\"1e-10\", which is below 1"
  # Below 1 the toolkit draws the window broken: the factor is named and dropped.
  "1920x1080|96|QT_SCALE_FACTOR=0.5|96|ignoring QT_SCALE_FACTOR=\"0.5\", which is below 1"
  "1920x1080|96|QT_SCALE_FACTOR=0.75|96|ignoring QT_SCALE_FACTOR=\"0.75\", which is below 1"
  # Above 12, or above 1152 dpi, even the smallest window is taller than an 8K screen.
  "1920x1080|96|QT_SCALE_FACTOR=50|96|ignoring QT_SCALE_FACTOR=\"50\", which is above 12"
  "1920x1080|96|QT_SCREEN_SCALE_FACTORS=0.1|96|ignoring QT_SCREEN_SCALE_FACTORS=\"0.1\", whose \"0.1\" is below 1"
  "1920x1080|96|QT_FONT_DPI=100000|96|ignoring QT_FONT_DPI=\"100000\", which is above 1152"
)
for row in "${cases[@]}"; do
  IFS='|' read -r size dpi setting design_dpi said <<<"$row"
  name="${size} at $dpi dpi${setting:+ with $setting}"
  read -r _ _ _ design_w design_h < <("$drivers/design_geometry" "$design_dpi" | grep '^client ')
  # Half the design, the smallest the window is made.
  read -r _ _ _ smallest_w smallest_h < <("$drivers/design_geometry" 60 | grep '^client ')
  open_desktop "$size" "$dpi" "$drivers" "$work/xvfb.log" || { fail "$name: no desktop"; continue; }
  if start_and_place "$name" ${setting:+"$setting"}; then
    echo "ok: $name: $WHY, fits: $FITS"
    # Made smaller with the window, the puzzle still fits its box: no scroll bar there.
    [ "$FITS" = "no, not even at the smallest scale" ] || puzzle_unscrolled "$name"
  fi
  shot=$out/placement-$size-${dpi}dpi${setting:+-${setting//[^A-Za-z0-9.=-]/}}.png
  "$drivers/grab_screen" "$shot"
  if [ -z "$said" ]; then
    [ ! -s "$work/stderr" ] || fail "$name: it wrote: $(head -c 300 "$work/stderr")"
  else
    grep -qF -- "$said" "$work/stderr" || fail "$name: no word that $said: $(cat "$work/stderr")"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  close_desktop
done
exit "$failures"
