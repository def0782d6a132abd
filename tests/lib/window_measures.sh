# Sourced by the desktop tests: the window's geometry as the X server and the window manager
# have it, and whether the window is placed as it should be.

# Prints "X Y WIDTH HEIGHT MAP_STATE" of window $1, as the X server has it.
window_geometry() {
  xwininfo -id "$1" | awk -F': *' '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 } /Map State/ { s = $2 }
    END { print x, y, w, h, s }'
}

# Sets CLIENT ("X Y WIDTH HEIGHT" of the window's own area) and FRAME (the same with the
# window manager's frame and title bar), once the window manager has framed window $1.
measure_window() {
  local extents left right top bottom
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
  case $extents in *=*) ;; *) return 1 ;; esac
  read -r left right top bottom <<<"$(sed 's/.*= //; s/,//g' <<<"$extents")"
  local x y w h state
  read -r x y w h state < <(window_geometry "$1")
  [ "$state" = IsViewable ] || return 1
  CLIENT="$x $y $w $h"
  FRAME="$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}

# measured AREA: measures window $window, and reads AREA ("X Y WIDTH HEIGHT"), FRAME and
# CLIENT into ax ay aw ah, fx fy fw fh and cx cy cw ch, which the caller makes local; sets WHY
# when the window is not framed yet.
measured() {
  measure_window "$window" || { WHY="not framed yet"; return 1; }
  read -r ax ay aw ah <<<"$1"
  read -r fx fy fw fh <<<"$FRAME"
  read -r cx cy cw ch <<<"$CLIENT"
}

# Whether window $window is placed as it should be on a screen of $size (WIDTHxHEIGHT) whose
# free area is $WORKAREA, at $dpi, for a design of $design_w by $design_h; sets WHY when not,
# and MAXIMISED.
placed_well() {
  local sw sh ax ay aw ah fx fy fw fh cx cy cw ch
  measured "$WORKAREA" || return 1
  read -r sw sh <<<"${size/x/ }"
  WHY="frame $FRAME, client $CLIENT, free area $WORKAREA, design ${design_w}x$design_h"
  # Inside the free area, so inside the screen.
  [ "$fx" -ge "$ax" ] && [ "$fy" -ge "$ay" ] && [ $((fx + fw)) -le $((ax + aw)) ] &&
    [ $((fy + fh)) -le $((ay + ah)) ] && [ $((fy + fh)) -le "$sh" ] && [ $((fx + fw)) -le "$sw" ] ||
    { WHY="not inside the free area: $WHY"; return 1; }
  MAXIMISED=no
  local state toolkit_pixel=$(((dpi + 95) / 96))
  state=$(xprop -id "$window" _NET_WM_STATE)
  if grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state"; then
    MAXIMISED=yes
    # Maximised in height alone, the window keeps the width it chose for the free area: no
    # wider than the design at that area's height, to one of the toolkit's pixels.
    grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state" ||
      [ $((cw * design_h)) -le $(((ah + toolkit_pixel) * design_w)) ] ||
      { WHY="wider than the design at the free area's height: $WHY"; return 1; }
    return 0
  fi
  # Centred, to the toolkit's rounding.
  local dx=$((2 * fx + fw - 2 * ax - aw)) dy=$((2 * fy + fh - 2 * ay - ah))
  [ "${dx#-}" -le 4 ] && [ "${dy#-}" -le 4 ] || { WHY="not centred: $WHY"; return 1; }
  # The design's shape, to a pixel or two of rounding: a window manager that cut the height
  # to fit its title bar leaves the window wider than its layout.
  local off=$(((cw * design_h - ch * design_w) / design_h))
  [ "${off#-}" -le 3 ] || { WHY="not the design's shape, ${off} pixels off in width: $WHY"; return 1; }
  # As large as fits: one side fills the free area, to one of the toolkit's pixels.
  [ "$fw" -ge $((aw - 2 - toolkit_pixel)) ] || [ "$fh" -ge $((ah - 2 - toolkit_pixel)) ] ||
    [ "$cw" -eq "$design_w" ] || { WHY="smaller than it need be: $WHY"; return 1; }
}

# expect_placed NAME DPI MAXIMISED: starts the program at DPI on the desktop's screen of
# $screen_w by $screen_h and fails unless placed_well finds it so in the area the desktop's
# panels leave, and maximised or not as MAXIMISED (yes or no) says. The screen is taken either
# way, as $out/NAME-SIZE-DPIdpi.png, to show what went wrong. Needs the desktop test's start,
# fail, drivers and out.
expect_placed() {
  dpi=$2 size=${screen_w}x$screen_h
  echo "Xft.dpi: $dpi" | xrdb -merge
  read -r _ _ _ design_w design_h < <("$drivers/design_geometry" "$dpi" | grep '^client ')
  WORKAREA=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
  start
  local placed=yes
  wait_for 10 placed_well || placed=no
  "$drivers/grab_screen" "$out/$1-$size-${dpi}dpi.png"
  [ "$placed" = yes ] || fail "$size at $dpi dpi: $WHY"
  echo "placed: $size at $dpi dpi: $WHY, maximised: $MAXIMISED"
  [ "$MAXIMISED" = "$3" ] || fail "maximised: $MAXIMISED, where the desktop's rule is $3"
}
