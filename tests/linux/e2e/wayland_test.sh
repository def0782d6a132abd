#!/usr/bin/env bash
# Runs the program natively under a Wayland compositor (weston's headless back end), at output
# scale 1 and 2: the window must carry the desktop entry's id as its app id and have its
# designed size; SIGTERM and a compositor that goes away must end it without a core dump.
# The client's protocol log (WAYLAND_DEBUG) shows what it asked the compositor for.
# usage: wayland_test.sh STATEPAIRS DRIVERS APP_ID
set -euo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
program=$1 drivers=$2 app_id=$3
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
weston=
cleanup() {
  [ -z "$weston" ] || kill "$weston" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

start_weston() {
  # An output of 1920 by 1080 of the window's own pixels at every scale: the window fits.
  weston --backend=headless-backend.so --socket=wayland-test --width=$((1920 * $1)) --height=$((1080 * $1)) \
    --scale="$1" --idle-time=0 >"$runtime/weston.log" 2>&1 &
  weston=$!
  for _ in $(seq 200); do [ -S "$runtime/wayland-test" ] && return; sleep 0.05; done
  fail "weston did not start: $(cat "$runtime/weston.log")"
}
stop_weston() { kill "$weston"; wait "$weston" 2>/dev/null || true; weston=; }

# Starts the program and waits for its first buffer, which it sends once the window is shown.
start_program() {
  WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    QT_WAYLAND_DISABLE_WINDOWDECORATION=1 "$program" 2>"$runtime/client.log" &
  pid=$!
  for _ in $(seq 400); do
    grep -q 'create_buffer' "$runtime/client.log" && return
    kill -0 "$pid" 2>/dev/null || fail "it ended: $(grep -v '^\[' "$runtime/client.log")"
    sleep 0.05
  done
  fail "no window within 20 s"
}
# What the program itself wrote, without the protocol log.
own_lines() { grep -v '^\[' "$runtime/client.log" || true; }
# Sets status to how the program ended; a crash or core dump fails the test.
ended_without_core() {
  status=0
  timeout 10 tail --pid="$pid" -f /dev/null || fail "$1 did not end it"
  wait "$pid" || status=$?
  case $status in
    0 | 1 | 143) ;;
    *) fail "$1 ended it with $status" ;;
  esac
}

read -r _ _ _ width height < <("$drivers/design_geometry" 96 | grep '^client ')
for scale in 1 2; do
  start_weston "$scale"
  start_program
  grep -qF "set_app_id(\"$app_id\")" "$runtime/client.log" || fail "app id is not $app_id"
  grep -qF "set_window_geometry(0, 0, $width, $height)" "$runtime/client.log" ||
    fail "scale $scale: window geometry is not ${width}x$height: $(grep -m1 set_window_geometry "$runtime/client.log")"
  buffer="create_buffer(new id wl_buffer@[0-9]*, 0, $((width * scale)), $((height * scale)),"
  grep -q "$buffer" "$runtime/client.log" ||
    fail "scale $scale: the first buffer is not $((width * scale))x$((height * scale)): $(grep -m1 create_buffer "$runtime/client.log")"
  echo "ok: scale $scale: app id $app_id, window ${width}x$height, buffer $((width * scale))x$((height * scale))"
  kill -TERM "$pid"
  ended_without_core SIGTERM
  echo "ok: scale $scale: SIGTERM ended it with status $status"
  [ -z "$(own_lines)" ] || fail "it wrote: $(own_lines)"

  start_program
  stop_weston
  ended_without_core "the compositor going away"
  [ "$status" -eq 1 ] && [ "$(own_lines | wc -l)" -eq 1 ] ||
    fail "with the compositor gone: status $status, it wrote: $(own_lines)"
  echo "ok: scale $scale: compositor gone: exit 1, $(own_lines)"
done

# No compositor behind WAYLAND_DISPLAY and no X display: one line and exit 1.
for session in "" wayland; do
  status=0
  env XDG_SESSION_TYPE="$session" WAYLAND_DISPLAY=wayland-gone "$program" \
    2>"$runtime/err" || status=$?
  [ "$status" -eq 1 ] && [ "$(wc -l <"$runtime/err")" -eq 1 ] ||
    fail "WAYLAND_DISPLAY without a compositor (session '$session'): status $status: $(cat "$runtime/err")"
  echo "ok: no compositor, XDG_SESSION_TYPE='$session': $(cat "$runtime/err")"
done
echo "passed"
