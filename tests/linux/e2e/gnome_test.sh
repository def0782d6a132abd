#!/usr/bin/env bash
# The window on GNOME Shell itself (X11, on a private Xvfb) with the desktop portal and its
# GNOME backend on a session bus of the test's own, the settings in a private dconf: the
# colour scheme and high contrast as a GNOME user sets them, at start and while it runs,
# measured on screenshots of the window; and the screen reader's view there.
# usage: gnome_test.sh STATEPAIRS DRIVERS OUT CASE   (CASE: one of the case_* below)
#        gnome_test.sh --list
set -euo pipefail

cases() { sed -n 's/^case_\([a-z0-9_]*\)() {.*/\1/p' "$0"; }
if [ "${1:-}" = --list ]; then
  cases
  exit 0
fi
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != --inside ]; then
  . "$here/runs_here.sh" "$1"
  mkdir -p "$3/gnome-$4"
  # A session of its own: home, settings and runtime folder, so that dconf-service, which the
  # bus starts, keeps the settings there; and a system bus of its own, which the shell asks
  # for its login manager and does without if nothing answers there.
  session=$(mktemp -d)
  trap 'kill "$system_bus" 2>/dev/null || true; rm -rf "$session"' EXIT
  mkdir -p "$session/home" "$session/config" "$session/runtime"
  chmod 700 "$session/runtime"
  dbus-daemon --session --address="unix:path=$session/system_bus" --nofork --nopidfile \
    >/dev/null 2>&1 &
  system_bus=$!
  status=0
  HOME=$session/home XDG_CONFIG_HOME=$session/config XDG_RUNTIME_DIR=$session/runtime \
    XDG_CACHE_HOME=$session/home/.cache XDG_DATA_HOME=$session/home/.local/share \
    XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=x11 XDG_SESSION_DESKTOP=gnome \
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$session/system_bus" \
    "$here/../../../scripts/private-desktop" --log "$3/gnome-$4/xvfb.log" --portal "$0" --inside "$@" ||
    status=$?
  exit "$status"
fi
shift
program=$1 drivers=$2 out=$3/gnome-$4 case=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$here/wait.sh"
limit=20

# A plain background, so that the desktop can be told from the overview the shell starts in.
background='#2e3436'
for key in picture-uri picture-uri-dark; do gsettings set org.gnome.desktop.background "$key" ''; done
gsettings set org.gnome.desktop.background primary-color "$background"
gsettings set org.gnome.desktop.background color-shading-type solid
# GNOME Shell, up with its top bar; Escape leaves the overview it starts in, as a user does.
gnome-shell --x11 --replace >"$out/gnome-shell.log" 2>&1 &
shell=$!
trap 'kill "${pid:-}" 2>/dev/null || true; kill "$shell" 2>/dev/null || true; wait "$shell" 2>/dev/null || true' EXIT
shell_up() { grep -q 'GNOME Shell started' "$out/gnome-shell.log"; }
wait_for 60 shell_up || fail "GNOME Shell did not start (see $out/gnome-shell.log)"
desktop_shown() {
  "$drivers/grab_screen" "$out/desktop.png" 1800 1000 100 60 &&
    [ "$("$drivers/page_colour" "$out/desktop.png" 0 0 100 60 | cut -d' ' -f1)" = "$background" ]
}
# The shell may still be starting its overview when the first Escape comes.
for _ in 1 2 3 4 5; do
  xdotool key Escape
  ! wait_for 4 desktop_shown || break
done
desktop_shown || fail "the overview did not close (see $out/desktop.png)"

read -r text_inset credit_inset results_right < <("$drivers/measure_legibility" --insets)
read -r design_page _ < <("$drivers/page_colour" --design)

find_control() { /usr/bin/python3 "$here/atspi.py" "$pid" find "$@"; }
start() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$out/stderr.log" &
  pid=$!
  window=$(program_window "$limit" "$pid") || true
  [ -n "$window" ] || fail "the window did not appear"
  read -r bx by bw bh < <(find_control "push button" "Search for embedded abbreviations")
  read -r cx cy cw ch < <(find_control "push button" "*The State Pairs authors*")
  read -r lx ly lw lh < <(find_control label "Standard State name abbreviations")
  read -r px py pw ph < <(find_control text "Puzzle statement")
  read -r mx my mw mh < <(find_control text "Standard State name abbreviations")
  # Where the window's own area is on screen: xwininfo's figures, as xdotool's count the
  # frame that mutter draws around it twice.
  X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  WIDTH=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
  HEIGHT=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
  "$drivers/click_paint" "$window" 0 0 0 0 1 1 0
}
# Each text's area on screen, relative to the window, its frame left out.
texts() {
  local t=$text_inset c=$credit_inset
  echo "puzzle $((px - X + t)) $((py - Y + t)) $((pw - 2 * t)) $((ph - 2 * t))"
  echo "button $((bx - X + t)) $((by - Y + t)) $((bw - 2 * t)) $((bh - 2 * t))"
  echo "credit $((cx - X + c)) $((cy - Y + c)) $((cw - 2 * c)) $((ch - 2 * c))"
  echo "heading $((lx - X)) $((ly - Y)) $lw $lh"
  echo "results $((mx - X + t)) $((my - Y + t)) $((mw - results_right)) $((mh - 2 * t))"
}
shot() { "$drivers/grab_screen" "$out/$1.png" "$X" "$Y" "$WIDTH" "$HEIGHT"; }
# The page behind a text box's text, as "#rrggbb LUMINANCE", from a new screenshot.
page() {
  local area
  shot now
  case $1 in
    puzzle) area="$((px - X + text_inset)) $((py - Y + text_inset)) $((pw / 2)) $((ph / 2))" ;;
    results) area="$((mx - X + text_inset)) $((my - Y + text_inset)) $((mw / 2)) $((mh / 2))" ;;
  esac
  # shellcheck disable=SC2086
  "$drivers/page_colour" "$out/now.png" $area
}
dark() { page results | awk '{ exit !($2 < 0.1) }'; }
designed() { [ "$(page puzzle | cut -d' ' -f1)" = "$design_page" ]; }
# Every text reads at MINIMUM:1 or better on the screenshot NAME.
expect_readable() {
  shot "$1"
  local name ax ay aw ah ratio
  while read -r name ax ay aw ah; do
    ratio=$("$drivers/measure_legibility" "$out/$1.png" "$ax" "$ay" "$aw" "$ah")
    echo "$1: $name $ratio:1"
    awk -v r="$ratio" -v min="$2" 'BEGIN { exit !(r >= min) }' ||
      fail "$1: the $name reads at only $ratio:1, under $2:1"
  done < <(texts)
}
# High contrast as the desktop paints it: the pages in its own black or white, no longer the
# designed cream, and every text at 7:1 or better.
high_contrast() {
  case $(page puzzle | cut -d' ' -f1) in '#ffffff' | '#000000') ;; *) return 1 ;; esac
  local name ax ay aw ah
  while read -r name ax ay aw ah; do
    "$drivers/measure_legibility" "$out/now.png" "$ax" "$ay" "$aw" "$ah" |
      awk '{ exit !($1 >= 7) }' || return 1
  done < <(texts)
}
interface() { gsettings set org.gnome.desktop.interface "$@"; }
a11y() { gsettings set org.gnome.desktop.a11y.interface "$@"; }
# Waits for the look a change asks for; says how long it took, for the record.
expect_followed() {
  local what=$1 started=$EPOCHREALTIME
  shift
  wait_for "$limit" "$@" || fail "the window did not follow the desktop: $what"
  echo "followed in $(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }') s: $what"
}
pressed() {
  "$drivers/click_paint" "$window" $((bx + bw / 2 - X)) $((by + bh / 2 - Y)) $((lx - X)) $((ly - Y)) \
    $((mx + mw - lx)) $((my + mh - ly)) 1 >/dev/null || fail "the button press repainted nothing"
}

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
    "    panel 'Puzzle and results'" \
    "      text 'Standard State name abbreviations' [labelled-by 'Standard State name abbreviations']"; do
    grep -qxF -- "$line" "$out/tree.txt" || fail "not in the accessible tree: $line (see $out/tree.txt)"
  done
}

declare -F "case_$case" >/dev/null || fail "no case $case (see --list)"
echo "== gnome $case"
"case_$case"
kill -TERM "$pid"
echo "passed: gnome $case"
