#!/usr/bin/env bash
# Drives the real program on a private X server as a person or a screen reader would: finds
# the controls by their accessible names, clicks them for real, and waits for each repaint.
# Each scenario starts the program afresh; screenshots and logs go to OUT/SCENARIO.
# usage: desktop_test.sh STATEPAIRS DRIVERS OUT [SCENARIO...]   (all scenarios unless named;
#        DRIVERS: the folder of click_paint and co.)
#        desktop_test.sh --list                                   (the scenarios' names)
set -euo pipefail

. "$(dirname "$0")/../../lib/named_cases.sh" scenario "$@"
if [ "${1:-}" != --inside ]; then
  . "$(dirname "$0")/../../lib/runs_here.sh" "$1"
  mkdir -p "$3"
  log=$3/xvfb.log
  [ $# -ne 4 ] || log=$3/xvfb-$4.log
  exec "$(dirname "$0")/../../lib/private-desktop" --log "$log" "$0" --inside "$@"
fi
shift
program=$1 drivers=$2 screenshots=$3
shift 3
[ $# -gt 0 ] || set -- $(cases)
here=$(dirname "$0")

fail() { echo "FAIL: $*" >&2; exit 1; }

# How long a step may take, in seconds, before it counts as hung.
limit=20
# Lowest contrast ratio that reads (WCAG AA for body text).
min_contrast=4.5

. "$here/../../lib/wait.sh"
. "$here/legibility.sh"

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
# Starts the program with the given environment and waits for its window and its controls.
start() {
  run_program "$@" &
  pid=$!
  window=$(program_window "$limit" "$pid") || true
  [ -n "$window" ] || fail "the window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  read -r bx by bw bh < <(find_control "push button" "Search for embedded abbreviations")
  read -r cx cy cw ch < <(find_control "push button" "*The State Pairs authors*")
  read -r lx ly lw lh < <(find_control label "Standard State name abbreviations")
  read -r px py pw ph < <(find_control text "Puzzle statement")
  read -r mx my mw mh < <(find_control text "Standard State name abbreviations")
  settle
}
# Waits for the program to end, for up to SECONDS; its exit status goes to `status`.
await_exit() {
  timeout "$1" tail -s 0.05 --pid="$pid" -f /dev/null || return 1
  status=0
  wait "$pid" || status=$?
}
# Ends the program as the session does at log-out.
stop() {
  kill -TERM "$pid"
  await_exit "$limit" || fail "SIGTERM did not end the program"
}
# Closes the window as its title bar's button does; the program must end with 0.
close() {
  "$drivers/close_window" "$window"
  await_exit "$limit" || fail "closing the window did not end the program"
  [ "$status" -eq 0 ] || fail "closed, the program exited with $status"
}
quiet() { [ ! -s "$out/stderr.log" ] || fail "it wrote to standard error: $(cat "$out/stderr.log")"; }
running() { kill -0 "$pid" 2>/dev/null; }

# The object's extents on screen, found through the accessibility bus.
find_control() { /usr/bin/python3 "$here/atspi.py" "$pid" find "$@"; }
tree() { /usr/bin/python3 "$here/atspi.py" "$pid" tree; }
expect_in_tree() { grep -qxF -- "$1" "$2" || fail "not in the accessible tree: $1 (see $2)"; }
# A real click at a point on screen, returning once the area X Y W H has been repainted.
click() {
  "$drivers/click_paint" "$window" $(($1 - X)) $(($2 - Y)) $(($3 - X)) $(($4 - Y)) "$5" "$6" 1 \
    >/dev/null || fail "a click at $1,$2 repainted nothing"
}
# Returns once the window has finished what it is painting.
settle() { "$drivers/click_paint" "$window" 0 0 0 0 1 1 0; }
press_button() { click $((bx + bw / 2)) $((by + bh / 2)) "$lx" "$ly" $((mx + mw - lx)) $((my + mh - ly)); }
click_credit() { click "$1" $((cy + ch / 2)) "$cx" "$cy" "$cw" "$ch"; }
# The heading and the result area, which the button's hover and focus looks leave alone.
results() { "$drivers/grab_screen" "$1" "$lx" "$ly" $((mx + mw - lx)) $((my + mh - ly)); }
shot() { "$drivers/grab_screen" "$1" "$X" "$Y" "$WIDTH" "$HEIGHT"; }
expect_designed_size() {
  [ "$WIDTH" -eq "$designed_width" ] && [ "$HEIGHT" -eq "$designed_height" ] ||
    fail "$1 the window is ${WIDTH}x$HEIGHT, designed ${designed_width}x$designed_height"
}
read -r _ _ _ designed_width designed_height < <("$drivers/design_geometry" 96 | grep '^client ')

scenario_opens_at_its_designed_size() {
  start
  echo "window $window at $X,$Y size ${WIDTH}x$HEIGHT"
  expect_designed_size "at 96 dpi"
  stop
}

# The desktop matches the window to its menu entry, and shows the program's icon, which
# arrives just after the first paint.
scenario_matches_its_menu_entry_and_shows_its_icon() {
  start
  has_icon() {
    xprop -id "$window" WM_CLASS _NET_WM_ICON > "$out/xprop-full.txt"
    grep -q '^_NET_WM_ICON(CARDINAL) = ' "$out/xprop-full.txt"
  }
  wait_for "$limit" has_icon || fail "the window has no icon"
  head -n 2 "$out/xprop-full.txt" > "$out/xprop.txt"
  local wm_class
  wm_class=$(sed -n 's/^StartupWMClass=//p' "$here/../../../data/statepairs.desktop.in")
  grep -qx "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" "$out/xprop.txt" ||
    fail "WM_CLASS does not match StartupWMClass=$wm_class: $(head -1 "$out/xprop.txt")"
  stop
}

# A screen reader finds the program's window by its title, and the list by its heading.
scenario_screen_reader_finds_the_window_and_the_list() {
  start
  tree > "$out/atspi-standard.txt"
  expect_in_tree "  frame 'Find State abbreviaitions embedded in state names  '" "$out/atspi-standard.txt"
  # The panel inside it is a panel, not a second frame, and unnamed, as it shows no name.
  expect_in_tree "    panel ''" "$out/atspi-standard.txt"
  expect_in_tree "      text 'Standard State name abbreviations' [labelled-by 'Standard State name abbreviations']" \
    "$out/atspi-standard.txt"
  grep -q "^      label 'Standard State name abbreviations' \[label-for 'Standard State name abbreviations'\]" \
    "$out/atspi-standard.txt" || fail "the heading labels nothing (see $out/atspi-standard.txt)"
  stop
}

# One click shows the search results under their heading, for the eye and the screen reader;
# the next brings the standard list back.
scenario_button_switches_between_the_lists() {
  start
  shot "$out/standard-list.png"
  results "$out/standard.png"
  press_button
  shot "$out/search-results.png"
  results "$out/search.png"
  cmp -s "$out/standard.png" "$out/search.png" && fail "the click changed nothing"
  find_control label "State abbreviations embedded in names" >/dev/null
  tree > "$out/atspi-search.txt"
  expect_in_tree "      text 'State abbreviations embedded in names' [labelled-by 'State abbreviations embedded in names']" \
    "$out/atspi-search.txt"
  press_button
  results "$out/again.png"
  cmp -s "$out/standard.png" "$out/again.png" || fail "a second click did not restore the list"
  stop
}

# Anywhere along the credit line, a click opens the home page once, and the program runs on.
scenario_credit_line_opens_the_home_page() {
  start
  local x
  for x in $((cx + 1)) $((cx + cw / 2)) $((cx + cw - 2)); do # left end, middle, right end
    click_credit "$x"
  done
  three_opened() { [ "$(wc -l < "$stubs/opened.log")" -ge 3 ]; }
  wait_for "$limit" three_opened || true
  local opened
  opened=$(wc -l < "$stubs/opened.log")
  [ "$opened" -eq 3 ] || fail "three clicks on the credit line opened $opened pages"
  # The page beside the program, or where EXPECTED_PAGE says it is installed.
  local page=${EXPECTED_PAGE:-share/doc/statepairs/index.html}
  grep -qv "$page\$" "$stubs/opened.log" && fail "unexpected page: $(cat "$stubs/opened.log")"
  running || fail "the program ended after opening its page"
  stop
}

scenario_closing_the_window_ends_it_with_0() {
  start
  press_button
  close
  quiet
}

# With no browser and no opener anywhere on PATH, the credit line changes nothing.
scenario_credit_line_without_a_browser_changes_nothing() {
  mkdir -p "$scratch/empty"
  start -u BROWSER -u DEFAULT_BROWSER PATH="$scratch/empty"
  results "$out/before.png"
  click_credit $((cx + cw / 2))
  results "$out/after.png"
  running || fail "the program ended when no browser could be found"
  cmp -s "$out/before.png" "$out/after.png" || fail "the window changed when no browser was found"
  stop
}

# With standard error closed, or a pipe nobody reads, the warning of a credit click without an
# opener must neither freeze the window nor end the program; closing it still ends it with 0.
warning_keeps_it_answering() {
  stderr_mode=$1
  mkdir -p "$scratch/empty"
  start -u BROWSER -u DEFAULT_BROWSER PATH="$scratch/empty"
  click_credit $((cx + cw / 2))
  press_button
  find_control label "State abbreviations embedded in names" >/dev/null ||
    fail "standard error $stderr_mode: the window stopped answering"
  close
}
scenario_warning_to_a_closed_stderr_keeps_it_answering() { warning_keeps_it_answering closed; }
scenario_warning_to_a_broken_pipe_keeps_it_answering() {
  exec {broken}> >(exec true)
  wait $! 2>/dev/null || true
  warning_keeps_it_answering broken
}

# A scale factor that would make the window invisible is dropped, with a word why.
scenario_zero_scale_factor_is_dropped() {
  start QT_SCALE_FACTOR=0
  expect_designed_size "with QT_SCALE_FACTOR=0"
  grep -q 'ignoring QT_SCALE_FACTOR="0"' "$out/stderr.log" || fail "no word on QT_SCALE_FACTOR=0"
  stop
}

# A factor the toolkit draws is kept, without a word: at 4 the window is scaled up, then
# fitted to the screen. (Factors below 1 are dropped: see the placement test.)
scenario_scale_factor_4_is_kept() {
  start QT_SCALE_FACTOR=4
  [ "$WIDTH" -gt "$designed_width" ] ||
    fail "with QT_SCALE_FACTOR=4 the window is ${WIDTH}x$HEIGHT, not larger than ${designed_width}x$designed_height"
  if grep -q QT_SCALE_FACTOR "$out/stderr.log"; then fail "a word on QT_SCALE_FACTOR=4: $(cat "$out/stderr.log")"; fi
  stop
}

# Under a dark scheme from the qt6ct platform theme every text reads, in both modes; switched
# back to light while running, the window takes its designed colours again.
scenario_texts_read_on_a_dark_scheme_and_back() {
  local theme=$scratch/theme
  mkdir -p "$theme/.config/qt6ct"
  # qt6ct watches its folder, so a new file is moved in as its own tool saves one.
  scheme() {
    printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/%s.conf\ncustom_palette=%s\nstyle=Fusion\n' \
      "$1" "$2" > "$theme/new.conf"
    mv "$theme/new.conf" "$theme/.config/qt6ct/qt6ct.conf"
  }
  expect_readable() {
    shot "$out/$1.png"
    readable "$1" "$min_contrast"
  }
  credit_changed() {
    "$drivers/grab_screen" "$theme/now.png" "$cx" "$cy" "$cw" "$ch"
    ! cmp -s "$theme/dark.png" "$theme/now.png"
  }
  scheme darker true
  start HOME="$theme" XDG_CONFIG_HOME="$theme/.config" QT_QPA_PLATFORMTHEME=qt6ct
  expect_readable dark-standard-list
  press_button
  expect_readable dark-search-results
  "$drivers/grab_screen" "$theme/dark.png" "$cx" "$cy" "$cw" "$ch"
  scheme darker false
  wait_for "$limit" credit_changed || fail "the window did not follow the scheme back to light"
  settle
  expect_readable light-again-search-results
  stop
}

# Wherever it is installed, the window opens at its designed size: a long path in the credit
# line gives way rather than widening the window.
scenario_designed_size_under_a_long_install_path() {
  local nested
  nested=$scratch/home/someone/projects/github.com/some-org/statepairs/build/run/$(printf 'deeper/%.0s' $(seq 12))bin
  mkdir -p "$nested"
  cp "$program" "$nested/statepairs"
  program=$nested/statepairs
  start
  expect_designed_size "installed under a ${#nested}-character path,"
  stop
}

# Installed under a folder of any name, the credit line names its page as it is, each
# character that would break, reorder or hide in the line escaped, and a click opens that
# very page: a name that is not UTF-8 (decoded as file names are), a right-to-left override,
# a newline.
scenario_credit_line_names_a_folder_of_any_name_and_opens_its_page() {
  local bindir page_from_bindir folder shown installed
  bindir=$(basename "$(dirname "$program")")
  page_from_bindir=../share/doc/statepairs/index.html
  local original=$program
  # As UTF-8 bytes: bash writes a \u escape as it stands where the locale is not UTF-8.
  for folder in $'bad\xff\xfeutf8|bad\xef\xbf\xbd\xef\xbf\xbdutf8' \
    $'rtl\xe2\x80\xaeevil.exe\xe2\x80\xac & 100%|rtl\\u202Eevil.exe\\u202C & 100%' \
    $'new\nline|new\\u000Aline'; do
    shown=${folder#*|}
    folder=${folder%%|*}
    installed=$scratch/install/$folder
    mkdir -p "$installed/$bindir" "$installed/share/doc/statepairs"
    cp "$original" "$installed/$bindir/statepairs"
    cp "$(dirname "$original")/$page_from_bindir" "$installed/share/doc/statepairs/index.html"
    program=$installed/$bindir/statepairs
    : > "$stubs/opened.log"
    start
    tree > "$out/tree.txt"
    # As the reader prints it, backslashes doubled.
    grep -qaF "description='${scratch//\\/\\\\}/install/${shown//\\/\\\\}/share/doc/statepairs/index.html'" \
      "$out/tree.txt" || fail "the line does not name $shown: $(grep -a "authors" "$out/tree.txt")"
    click_credit $((cx + cw / 2))
    opened_one() { [ -s "$stubs/opened.log" ]; }
    wait_for "$limit" opened_one || fail "a click under $shown opened nothing"
    local url
    url=$(head -n 1 "$stubs/opened.log")
    # The address keeps every byte of the folder's name, percent-encoded.
    /usr/bin/python3 -c 'import os, sys, urllib.parse
sys.exit(not os.path.isfile(urllib.parse.unquote_to_bytes(sys.argv[1].removeprefix("file://"))))' \
      "$url" || fail "under $shown it opened $url, which is no file"
    stop
  done
}

# SIGTERM ends it at once, without a word.
scenario_sigterm_ends_it_quietly() {
  start
  stop
  quiet
}

# Any opener the program starts is this stub, which only notes what it was asked to open.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stubs=$scratch/stubs
mkdir -p "$stubs"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s/opened.log"\n' "$stubs" > "$stubs/xdg-open"
chmod +x "$stubs/xdg-open"
export PATH="$stubs:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

check_cases "$@"
for scenario in "$@"; do
  out=$screenshots/$scenario
  rm -rf "$out"
  mkdir -p "$out"
  : > "$stubs/opened.log"
  echo "== $scenario"
  # A subshell each, so that no scenario sees what another one left.
  ("scenario_$scenario")
  echo "passed: $scenario"
done
