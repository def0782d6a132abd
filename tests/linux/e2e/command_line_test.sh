#!/usr/bin/env bash
# --help and --version answer on standard output and exit 0, with no display at all, or exit 1
# when that output cannot be written; any other argument is ignored, so the program goes on
# to look for a display.
# usage: command_line_test.sh STATEPAIRS VERSION
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
program=$1 version=$2
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"; }

# arguments | what standard output must hold
cases=(
  "--help|--version"
  "-h|Displays help on commandline options."
  "/?|Usage: "
  "--version|statepairs $version"
  "-v|statepairs $version"
  "--unknown --version|statepairs $version"
  "-platform nope --help|Usage: "
  "-help|Usage: "
  "-title x -help|Usage: "
)
for row in "${cases[@]}"; do
  IFS='|' read -r args expected <<<"$row"
  read -r -a words <<<"$args"
  run "${words[@]}"
  status=$?
  if [ "$status" -ne 0 ] || [ -s "$err" ] || ! grep -qF -- "$expected" "$out"; then
    fail "$args: exit $status, output: $(head -c 300 "$out"), errors: $(head -c 300 "$err")"
  else
    echo "ok: $args: $(head -n 1 "$out")"
  fi
done

# Output that cannot be written (a full disk) is an error, not a success.
for option in --help --version; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$option" >/dev/full 2>"$err"
  status=$?
  if [ "$status" -eq 1 ] && grep -q 'No space left on device' "$err" && [ "$(wc -l <"$err")" -eq 1 ]; then
    echo "ok: $option to a full disk: exit 1: $(cat "$err")"
  else
    fail "$option to a full disk: exit $status, errors: $(head -c 300 "$err")"
  fi
done

# Other arguments are ignored, --help-all among them, and so is the value of one of the
# toolkit's options that looks like help: the program goes on to its display and reports
# that it has none.
for args in "--no-such-option --help-all extra" "-title -help" "--display --version" \
  "-name -h -style -v"; do
  read -r -a words <<<"$args"
  run "${words[@]}"
  status=$?
  if [ "$status" -eq 1 ] && grep -qE 'cannot connect to (an|the) X display' "$err" && [ ! -s "$out" ]; then
    echo "ok: $args ignored: $(cat "$err")"
  else
    fail "$args: exit $status: $(cat "$err")"
  fi
done
exit "$failures"
