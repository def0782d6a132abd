#!/usr/bin/env bash
# A second start while the program runs brings the first copy's window forward and ends
# with 0, leaving one window: the one the installers find and ask to close.
# usage: second_copy_test.sh PROGRAM.EXE
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { "$here/wine-run" --prefix second "$@"; }
. "$here/../lib/start_program.sh"
session=$(run --session) || fail "no Wine session"
eval "$session"
export DISPLAY
pid_file=$(mktemp)
trap 'end_started_program; rm -f "$pid_file"' EXIT
count=$(program_window_count) || fail "no walk of the window tree got through"
[ "$count" -eq 0 ] || fail "a window is up before the test starts"

echo "-- the first copy"
start_program 90 "$program"
first=$window
[ -n "$first" ] || fail "the first copy showed no window"
echo "   window $first"

echo "-- a second start"
status=0
run --timeout 30 "$program" || status=$?
[ "$status" -eq 0 ] || fail "the second start exited with $status"
kill -0 "$runner" 2>/dev/null || fail "the first copy ended"
count=$(program_window_count) || fail "no walk of the window tree got through"
[ "$count" -eq 1 ] || fail "$count windows, not the first copy's alone"
echo "   ended with 0; one window, the first copy's"

close_program
echo "passed: a second start ends with 0 and leaves the first copy's window alone on screen"
