#!/usr/bin/env bash
# Without a display the program says so in one line and exits with code 1, not a core dump.
# usage: no_display_test.sh STATEPAIRS
set -uo pipefail
program=$1
failures=0

check() {
  local what=$1
  shift
  local err status lines
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s\n' "$err" | grep -c .)
  if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ]; then
    echo "ok: $what: $err"
  else
    echo "FAIL: $what: exit code $status, $lines lines on standard error:" >&2
    printf '%s\n' "$err" >&2
    failures=$((failures + 1))
  fi
}

check "no DISPLAY"
check "DISPLAY names no server" DISPLAY=:473
exit "$failures"
