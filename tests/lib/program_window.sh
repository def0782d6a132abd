# Sourced by the desktop tests. Finding a window walks the X server's whole window tree, and
# a window that closes during the walk (a tooltip, one of Wine's own) makes xdotool end with
# BadWindow; such a search is tried again rather than taken for "no window".

# program_window SECONDS PID: prints the program's visible window, once PID shows it, waiting
# at most SECONDS; fails when none showed.
program_window() {
  local deadline=$((SECONDS + $1)) found
  while :; do
    found=$(xdotool search --onlyvisible --pid "$2" --name '^Find State' 2>/dev/null |
      head -n 1) || true
    [ -z "$found" ] || { echo "$found"; return 0; }
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# program_window_count: how many of the program's windows are visible, from any process;
# fails when no walk of the tree got through in 10 s.
program_window_count() {
  local deadline=$((SECONDS + 10)) found errors
  errors=$(mktemp)
  until found=$(xdotool search --onlyvisible --name '^Find State' 2>"$errors") ||
    ! grep -q '^X Error' "$errors"; do
    [ "$SECONDS" -lt "$deadline" ] || { rm -f "$errors"; return 1; }
    sleep 0.05
  done
  rm -f "$errors"
  grep -c . <<<"$found" || true
}
