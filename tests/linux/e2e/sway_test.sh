#!/usr/bin/env bash
# The window under sway, headless, as a user who makes every window float, and tiled. Where
# the design may not fit the output the window asks to be maximised; sway leaves a floating
# window as it is and centres it, its title bar above it: the window must have taken a size
# that puts its title bar and borders wholly on the output. Tiled, the window takes its tile
# whole. Geometry from sway's own tree (swaymsg -t get_tree). sway will not run as root: as
# root the test runs itself as nobody, with a copy of the program. Screenshots go to OUT.
# usage: sway_test.sh STATEPAIRS OUT
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
program=$1 out=$2
mkdir -p "$out"
if [ "$(id -u)" -eq 0 ]; then
  # The build tree may be out of the user's reach: the program, these scripts and the
  # screenshots' folder go through a folder of its own.
  own=$(mktemp -d)
  cp "$program" "$own/statepairs"
  # Laid out as in the tree, where the script finds its helpers.
  mkdir -p "$own/linux/e2e" "$own/lib"
  cp "$0" "$own/linux/e2e/"
  cp "$(dirname "$0")/../../lib/"{runs_here,wait,program_window}.sh "$own/lib/"
  mkdir "$own/out"
  chmod -R a+rX "$own"
  chown nobody "$own/out"
  setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env \
    env PATH="$PATH" bash "$own/linux/e2e/sway_test.sh" "$own/statepairs" "$own/out"
  status=$?
  cp "$own"/out/*.png "$out/" 2>/dev/null
  rm -rf "$own"
  exit "$status"
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
sway= pid= failures=0
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null
  [ -z "$sway" ] || kill "$sway" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
. "$(dirname "$0")/../../lib/wait.sh"

# The output and the program's window from sway's tree, one line of numbers: the output's
# width and height; the window's title bar and its box with the borders, each X Y WIDTH
# HEIGHT; the size sway gives the client; whether it floats.
read_tree() {
  swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
tree = json.load(sys.stdin)
out = [n for n in tree["nodes"] if n["type"] == "output" and n["name"] != "__i3"][0]
def find(node):
    if node.get("app_id"):
        return node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        found = find(child)
        if found:
            return found
con = find(tree)
if not con:
    sys.exit(1)
d, r, w = con["deco_rect"], con["rect"], con["window_rect"]
# A floating title bar is placed on the workspace; a tiled one within its container.
dy = d["y"] if con["type"] == "floating_con" else r["y"] - d["height"]
print(out["rect"]["width"], out["rect"]["height"], r["x"], dy, d["width"], d["height"],
      r["x"], r["y"], r["width"], r["height"], w["width"], w["height"],
      con["type"] == "floating_con")'
}

# Whether the window's title bar and borders are wholly on the output, its client at the size
# sway gives it; sets WHY.
on_output() {
  local tree
  tree=$(read_tree) || { WHY="no window in sway's tree"; return 1; }
  local ow oh tx ty tw th bx by bw bh gw gh cw ch floating
  read -r ow oh tx ty tw th bx by bw bh gw gh floating <<<"$tree"
  # The size the client last said it has, from its protocol log.
  read -r cw ch < <(sed -n 's/.*set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\)).*/\1 \2/p' \
    "$runtime/client.log" | tail -n 1)
  WHY="output ${ow}x$oh, title bar at $tx,$ty ${tw}x$th, box at $bx,$by ${bw}x$bh, given ${gw}x$gh, client ${cw}x$ch"
  [ "$floating" = "$1" ] || { WHY="floating $floating: $WHY"; return 1; }
  [ "$ty" -ge 0 ] && [ "$tx" -ge 0 ] && [ $((bx + bw)) -le "$ow" ] && [ $((by + bh)) -le "$oh" ] ||
    { WHY="off the output: $WHY"; return 1; }
  [ "${cw:-0}" -eq "$gw" ] && [ "${ch:-0}" -eq "$gh" ] || { WHY="not the size given: $WHY"; return 1; }
  # Tiled, the tile is the output less the title bar.
  if [ "$floating" = False ]; then
    [ "$bw" -eq "$ow" ] && [ $((by + bh)) -eq "$oh" ] || { WHY="not the whole tile: $WHY"; return 1; }
  fi
}

# output mode | scale | floating or tiled
cases=(
  "1024x600|1|floating"
  "1366x768|1.25|floating"
  "1920x1080|2|floating"
  "1366x768|1|tiled"
)
for row in "${cases[@]}"; do
  IFS='|' read -r mode scale layout <<<"$row"
  name="sway $layout on $mode at scale $scale"
  rm -f "$runtime/ready" "$runtime"/sway-ipc.* "$runtime"/wayland-*
  {
    echo "output HEADLESS-1 mode $mode scale $scale"
    [ "$layout" = tiled ] || echo 'for_window [app_id=".*"] floating enable'
    echo "exec touch $runtime/ready"
  } >"$runtime/config"
  sway -c "$runtime/config" >"$runtime/sway.log" 2>&1 &
  sway=$!
  if ! wait_for 10 test -e "$runtime/ready"; then
    fail "$name: sway did not start: $(tail -n 3 "$runtime/sway.log")"
  else
    SWAYSOCK=$(ls "$runtime"/sway-ipc.*.sock)
    WAYLAND_DISPLAY=$(cd "$runtime" && ls wayland-* | grep -v lock | head -n 1)
    export SWAYSOCK WAYLAND_DISPLAY
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" 2>"$runtime/client.log" &
    pid=$!
    floating=$([ "$layout" = floating ] && echo True || echo False)
    if wait_for 10 on_output "$floating"; then
      echo "ok: $name: $WHY"
    else
      fail "$name: $WHY"
    fi
    own_lines=$(grep -v '^\[' "$runtime/client.log")
    [ -z "$own_lines" ] || fail "$name: it wrote: $(head -c 300 <<<"$own_lines")"
    grim "$out/sway-$layout-$mode-scale$scale.png" 2>/dev/null || echo "no screenshot of $name" >&2
    kill "$pid"
    wait "$pid" 2>/dev/null
    pid=
  fi
  kill "$sway"
  wait "$sway" 2>/dev/null
  sway=
done
exit "$failures"
