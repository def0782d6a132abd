#!/usr/bin/env bash
# The window under the window managers of the desktops most people run, from Debian's own
# packages, each with its panel: GNOME's mutter (under a top bar of 32 pixels: GNOME Shell
# itself needs logind to start) and Xfce's xfwm4 with xfce4-panel. The window opens with its
# frame and title bar wholly inside the area the panel leaves and on the screen, at the
# size placement decides with the frame: the window manager has told the frame before the
# window was mapped and has had nothing to cut, so the window keeps the design's shape. Where
# mutter maximises a window that nearly fills the screen, it stays so, and the layout follows:
# the puzzle shows no scroll bar. Screenshots of each case go to OUT.
# usage: desktops_test.sh STATEPAIRS DRIVERS OUT mutter|xfce
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
. "$(dirname "$0")/../../lib/own_session_bus.sh" "$0" "$@"
program=$1 drivers=$2 out=$3 desktop=$4
mkdir -p "$out"
# For the work folder, fail(), the X server and the measures; the window managers start here.
. "$(dirname "$0")/../../lib/openbox_desktop.sh"

# Waits until a window manager has said it manages the screen and the panel's strip is out of
# the work area; sets WORKAREA.
panel_left_out() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || return 1
  WORKAREA=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | sed 's/,//g' |
    cut -d' ' -f1-4)
  local y
  read -r _ y _ _ <<<"$WORKAREA"
  [ "${y:-0}" -gt 0 ]
}

# open_gnome WIDTHxHEIGHT DPI: mutter, as GNOME on X11 runs it, and a top bar.
open_gnome() {
  open_x_server "$1" "$2" "$work/xvfb.log" || return 1
  HOME=$desktop_home mutter --x11 --replace --sm-disable >>"$work/wm.log" 2>&1 &
  desktop_pids+=($!)
  "$drivers/top_panel" 32 &
  desktop_pids+=($!)
  wait_for 20 panel_left_out || { echo "mutter did not start: $(tail -n 5 "$work/wm.log")" >&2; return 1; }
}

# open_xfce WIDTHxHEIGHT DPI PANEL: xfwm4 and xfce4-panel along the top, PANEL pixels high as
# its settings have it, with their settings and a session bus of their own.
open_xfce() {
  open_x_server "$1" "$2" "$work/xvfb.log" || return 1
  local channels=$desktop_home/.config/xfce4/xfconf/xfce-perchannel-xml
  mkdir -p "$channels"
  cat >"$channels/xfce4-panel.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="$3"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="separator"/>
  </property>
</channel>
EOF
  # Their settings daemon starts when first asked, on the test's own bus, with its home.
  dbus-update-activation-environment HOME="$desktop_home" XDG_CONFIG_HOME="$desktop_home/.config"
  HOME=$desktop_home xfwm4 --compositor=off --sm-client-disable >>"$work/wm.log" 2>&1 &
  xfce_pids=($!)
  HOME=$desktop_home xfce4-panel --sm-client-disable >>"$work/wm.log" 2>&1 &
  xfce_pids+=($!)
  wait_for 20 panel_left_out || { echo "xfce did not start: $(tail -n 5 "$work/wm.log")" >&2; return 1; }
}

xfce_pids=()
# Ends xfwm4 and the panel, which may linger when asked to end while they start.
end_xfce() {
  local one
  for one in "${xfce_pids[@]}"; do
    kill "$one" 2>/dev/null
    wait_for 5 eval "! kill -0 $one 2>/dev/null" || kill -KILL "$one" 2>/dev/null
    wait "$one" 2>/dev/null
  done
  xfce_pids=()
}
trap 'kill "${pid:-}" 2>/dev/null; end_xfce; close_desktop; rm -rf "$work"' EXIT

# desktop | screen | Xft.dpi | panel as set | how the window manager is to size it
case $desktop in
  # At 1024x600 mutter maximised the window whose first size did not fit with the title bar;
  # fitted with it, the window is below the share of the screen mutter maximises.
  mutter) cases=("gnome|1366x768|120||placed" "gnome|1024x600|96||placed" "gnome|1920x1080|192||placed") ;;
  xfce) cases=("xfce|1920x1080|192|26|placed" "xfce|1366x768|120|28|placed") ;;
  *) echo "usage: $0 STATEPAIRS DRIVERS OUT mutter|xfce" >&2; exit 2 ;;
esac
for row in "${cases[@]}"; do
  IFS='|' read -r kind size dpi panel sized <<<"$row"
  name="$desktop on $size at $dpi dpi"
  read -r _ _ _ design_w design_h < <("$drivers/design_geometry" "$dpi" | grep '^client ')
  "open_$kind" "$size" "$dpi" $panel || { fail "$name: no desktop"; end_xfce; close_desktop; continue; }
  if start_and_place "$name"; then
    echo "ok: $name: $WHY, maximised: $MAXIMISED"
    [ "$MAXIMISED" = "$([ "$sized" = maximised ] && echo yes || echo no)" ] ||
      fail "$name: maximised: $MAXIMISED, where the window manager's rule is $sized"
    puzzle_unscrolled "$name"
  fi
  "$drivers/grab_screen" "$out/$desktop-$size-${dpi}dpi.png"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  end_xfce
  close_desktop
done
exit "$failures"
