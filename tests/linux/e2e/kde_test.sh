#!/usr/bin/env bash
# The window on KDE's own window manager, KWin (X11, on a private Xvfb), under Plasma's own
# panel, with the desktop portal and its KDE backend on a session bus of the test's own: the
# colour scheme as Plasma's settings change it, kdeglobals rewritten and the change announced,
# measured on screenshots; and the window placed in the area the panel leaves, at 200 %.
# usage: kde_test.sh STATEPAIRS DRIVERS OUT CASE   (CASE: one of the case_* below)
#        kde_test.sh --list
set -euo pipefail

. "$(dirname "$0")/../../lib/named_cases.sh" case "$@"
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inside ]; then
  . "$here/../../lib/runs_here.sh" "$1"
  mkdir -p "$3/kde-$4"
  # Home, settings and runtime folder of its own, where the portal and the program read
  # kdeglobals.
  . "$here/own_session.sh"
  trap end_session EXIT
  status=0
  in_session env XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 \
    XDG_SESSION_TYPE=x11 \
    "$here/../../lib/private-desktop" --log "$3/kde-$4/xvfb.log" --portal "$0" --inside "$@" ||
    status=$?
  exit "$status"
fi
shift
program=$1 drivers=$2 out=$3/kde-$4 case=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$here/../../lib/wait.sh"
limit=20

# A colour scheme as Plasma's settings apply one: its colours written to kdeglobals, and
# every program told that the palette changed.
scheme() {
  cp "/usr/share/color-schemes/$1.colors" "$XDG_CONFIG_HOME/kdeglobals.new"
  mv "$XDG_CONFIG_HOME/kdeglobals.new" "$XDG_CONFIG_HOME/kdeglobals"
}
announce() {
  dbus-send --session --type=signal /KGlobalSettings org.kde.KGlobalSettings.notifyChange \
    int32:0 int32:0
}

scheme BreezeLight
# At 200 %, as Plasma sets it, from the start: the panel is drawn at that scale too.
case $case in placement_*) dpi=${case##*_} && echo "Xft.dpi: ${dpi%dpi}" | xrdb -merge ;; esac
# KWin without compositing, which on Xvfb it draws on the processor: a screenshot then shows
# what the window painted, not a composited frame that lags behind it under load.
KWIN_COMPOSE=N kwin_x11 --replace >"$out/kwin.log" 2>&1 &
kwin=$!
trap 'kill "${pid:-}" "${shell:-}" "$kwin" 2>/dev/null || true; wait "$kwin" ${shell:-} 2>/dev/null || true' EXIT
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 60 wm_up || fail "KWin did not start (see $out/kwin.log)"
# Plasma's desktop with its panel at the bottom of the screen, up once KWin's work area has
# left room for it.
plasmashell --no-respawn >"$out/plasmashell.log" 2>&1 &
shell=$!
work_area() { xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //; s/,//gp' | cut -d' ' -f1-4; }
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
panel_up() { read -r _ _ _ area_h < <(work_area) && [ "$area_h" -lt "$screen_h" ]; }
wait_for 60 panel_up || fail "Plasma's panel did not come up (see $out/plasmashell.log)"
echo "the panel leaves $(work_area)"

. "$here/scheme_checks.sh"
. "$here/../../lib/window_measures.sh"

# Breeze Dark chosen before the program starts.
case_breeze_dark_at_start() {
  scheme BreezeDark
  start
  expect_followed "Breeze Dark at start" dark
  expect_readable breeze-dark-standard-list 4.5
}

# Switched to Breeze Dark while it runs, and back to Breeze.
case_breeze_dark_live_and_back() {
  start
  expect_followed "the designed colours on Breeze" designed
  shot kde-breeze-dark-live-before
  scheme BreezeDark
  announce
  expect_followed "switched to Breeze Dark" dark
  expect_readable kde-breeze-dark-live-after 4.5
  scheme BreezeLight
  announce
  expect_followed "switched back to Breeze" designed
  expect_readable breeze-again 4.5
}

# On a large screen at 200 %, the whole frame inside the area the panel leaves, not under the
# panel. KWin, which does not tell the frame before it maps the window, finds the first size
# too tall with its title bar and maximises the window vertically.
case_placement_1920x1080_192dpi() { expect_placed kde-plasma 192 yes; }

check_cases "$case"
echo "== kde $case"
"case_$case"
kill -TERM "$pid"
echo "passed: kde $case"
