#!/usr/bin/env bash
# Under weston with its desktop shell, whose panel along the top Wayland tells clients nothing
# of: where the design may not fit beside such a panel, the window asks to be maximised and
# takes the size the compositor gives, the panel left out, its layout fitted to that size. The
# client's protocol log (WAYLAND_DEBUG) shows what it asked and was given. Screenshots of the
# output go to OUT.
# usage: wayland_panel_test.sh STATEPAIRS OUT
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
program=$1 out=$2
mkdir -p "$out"
runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
unset DISPLAY
weston= pid= failures=0 BUFFER=
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null
  [ -z "$weston" ] || kill "$weston" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
. "$(dirname "$0")/../../lib/wait.sh"

# The size the compositor last gave the window, "WIDTH HEIGHT", once it gave one.
configured() {
  sed -n 's/.*xdg_toplevel@[0-9]*\.configure(\([1-9][0-9]*\), \([1-9][0-9]*\),.*/\1 \2/p' \
    "$runtime/client.log" | tail -n 1
}
# Whether the window has committed a buffer of the size it was given, at SCALE; sets BUFFER.
# Scaled by a fraction, the toolkit rounds its own pixels up to whole buffer pixels: the buffer
# may be one larger, past the edge of the window's geometry.
drawn_at() {
  local width height buffer_w buffer_h
  read -r width height <<<"$(configured)"
  [ -n "$width" ] || return 1
  read -r buffer_w buffer_h < <(sed -n 's/.*create_buffer(new id wl_buffer@[0-9]*, 0, \([0-9]*\), \([0-9]*\),.*/\1 \2/p' \
    "$runtime/client.log" | tail -n 1)
  [ -n "$buffer_w" ] || return 1
  BUFFER="${buffer_w}x$buffer_h"
  [ $((buffer_w - width * $1)) -ge 0 ] && [ $((buffer_w - width * $1)) -le 1 ] &&
    [ $((buffer_h - height * $1)) -ge 0 ] && [ $((buffer_h - height * $1)) -le 1 ]
}

# the output in the compositor's pixels | its scale | environment
cases=(
  "1024x600|1|"
  "1024x600|2|"
  "1366x768|1|QT_SCALE_FACTOR=1.75"
)
for row in "${cases[@]}"; do
  IFS='|' read -r size scale setting <<<"$row"
  output_w=${size%x*} output_h=${size#*x}
  name="$((output_w * scale))x$((output_h * scale)) at scale $scale${setting:+ with $setting}"
  # A renderer and the screenshot interface, so that the output can be seen; the server's
  # protocol log tells when the shell's panel is up.
  WAYLAND_DEBUG=server weston --backend=headless-backend.so --use-pixman --debug --socket=wayland-panel \
    --width="$output_w" --height="$output_h" --scale="$scale" --idle-time=0 \
    >"$runtime/weston.log" 2>&1 &
  weston=$!
  wait_for 10 test -S "$runtime/wayland-panel" || { fail "$name: weston did not start"; continue; }
  # The panel is a client of the shell's own, which says when it has drawn it.
  wait_for 10 grep -q 'desktop_ready()' "$runtime/weston.log" ||
    { fail "$name: no panel: $(grep -v '^\[.*@' "$runtime/weston.log" | tail -n 5)"; }
  env WAYLAND_DISPLAY=wayland-panel QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    QT_WAYLAND_DISABLE_WINDOWDECORATION=1 ${setting:+"$setting"} "$program" 2>"$runtime/client.log" &
  pid=$!
  if ! wait_for 20 drawn_at "$scale"; then
    fail "$name: no window of the size given: given $(configured), buffer ${BUFFER:-none}"
  else
    read -r width height <<<"$(configured)"
    grep -q 'set_maximized()' "$runtime/client.log" || fail "$name: it did not ask to be maximised"
    # The compositor left the panel out: less than the output's height.
    [ "$width" -le "$output_w" ] && [ "$height" -lt "$output_h" ] ||
      fail "$name: given ${width}x$height, the whole output ${output_w}x$output_h or more"
    last=$(grep 'set_window_geometry' "$runtime/client.log" | tail -n 1)
    case $last in
      *"set_window_geometry(0, 0, $width, $height)"*) echo "ok: $name: given ${width}x$height beside the panel, window geometry the same, buffer $BUFFER" ;;
      *) fail "$name: given ${width}x$height, window geometry: $last" ;;
    esac
  fi
  own=$(grep -v '^\[' "$runtime/client.log")
  [ -z "$own" ] || fail "$name: it wrote: $(head -c 300 <<<"$own")"
  rm -f "$runtime"/wayland-screenshot-*.png
  (cd "$runtime" && WAYLAND_DISPLAY=wayland-panel timeout 10 weston-screenshooter) &&
    mv "$runtime"/wayland-screenshot-*.png "$out/wayland-panel-$((output_w * scale))x$((output_h * scale))-scale$scale${setting:+-${setting//[^A-Za-z0-9.=-]/}}.png" ||
    echo "no screenshot of $name" >&2
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=
  kill "$weston"
  wait "$weston" 2>/dev/null
  weston=
done
exit "$failures"
