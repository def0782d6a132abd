#!/usr/bin/env bash
# The page as a blind person meets it: Orca reads the web edition in Chromium on a private X
# server, driven by keys alone, and each check waits for the words Orca speaks. The page comes
# from a private 127.0.0.1 port. What Orca said goes to OUT/said.log, its debug log and the
# browser's output to OUT/session and OUT/chromium.log. Every check is made, each failure told.
# usage: orca_test.sh SITE OUT   (SITE holds the home page and web/, as the build lays them out)
set -euo pipefail
e2e=$(cd "$(dirname "$0")/../linux/e2e" && pwd)
if [ "${1:-}" != --inside ]; then
  mkdir -p "$2"
  # Speech-dispatcher's socket and the accessibility bus's go in a runtime folder of its own.
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  status=0
  XDG_RUNTIME_DIR=$runtime "$e2e/../../lib/private-desktop" --log "$2/xvfb.log" \
    "$0" --inside "$@" || status=$?
  exit "$status"
fi
site=$(realpath "$2") out=$(realpath "$3")
. "$e2e/../../lib/wait.sh"
. "$e2e/orca_session.sh"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# How long Orca may take to say something, in seconds, before it counts as never said.
limit=15
# said_in_order FIRST THEN: whether Orca has said FIRST and, after it, THEN since the last key.
said_in_order() { [[ "$(said_since_mark)" == *"$1"*"$2"* ]]; }

rm -rf "$out/session" "$out/profile"
trap 'kill ${browser:-} ${server:-} 2>/dev/null || true; wait ${browser:-} 2>/dev/null || true
  close_orca_session; cp "$out/session/said.log" "$out/said.log" 2>/dev/null || true' EXIT
# Orca reads a page through as it loads, moving its reading point as it goes; with this voice
# it stops at random, the point left in the puzzle. The page is read from the focus instead.
open_orca_session "$out/session" sayAllOnLoad=False

python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$out/http.log" 2>&1 &
server=$!
wait_for 10 grep -q ' port [0-9]' "$out/http.log" ||
  { fail "the server did not start: $(cat "$out/http.log")"; exit 1; }
port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$out/http.log")

# A fresh profile, and nothing the browser would fetch or sync on its own. Nor the desktop's
# notification server, which the session bus would start to outlive it (KDE's waits a minute
# for its desktop), holding the test's output open.
flags=(--force-renderer-accessibility "--user-data-dir=$out/profile" --no-first-run
  --disable-background-networking --disable-component-update --disable-sync
  --disable-default-apps --mute-audio --disable-gpu --force-device-scale-factor=1 --lang=en-US
  --window-size=868,572 --disable-features=NativeNotifications)
# Chromium's sandbox refuses to start as root; anyone else keeps it.
[ "$(id -u)" -ne 0 ] || flags+=(--no-sandbox)
mark_said
chromium "${flags[@]}" "http://127.0.0.1:$port/web/index.html" >"$out/chromium.log" 2>&1 &
browser=$!

# On load Orca says the page's title, then the button and its label, where it starts reading
# (the press below finds the focus there).
hear "Finished loading Find State abbreviaitions embedded in state names"
hear "Search for embedded abbreviations push button"

hear_press_and_back

# Into the results past the puzzle: their first line is heard before the second, Down's.
key Tab
hear "Puzzle statement entry"
key Tab
hear "List with 50 items"
said_in_order "Standard State name abbreviations" "List with 50 items" ||
  fail "Orca did not name the list: $(said_since_mark)"
# Heard together with what the Tab said.
xdotool key Down
hear "Alaska=AK"
! has_said "Alaska=AK" || said_in_order "Alabama=AL" "Alaska=AK" ||
  fail "Orca skipped the first line, \"Alabama=AL\": $(said_since_mark)"

[ "$failures" -eq 0 ] || { echo "$failures checks failed" >&2; exit 1; }
echo "passed"
