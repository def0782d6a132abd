#!/usr/bin/env bash
# Drives the real program on a private X server as a person would: real clicks on the button
# and the credit line, then closing the window. Screenshots of both modes go to OUT.
# usage: desktop_test.sh STATEPAIRS GRAB_SCREEN CLOSE_WINDOW OUT
set -euo pipefail

if [ "${1:-}" != --inside ]; then
  mkdir -p "$4"
  exec "$(dirname "$0")/../../scripts/private-desktop" --log "$4/xvfb.log" "$0" --inside "$@"
fi
shift
program=$1 grab=$2 close=$3 out=$4

fail() { echo "FAIL: $*" >&2; exit 1; }

# Any opener the program starts is this stub, which only notes what it was asked to open.
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s/opened.log"\n' "$stubs" > "$stubs/xdg-open"
chmod +x "$stubs/xdg-open"
export PATH="$stubs:$PATH"
: > "$stubs/opened.log"

# Starts the program with the given environment and waits for its window.
start() {
  env "$@" "$program" 2>"$out/stderr.log" &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Find State abbreviaitions' |
    head -n 1)
  [ -n "$window" ] || fail "the window did not appear"
}
quiet() { [ ! -s "$out/stderr.log" ] || fail "it wrote to standard error: $(cat "$out/stderr.log")"; }

start
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window at $X,$Y size ${WIDTH}x$HEIGHT"

# Design pixels (120 per inch) to the window's pixels on this 96 dpi screen.
at() { echo $(( X + $1 * 4 / 5 )) $(( Y + $2 * 4 / 5 )); }
click() { xdotool mousemove $(at "$1" "$2") click 1; sleep 0.3; }
shot() { sleep 0.3; "$grab" "$1"; }
# The heading and the result area, which the button's hover and focus looks leave alone.
results() { "$grab" "$1" $(at 640 8) $(( 440 * 4 / 5 )) $(( 672 * 4 / 5 )); }

shot "$out/standard-list.png"
results "$stubs/standard.png"
click 248 436                       # the middle of the button
shot "$out/search-results.png"
results "$stubs/search.png"
cmp -s "$stubs/standard.png" "$stubs/search.png" && fail "the click changed nothing"
click 248 436
results "$stubs/again.png"
cmp -s "$stubs/standard.png" "$stubs/again.png" || fail "a second click did not restore the list"

for x in 2 542 1082; do              # left end, middle and right end of the credit line
  click "$x" 703
done
opened=$(wc -l < "$stubs/opened.log")
[ "$opened" -eq 3 ] || fail "three clicks on the credit line opened $opened pages"
# The page beside the program, or where EXPECTED_PAGE says it is installed.
page=${EXPECTED_PAGE:-share/doc/statepairs/index.html}
grep -qv "$page\$" "$stubs/opened.log" && fail "unexpected page: $(cat "$stubs/opened.log")"
kill -0 "$pid" || fail "the program ended after opening its page"

"$close" "$window"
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
click 542 703
results "$empty/after.png"
kill -0 "$pid" || fail "the program ended when no browser could be found"
cmp -s "$empty/before.png" "$empty/after.png" || fail "the window changed when no browser was found"
rm -rf "$empty"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true

# SIGTERM ends it at once, without a word.
start
kill -TERM "$pid"
for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "SIGTERM did not end the program"
wait "$pid" 2>/dev/null || true
quiet
echo "passed: both modes shown, three pages opened, closed with exit code 0," \
  "no browser handled, SIGTERM obeyed"
