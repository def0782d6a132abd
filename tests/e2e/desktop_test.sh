#!/usr/bin/env bash
# Drives the real program on a private X server as a person would: finds the controls by
# their accessible names, clicks them for real, waits for each repaint, then closes the
# window. Screenshots of both modes go to OUT.
# usage: desktop_test.sh STATEPAIRS DRIVERS OUT   (DRIVERS: the folder of click_paint and co.)
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  mkdir -p "$3"
  exec "$(dirname "$0")/../../scripts/private-desktop" --log "$3/xvfb.log" "$0" --inside "$@"
fi
shift
program=$1 drivers=$2 out=$3
here=$(dirname "$0")

fail() { echo "FAIL: $*" >&2; exit 1; }

# Any opener the program starts is this stub, which only notes what it was asked to open.
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s/opened.log"\n' "$stubs" > "$stubs/xdg-open"
chmod +x "$stubs/xdg-open"
export PATH="$stubs:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
: > "$stubs/opened.log"

# Runs the program with the given environment, its standard error as stderr_mode says: a log,
# closed, or a pipe whose reader has gone.
stderr_mode=log
run_program() {
  case $stderr_mode in
    log) exec env "$@" "$program" 2>"$out/stderr.log" ;;
    closed) exec env "$@" "$program" 2>&- ;;
    broken) exec env "$@" "$program" 2>&"$broken" ;;
  esac
}
# Starts the program and waits for its window and its controls.
start() {
  run_program "$@" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Find State' |
    head -n 1)
  [ -n "$window" ] || fail "the window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  read -r bx by bw bh < <(find_control "push button" "Search for embedded abbreviations")
  read -r cx cy cw ch < <(find_control "push button" "*The State Pairs authors*")
  read -r lx ly lw lh < <(find_control label "Standard State name abbreviations")
  read -r px py pw ph < <(find_control text "Puzzle statement")
  read -r mx my mw mh < <(find_control text "Standard State name abbreviations")
  settle
}
quiet() { [ ! -s "$out/stderr.log" ] || fail "it wrote to standard error: $(cat "$out/stderr.log")"; }

# The object's extents on screen, found through the accessibility bus.
find_control() { /usr/bin/python3 "$here/atspi.py" "$pid" find "$@"; }
# A real click at a point on screen, returning once the area X Y W H has been repainted.
click() {
  "$drivers/click_paint" "$window" $(($1 - X)) $(($2 - Y)) $(($3 - X)) $(($4 - Y)) "$5" "$6" 1 \
    >/dev/null || fail "a click at $1,$2 repainted nothing"
}
settle() { "$drivers/click_paint" "$window" 0 0 0 0 1 1 0; }
press_button() { click $((bx + bw / 2)) $((by + bh / 2)) "$lx" "$ly" $((mx + mw - lx)) $((my + mh - ly)); }
click_credit() { click "$1" $((cy + ch / 2)) "$cx" "$cy" "$cw" "$ch"; }
# The heading and the result area, which the button's hover and focus looks leave alone.
results() { "$drivers/grab_screen" "$1" "$lx" "$ly" $((mx + mw - lx)) $((my + mh - ly)); }
shot() { "$drivers/grab_screen" "$1" "$X" "$Y" "$WIDTH" "$HEIGHT"; }

start
echo "window $window at $X,$Y size ${WIDTH}x$HEIGHT"
read -r _ _ _ width height < <("$drivers/design_geometry" 96 | grep '^client ')
[ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$height" ] ||
  fail "the window is ${WIDTH}x$HEIGHT, designed ${width}x$height"

# The desktop matches the window to its menu entry, and shows the program's icon, which
# arrives just after the first paint.
for _ in $(seq 50); do
  xprop -id "$window" WM_CLASS _NET_WM_ICON > "$out/xprop-full.txt"
  grep -q '^_NET_WM_ICON(CARDINAL) = ' "$out/xprop-full.txt" && break
  sleep 0.1
done
head -n 2 "$out/xprop-full.txt" > "$out/xprop.txt"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$here/../../data/statepairs.desktop.in")
grep -qx "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" "$out/xprop.txt" ||
  fail "WM_CLASS does not match StartupWMClass=$wm_class: $(head -1 "$out/xprop.txt")"
grep -q '^_NET_WM_ICON(CARDINAL) = ' "$out/xprop.txt" || fail "the window has no icon"

# A screen reader finds the program's window by its title, and the list by its heading.
tree() { /usr/bin/python3 "$here/atspi.py" "$pid" tree; }
expect_in_tree() { grep -qxF -- "$1" "$2" || fail "not in the accessible tree: $1 (see $2)"; }
tree > "$out/atspi-standard.txt"
expect_in_tree "  frame 'Find State abbreviaitions embedded in state names  '" "$out/atspi-standard.txt"
expect_in_tree "      text 'Standard State name abbreviations' [labelled-by 'Standard State name abbreviations']" \
  "$out/atspi-standard.txt"
grep -q "^      label 'Standard State name abbreviations' \[label-for 'Standard State name abbreviations'\]" \
  "$out/atspi-standard.txt" || fail "the heading labels nothing (see $out/atspi-standard.txt)"

shot "$out/standard-list.png"
results "$stubs/standard.png"
press_button
shot "$out/search-results.png"
results "$stubs/search.png"
cmp -s "$stubs/standard.png" "$stubs/search.png" && fail "the click changed nothing"
find_control label "State abbreviations embedded in names" >/dev/null
tree > "$out/atspi-search.txt"
expect_in_tree "      text 'State abbreviations embedded in names' [labelled-by 'State abbreviations embedded in names']" \
  "$out/atspi-search.txt"
press_button
results "$stubs/again.png"
cmp -s "$stubs/standard.png" "$stubs/again.png" || fail "a second click did not restore the list"

for x in $((cx + 1)) $((cx + cw / 2)) $((cx + cw - 2)); do   # left end, middle, right end
  click_credit "$x"
done
for _ in $(seq 100); do [ "$(wc -l < "$stubs/opened.log")" -ge 3 ] && break; sleep 0.1; done
opened=$(wc -l < "$stubs/opened.log")
[ "$opened" -eq 3 ] || fail "three clicks on the credit line opened $opened pages"
# The page beside the program, or where EXPECTED_PAGE says it is installed.
page=${EXPECTED_PAGE:-share/doc/statepairs/index.html}
grep -qv "$page\$" "$stubs/opened.log" && fail "unexpected page: $(cat "$stubs/opened.log")"
kill -0 "$pid" || fail "the program ended after opening its page"

"$drivers/close_window" "$window"
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "closing the window did not end the program"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with $status"
quiet

# With no browser and no opener anywhere on PATH, the credit line changes nothing.
empty=$(mktemp -d)
start -u BROWSER -u DEFAULT_BROWSER PATH="$empty"
results "$empty/before.png"
click_credit $((cx + cw / 2))
results "$empty/after.png"
kill -0 "$pid" || fail "the program ended when no browser could be found"
cmp -s "$empty/before.png" "$empty/after.png" || fail "the window changed when no browser was found"
rm -rf "$empty"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true

# With standard error closed, or a pipe nobody reads, the warning of a credit click without an
# opener must neither freeze the window nor end the program; closing it still ends it with 0.
exec {broken}> >(exec true)
wait $! 2>/dev/null || true
empty=$(mktemp -d)
for stderr_mode in closed broken; do
  start -u BROWSER -u DEFAULT_BROWSER PATH="$empty"
  click_credit $((cx + cw / 2))
  press_button
  find_control label "State abbreviations embedded in names" >/dev/null ||
    fail "standard error $stderr_mode: the window stopped answering"
  "$drivers/close_window" "$window"
  status=0
  timeout 10 tail --pid="$pid" -f /dev/null || fail "standard error $stderr_mode: close hung"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "standard error $stderr_mode: exited with $status"
done
stderr_mode=log
exec {broken}>&-
rm -rf "$empty"

# A scale factor that would make the window invisible is dropped, with a word why.
start QT_SCALE_FACTOR=0
[ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$height" ] ||
  fail "with QT_SCALE_FACTOR=0 the window is ${WIDTH}x$HEIGHT"
grep -q 'ignoring QT_SCALE_FACTOR="0"' "$out/stderr.log" || fail "no word on QT_SCALE_FACTOR=0"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true

# Under a dark scheme from the qt6ct platform theme every text reads, in both modes; switched
# back to light while running, the window takes its designed colours again.
theme=$(mktemp -d)
mkdir -p "$theme/.config/qt6ct"
# qt6ct watches its folder, so a new file is moved in as its own tool saves one.
scheme() {
  printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/%s.conf\ncustom_palette=%s\nstyle=Fusion\n' \
    "$1" "$2" > "$theme/new.conf"
  mv "$theme/new.conf" "$theme/.config/qt6ct/qt6ct.conf"
}
# Each text's area on screen, relative to the window, its frame left out; the result list
# also without its scroll bar.
texts() {
  echo "puzzle $((px - X + 4)) $((py - Y + 4)) $((pw - 8)) $((ph - 8))"
  echo "button $((bx - X + 4)) $((by - Y + 4)) $((bw - 8)) $((bh - 8))"
  echo "credit $((cx - X + 2)) $((cy - Y + 2)) $((cw - 4)) $((ch - 4))"
  echo "heading $((lx - X)) $((ly - Y)) $lw $lh"
  echo "results $((mx - X + 4)) $((my - Y + 4)) $((mw - 30)) $((mh - 8))"
}
expect_readable() {
  shot "$out/$1.png"
  while read -r name ax ay aw ah; do
    ratio=$("$drivers/measure_legibility" "$out/$1.png" "$ax" "$ay" "$aw" "$ah")
    echo "$1: $name $ratio:1"
    awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || fail "$1: the $name reads at only $ratio:1"
  done < <(texts)
}
scheme darker true
start HOME="$theme" XDG_CONFIG_HOME="$theme/.config" QT_QPA_PLATFORMTHEME=qt6ct
expect_readable dark-standard-list
press_button
expect_readable dark-search-results
"$drivers/grab_screen" "$theme/dark.png" "$cx" "$cy" "$cw" "$ch"
scheme darker false
for _ in $(seq 100); do
  "$drivers/grab_screen" "$theme/now.png" "$cx" "$cy" "$cw" "$ch"
  cmp -s "$theme/dark.png" "$theme/now.png" || break
  sleep 0.1
done
cmp -s "$theme/dark.png" "$theme/now.png" && fail "the window did not follow the scheme back to light"
settle
expect_readable light-again-search-results
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
rm -rf "$theme"

# Wherever it is installed, the window opens at its designed size: a long path in the credit
# line gives way rather than widening the window.
nested=$(mktemp -d)/home/someone/projects/github.com/some-org/statepairs/build/run/$(printf 'deeper/%.0s' $(seq 12))bin
mkdir -p "$nested"
cp "$program" "$nested/statepairs"
program_was=$program
program=$nested/statepairs
start
[ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$height" ] ||
  fail "installed under a ${#nested}-character path, the window is ${WIDTH}x$HEIGHT"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
program=$program_was
rm -rf "${nested%%/home/*}"

# SIGTERM ends it at once, without a word.
start
kill -TERM "$pid"
for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "SIGTERM did not end the program"
wait "$pid" 2>/dev/null || true
quiet
echo "passed: both modes shown, three pages opened, closed with exit code 0," \
  "no browser handled with standard error a log, closed or a broken pipe, a zero scale" \
  "factor dropped, every text readable on a dark scheme and back, the designed size under a" \
  "long install path, SIGTERM obeyed"
