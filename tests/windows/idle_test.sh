#!/usr/bin/env bash
# A window nobody touches does no work: once the program has started and painted, it
# repaints at most twice in 3 s, counted from the X server's side (count_repaints).
# usage: idle_test.sh PROGRAM.EXE STYLE...   (each style the window is tried in)
set -euo pipefail
program=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib/program_window.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
build=$(dirname "$program")
counter=$build/count_repaints
# Built for this machine, as the Linux drivers are: the Windows build makes Windows programs.
if [ ! "$counter" -nt "$here/count_repaints.cpp" ]; then
  c++ -O1 -o "$counter" "$here/count_repaints.cpp" -lX11 -lXdamage
fi
session=$("$here/wine-run" --prefix idle --session) || fail "no Wine session"
eval "$session"
export DISPLAY
pid_file=$(mktemp) report=$(mktemp)
trap 'rm -f "$pid_file" "$report"' EXIT
for style in "$@"; do
  echo "-- the window in the $style style, left alone for 3 s"
  "$here/wine-run" --prefix idle --timeout 60 --pid-file "$pid_file" "$program" -style "$style" \
    >/dev/null 2>&1 &
  runner=$!
  for _ in $(seq 100); do [ -s "$pid_file" ] && break; sleep 0.1; done
  window=$(program_window 30 "$(cat "$pid_file")") || true
  [ -n "$window" ] || fail "no window in the $style style"
  "$counter" "$window" 3 >"$report"
  "$here/wine-run" --prefix idle --timeout 30 taskkill /im statepairs.exe >/dev/null
  wait "$runner" || fail "the program exited with $? when closed"
  tail -n 1 "$report" | sed 's/^/   /'
  count=$(tail -n 1 "$report" | cut -d' ' -f1)
  [ "$count" -le 2 ] || fail "$count repaints in 3 s in the $style style: $(head -n 3 "$report")"
done
echo "passed: at most 2 repaints in 3 s of a window left alone, in each style"
