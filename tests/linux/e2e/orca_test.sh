#!/usr/bin/env bash
# The program as a blind person meets it: Orca, the screen reader, reads the real program on a
# private X server, driven by keys alone, and each check waits for the words Orca speaks.
# Each scenario starts the session and the program afresh; what Orca said (said.log), its
# debug log and the program's standard error go to OUT/SCENARIO.
# usage: orca_test.sh STATEPAIRS OUT [SCENARIO...]   (all scenarios unless named)
#        orca_test.sh --list                          (the scenarios' names)
set -euo pipefail

. "$(dirname "$0")/../../lib/named_cases.sh" scenario "$@"
if [ "${1:-}" != --inside ]; then
  . "$(dirname "$0")/../../lib/runs_here.sh" "$1"
  mkdir -p "$2"
  # Speech-dispatcher's socket and the accessibility bus's go in the runtime folder: one of
  # its own, beside the other tests' sessions.
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  status=0
  XDG_RUNTIME_DIR=$runtime "$(dirname "$0")/../../lib/private-desktop" \
    --log "$2/xvfb${3:+-$3}.log" "$0" --inside "$@" || status=$?
  exit "$status"
fi
shift
program=$(realpath "$1") results=$(realpath "$2")
shift 2
[ $# -gt 0 ] || set -- $(cases)
here=$(dirname "$0")
. "$here/../../lib/wait.sh"
. "$here/orca_session.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
# How long Orca may take to say something, in seconds, before it counts as never said: a
# machine busy with the other desktop tests has been seen to take more than 15.
limit=30

# Starts the program and waits until Orca has read its window and the focused button.
start() {
  mark_said
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$out/stderr.log" &
  pid=$!
  hear "Find State abbreviaitions embedded in state names"
  hear "Search for embedded abbreviations push button"
}
stop() {
  kill -TERM "$pid"
  wait "$pid" || true
}
# unheard WORDS: Orca has not said WORDS, as whole words, since the last key (checked after
# what it did say).
unheard() {
  if has_said "$1" -w; then fail "Orca said \"$1\": $(said_since_mark)"; fi
}
# holding MODIFIER KEY: KEY with MODIFIER held down, until `letting_go MODIFIER`. Orca takes a
# key for what the modifiers are as it presents the key's result, not as it was pressed: one
# let go at once reads as the key alone.
holding() {
  mark_said
  xdotool keydown "$1" key "$2"
}
letting_go() { xdotool keyup "$1"; }
# The toolkit warns when the text boxes are asked for places past their text.
in_range() {
  if grep -q 'QTextCursor::setPosition' "$out/stderr.log"; then
    fail "the text boxes were asked past their text: $(grep -m 3 'QTextCursor' "$out/stderr.log")"
  fi
}

# Control by control with Tab and the arrows, around to the button again: each says what it
# is and what it shows, nothing that is not on screen, the credit line what it shows.
scenario_walk() {
  start
  unheard "Puzzle and results"
  key Tab
  hear "Puzzle statement text"
  hear "A surprising number of U.S."
  key Tab
  hear "Standard State name abbreviations text"
  hear "Alabama=AL"
  key Down
  hear "Alaska=AK"
  holding ctrl End
  hear "Wyoming=WY"
  letting_go ctrl
  key Tab
  hear "The State Pairs authors"
  hear "Home page: $(dirname "$(dirname "$program")")/share/doc/statepairs/index.html"
  key Tab
  hear "Search for embedded abbreviations push button"
  unheard "Puzzle and results"
  in_range
  stop
}

# Space and Return on the button say the new heading and what the button does now.
scenario_press_and_back() {
  start
  hear_press_and_back
  stop
}

# Without the page beside it, Return on the credit line says the page is missing.
scenario_missing_page() {
  mkdir -p "$out/alone/bin"
  cp "$program" "$out/alone/bin/statepairs"
  program=$out/alone/bin/statepairs
  start
  key Tab Tab Tab
  hear "The State Pairs authors"
  key Return
  hear "The home page is missing: $out/alone/share/doc/statepairs/index.html"
  stop
}

# Backspace in the puzzle says the character it deleted.
scenario_backspace() {
  start
  key Tab
  hear "A surprising number of U.S."
  holding ctrl End
  hear "for each state"
  letting_go ctrl
  key BackSpace
  hear "dot"
  unheard "space"
  in_range
  stop
}

# Flat review reads the results line by line, each line as the window shows it.
scenario_flat_review() {
  start
  key Tab Tab
  hear "Alabama=AL"
  key Down
  hear "Alaska=AK"
  key KP_Up
  hear "Alaska=AK"
  unheard "Alabama=AL"
  key Down
  hear "Arizona=AZ"
  key KP_Up
  hear "Arizona=AZ"
  unheard "Alaska=AK"
  in_range
  stop
}

check_cases "$@"
for scenario in "$@"; do
  out=$results/$scenario
  rm -rf "$out"
  mkdir -p "$out"
  echo "== $scenario"
  status=0
  (
    trap 'kill "${pid:-}" 2>/dev/null || true; close_orca_session' EXIT
    open_orca_session "$out/session"
    "scenario_$scenario"
  ) || status=$?
  cp "$out/session/said.log" "$out/said.log" 2>/dev/null || true
  [ "$status" -eq 0 ] || exit "$status"
  echo "passed: $scenario"
done
