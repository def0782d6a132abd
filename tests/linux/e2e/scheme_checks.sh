# Sourced by the tests on the desktops themselves: starts the program, finds its controls
# through the accessibility bus, and measures the colours of its window on screenshots.
# Needs `here`, `program`, `drivers`, `out`, `limit` and `fail`, and wait.sh.

. "$here/legibility.sh"
read -r design_page _ < <("$drivers/page_colour" --design)

find_control() { /usr/bin/python3 "$here/atspi.py" "$pid" find "$@"; }
start() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$out/stderr.log" &
  pid=$!
  if [ "${XDG_SESSION_TYPE:-}" = wayland ]; then
    start_wayland
    return
  fi
  window=$(program_window "$limit" "$pid") || true
  [ -n "$window" ] || fail "the window did not appear"
  find_controls
  # Where the window's own area is on screen: xwininfo's figures, as xdotool's count the
  # frame that the window manager draws around it twice.
  X=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  Y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  WIDTH=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
  HEIGHT=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
  "$drivers/click_paint" "$window" 0 0 0 0 1 1 0
}
# On Wayland the shell shows the window it focuses, and the controls' places are relative
# to the window's own area, inside the title bar and border that the toolkit draws: those
# are measured on the shell's screenshot of the window, whose bottom border is as wide as
# its sides.
start_wayland() {
  local fw fh
  read -r _ _ fw fh < <(find_control frame "Find State*") || fail "the window did not appear"
  find_controls
  wait_for "$limit" shot now || fail "the shell gave no screenshot of the window"
  X=$(((fw - WIDTH) / 2)) Y=$((fh - HEIGHT - (fw - WIDTH) / 2))
}
find_controls() {
  read -r bx by bw bh < <(find_control "push button" "Search for embedded abbreviations")
  read -r cx cy cw ch < <(find_control "push button" "*The State Pairs authors*")
  read -r lx ly lw lh < <(find_control label "Standard State name abbreviations")
  read -r px py pw ph < <(find_control text "Puzzle statement")
  read -r mx my mw mh < <(find_control text "Standard State name abbreviations")
}
# On X11, the window's own contents, as the program painted them: GNOME Shell 43 on X11 can
# go on showing the window's old picture, until the window is moved, when the window repaints
# while the shell redraws its frame for a new GTK theme.
shot() {
  if [ "${XDG_SESSION_TYPE:-}" = wayland ]; then
    read -r WIDTH HEIGHT < <(/usr/bin/python3 "$here/gnome_shell.py" window "$out/$1.png")
  else
    "$drivers/grab_window" "$window" "$out/$1.png"
  fi
}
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
  readable "$1" "$2"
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

