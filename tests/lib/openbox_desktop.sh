# Sourced by the desktop tests: a private X server of a given size and resolution, with the
# openbox window manager and a 40 pixel panel along the top, as on a laptop's desktop.
# open_desktop WIDTHxHEIGHT DPI DRIVERS LOG sets DISPLAY and WORKAREA ("X Y WIDTH HEIGHT", the
# screen less the panel); close_desktop ends it all. Tests of other desktops build theirs
# from open_x_server and start_openbox. Sourcing it also gives the test a work
# folder ($work, removed at the end with the desktop and the program $pid), a runtime folder,
# and fail(), which counts the failures it reports in $failures.

. "$(dirname "${BASH_SOURCE[0]}")/wait.sh"
. "$(dirname "${BASH_SOURCE[0]}")/window_measures.sh"

work=$(mktemp -d)
desktop_home=$work/home
trap 'kill "${pid:-}" 2>/dev/null; close_desktop; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

desktop_pids=()

# open_x_server WIDTHxHEIGHT DPI LOG: the X server alone, DISPLAY set to it, with a home of its
# own for the window manager that follows.
open_x_server() {
  local size=$1 dpi=$2 log=$3 number fd
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "${size}x24" -nolisten tcp -noreset >"$log" 2>&1 &
  desktop_pids=($!)
  read -r -t 20 -u "$fd" number || { echo "Xvfb did not start: $(cat "$log")" >&2; return 1; }
  exec {fd}<&-
  export DISPLAY=:$number
  # Where the toolkit and the window manager read the desktop's resolution.
  echo "Xft.dpi: $dpi" | xrdb -merge
  # Its own home, so that no user configuration changes the frame or the placement.
  mkdir -p "$desktop_home"
  # A window manager runs its start-up command once it manages windows; a panel mapped
  # before then would be missed.
  rm -f "$desktop_home/ready"
}

# start_openbox LOG: openbox on that server, once it manages windows.
start_openbox() {
  HOME=$desktop_home openbox --sm-disable --startup "touch $desktop_home/ready" >>"$1" 2>&1 &
  desktop_pids+=($!)
  wait_for 10 test -e "$desktop_home/ready" || { echo "openbox did not start: $(cat "$1")" >&2; return 1; }
}

open_desktop() {
  local size=$1 dpi=$2 drivers=$3 log=$4
  open_x_server "$size" "$dpi" "$log" || return 1
  start_openbox "$log" || return 1
  "$drivers/top_panel" 40 &
  desktop_pids+=($!)
  wait_for 10 root_has _NET_WORKAREA "= 0, 40, ${size%x*}, $((${size#*x} - 40))," ||
    { echo "the panel's strip was not left out: $(xprop -root _NET_WORKAREA)" >&2; return 1; }
  WORKAREA=$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
}

close_desktop() {
  local k
  for ((k = ${#desktop_pids[@]} - 1; k >= 0; k--)); do
    kill "${desktop_pids[k]}" 2>/dev/null
    wait "${desktop_pids[k]}" 2>/dev/null
  done
  desktop_pids=()
}

root_has() { xprop -root "$1" 2>/dev/null | grep -qF -- "$2"; }

# start_and_place NAME [VAR=VALUE...]: starts $program with the settings given and the
# accessibility bridge on, its standard error in $work/stderr, and waits until its window
# ($window) is placed well (placed_well); where it is not, fails, naming NAME, and returns 1.
start_and_place() {
  local name=$1
  shift
  env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@" "$program" 2>"$work/stderr" &
  pid=$!
  window=$(program_window 20 "$pid")
  if [ -z "$window" ]; then
    fail "$name: no window within 20 s: $(head -c 300 "$work/stderr")"
    return 1
  fi
  wait_for 10 placed_well || { fail "$name: $WHY"; return 1; }
}
# puzzle_unscrolled NAME: the puzzle shows no scroll bar; fails, naming NAME, where it does.
puzzle_unscrolled() {
  local bars
  bars=$(/usr/bin/python3 "$(dirname "$0")/atspi.py" "$pid" showing text "Puzzle statement" \
    "scroll bar")
  [ "$bars" = 0 ] || fail "$1: the puzzle shows ${bars:-an unknown number of} scroll bars"
}
