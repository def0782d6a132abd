# shellcheck shell=bash
# Sourced by the tests on the desktops themselves, before they start their desktop: a home,
# settings and runtime folder of the test's own under $session, for the test to remove at the
# end. in_session COMMAND... runs COMMAND with them as its home and XDG folders; end_session
# ends what is still running in them and removes them.
. "$(dirname "${BASH_SOURCE[0]}")/../../lib/wait.sh"
session=$(mktemp -d)
mkdir -p "$session/home" "$session/config" "$session/runtime"
chmod 700 "$session/runtime"
in_session() {
  HOME=$session/home XDG_CONFIG_HOME=$session/config XDG_RUNTIME_DIR=$session/runtime \
    XDG_CACHE_HOME=$session/home/.cache XDG_DATA_HOME=$session/home/.local/share "$@"
}
# A desktop's daemons, started for it over the bus, leave their parent and run on when the
# bus and the X server are gone: every process started with the session's runtime folder is
# ended, whatever started it, and the ones that ignore SIGTERM are killed.
session_processes() {
  grep -lzx "XDG_RUNTIME_DIR=$session/runtime" /proc/[0-9]*/environ 2>/dev/null |
    cut -d/ -f3 || true
}
session_ended() { [ -z "$(session_processes)" ]; }
end_session() {
  local left signal
  for signal in TERM KILL; do
    left=$(session_processes)
    [ -n "$left" ] || break
    # shellcheck disable=SC2086
    kill -"$signal" $left 2>/dev/null || true
    wait_for 5 session_ended || true
  done
  rm -rf "$session"
}
