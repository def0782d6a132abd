#!/usr/bin/env bash
# The window on GNOME Shell itself (X11, on a private Xvfb) with the desktop portal and its
# GNOME backend on a session bus of the test's own, the settings in a private dconf: the
# colour scheme and high contrast as a GNOME user sets them, at start and while it runs,
# measured on screenshots of the window; and the screen reader's view there.
# usage: gnome_test.sh STATEPAIRS DRIVERS OUT CASE   (CASE: one of the case_* below)
#        gnome_test.sh --list
set -euo pipefail

. "$(dirname "$0")/../../lib/named_cases.sh" case "$@"
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inside ]; then
  . "$here/../../lib/runs_here.sh" "$1"
  mkdir -p "$3/gnome-$4"
  # A session of its own: home, settings and runtime folder, so that dconf-service, which the
  # bus starts, keeps the settings there; and a system bus of its own, which the shell asks
  # for its login manager and does without if nothing answers there.
  . "$here/own_session.sh"
  trap 'kill "$system_bus" 2>/dev/null || true; end_session' EXIT
  dbus-daemon --session --address="unix:path=$session/system_bus" --nofork --nopidfile \
    >/dev/null 2>&1 &
  system_bus=$!
  # The placement cases on a laptop's screen, named in the case; the rest on a large one.
  screen=1920x1080
  case $4 in placement_*) screen=${4#placement_} screen=${screen%%_*} ;; esac
  # The wayland_* cases on the shell as a Wayland compositor, headless: the X server is
  # there only for the portal's backend, as in a session with Xwayland.
  type=x11
  case $4 in wayland_*) type=wayland ;; esac
  status=0
  in_session env XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=$type XDG_SESSION_DESKTOP=gnome \
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$session/system_bus" \
    "$here/../../lib/private-desktop" --log "$3/gnome-$4/xvfb.log" --screen "$screen" --portal "$0" --inside "$@" ||
    status=$?
  exit "$status"
fi
shift
program=$1 drivers=$2 out=$3/gnome-$4 case=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$here/../../lib/wait.sh"
limit=20

# A plain background, so that the desktop can be told from the overview the shell starts in.
background='#2e3436'
for key in picture-uri picture-uri-dark; do gsettings set org.gnome.desktop.background "$key" ''; done
gsettings set org.gnome.desktop.background primary-color "$background"
gsettings set org.gnome.desktop.background color-shading-type solid
# No screen lock, which without a display manager the shell says it cannot give, in a banner
# over the window's title bar.
gsettings set org.gnome.desktop.screensaver lock-enabled false
# GNOME Shell, up with its top bar, leaves the overview it starts in as a user does: with
# Escape on X11; on Wayland, where nothing may send it keys, asked over the bus.
if [ "$XDG_SESSION_TYPE" = wayland ]; then
  export WAYLAND_DISPLAY=gnome-test QT_QPA_PLATFORM=wayland
  gnome-shell --headless --wayland --no-x11 --wayland-display="$WAYLAND_DISPLAY" \
    --virtual-monitor 1366x768 >"$out/gnome-shell.log" 2>&1 &
  screen_w=1366 screen_h=768
  leave_overview() { /usr/bin/python3 "$here/gnome_shell.py" leave-overview; }
  grab_desktop() { /usr/bin/python3 "$here/gnome_shell.py" screen "$out/desktop.png" >/dev/null; }
else
  gnome-shell --x11 --replace >"$out/gnome-shell.log" 2>&1 &
  leave_overview() { xdotool key Escape; }
  grab_desktop() { "$drivers/grab_screen" "$out/desktop.png"; }
fi
shell=$!
trap 'kill "${pid:-}" 2>/dev/null || true; kill "$shell" 2>/dev/null || true; wait "$shell" 2>/dev/null || true' EXIT
shell_up() { grep -q 'GNOME Shell started' "$out/gnome-shell.log"; }
wait_for 60 shell_up || fail "GNOME Shell did not start (see $out/gnome-shell.log)"
[ "$XDG_SESSION_TYPE" = wayland ] ||
  read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width/ { w = $2 } /^ *Height/ { h = $2 } END { print w, h }')
desktop_shown() {
  grab_desktop &&
    [ "$("$drivers/page_colour" "$out/desktop.png" $((screen_w - 120)) $((screen_h - 80)) 100 60 | cut -d' ' -f1)" = "$background" ]
}
# The shell opens its overview as it starts: left before it is open, it opens after all.
overview_open() { [ "$(/usr/bin/python3 "$here/gnome_shell.py" overview)" = true ]; }
wait_for 20 overview_open || fail "the shell did not open its overview (see $out/gnome-shell.log)"
# The shell may still be starting its overview when it is first asked to leave it.
for _ in 1 2 3 4 5; do
  leave_overview
  ! wait_for 4 desktop_shown || break
done
desktop_shown || fail "the overview did not close (see $out/desktop.png)"

. "$here/scheme_checks.sh"
. "$here/../../lib/window_measures.sh"
interface() { gsettings set org.gnome.desktop.interface "$@"; }
a11y() { gsettings set org.gnome.desktop.a11y.interface "$@"; }

# Dark chosen in the settings before the program starts.
case_dark_at_start() {
  interface color-scheme prefer-dark
  interface gtk-theme Adwaita-dark
  start
  expect_followed "dark at start" dark
  expect_readable dark-standard-list 4.5
  pressed
  expect_readable dark-search-results 4.5
}

# Switched to dark while it runs, and back: the designed colours come back.
case_dark_live_and_back() {
  start
  expect_followed "the designed colours on the default scheme" designed
  shot gnome-dark-live-before
  interface color-scheme prefer-dark
  interface gtk-theme Adwaita-dark
  expect_followed "switched to dark" dark
  expect_readable gnome-dark-live-after 4.5
  interface color-scheme default
  interface gtk-theme Adwaita
  expect_followed "switched back to the default" designed
  expect_readable light-again 4.5
}

# High contrast on before the program starts.
case_high_contrast_at_start() {
  a11y high-contrast true
  start
  expect_followed "high contrast at start" high_contrast
  expect_readable high-contrast-standard-list 7
  pressed
  expect_readable high-contrast-search-results 7
}

# High contrast switched on while it runs, and off again.
case_high_contrast_live() {
  start
  expect_followed "the designed colours on the default scheme" designed
  shot gnome-high-contrast-live-before
  a11y high-contrast true
  expect_followed "high contrast switched on" high_contrast
  expect_readable gnome-high-contrast-live-after 7
  a11y high-contrast false
  expect_followed "high contrast switched off" designed
}

# The screen reader's view of the window under GNOME's own accessibility bus.
case_screen_reader_tree() {
  start
  /usr/bin/python3 "$here/atspi.py" "$pid" tree >"$out/tree.txt"
  local line
  for line in "  frame 'Find State abbreviaitions embedded in state names  '" \
    "    panel ''" \
    "      text 'Standard State name abbreviations' [labelled-by 'Standard State name abbreviations']"; do
    grep -qxF -- "$line" "$out/tree.txt" || fail "not in the accessible tree: $line (see $out/tree.txt)"
  done
}

# On a laptop's screen under the shell's own top bar, the whole frame inside the area the bar
# leaves, centred, at the size asked for first with the frame known: the shell had nothing to
# cut, and does not maximise it.
case_placement_1366x768_120dpi() { expect_placed gnome-shell 120 no; }
case_placement_1024x600_96dpi() { expect_placed gnome-shell 96 no; }

# On Wayland, the shell's screenshots of the window: the scheme at start and switched live.
case_wayland_dark_at_start() {
  interface color-scheme prefer-dark
  interface gtk-theme Adwaita-dark
  start
  expect_followed "dark at start" dark
  expect_readable wayland-dark-standard-list 4.5
}
case_wayland_dark_live_and_back() { case_dark_live_and_back; }
case_wayland_high_contrast_live() { case_high_contrast_live; }

check_cases "$case"
echo "== gnome $case"
"case_$case"
kill -TERM "$pid"
echo "passed: gnome $case"
