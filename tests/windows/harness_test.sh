#!/usr/bin/env bash
# wine-run's promises: a program's status and both its output streams come back, and a
# program that never ends is stopped at the time limit with status 124.
# usage: harness_test.sh HARNESS_PROBE.EXE
set -euo pipefail
probe=$1
wine_run=$(dirname "$0")/wine-run
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

status=0
"$wine_run" "$probe" exit 3 >"$out/stdout" 2>"$out/stderr" || status=$?
[ "$status" -eq 3 ] || fail "exit 3 came back as $status"
# Windows ends its text lines in CR LF.
tr -d '\r' <"$out/stdout" | grep -qx 'to standard output' || fail "standard output lost: $(cat "$out/stdout")"
tr -d '\r' <"$out/stderr" | grep -qx 'to standard error' || fail "standard error lost: $(cat "$out/stderr")"

status=0
started=$SECONDS
"$wine_run" --timeout 5 "$probe" box >"$out/stdout" 2>"$out/stderr" || status=$?
[ "$status" -eq 124 ] || fail "a program stuck in a message box ended with $status"
[ $((SECONDS - started)) -lt 30 ] || fail "the time limit was not kept"
grep -q 'did not end within 5 s' "$out/stderr" || fail "no word on the time limit"
echo "passed: status and both streams passed on; a modal message box stopped at the limit"
