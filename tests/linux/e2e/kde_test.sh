#!/usr/bin/env bash
# The window on KDE's own window manager, KWin (X11, on a private Xvfb), with the desktop
# portal and its KDE backend on a session bus of the test's own: the colour scheme as Plasma's
# settings change it, kdeglobals rewritten and the change announced, measured on screenshots.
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
  trap 'rm -rf "$session"' EXIT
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
kwin_x11 --replace >"$out/kwin.log" 2>&1 &
kwin=$!
trap 'kill "${pid:-}" 2>/dev/null || true; kill "$kwin" 2>/dev/null || true; wait "$kwin" 2>/dev/null || true' EXIT
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 60 wm_up || fail "KWin did not start (see $out/kwin.log)"

. "$here/scheme_checks.sh"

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

check_cases "$case"
echo "== kde $case"
"case_$case"
kill -TERM "$pid"
echo "passed: kde $case"
