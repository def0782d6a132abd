# Sourced by the desktop tests. wait_for SECONDS COMMAND...: runs COMMAND until it succeeds,
# at most for SECONDS; a readiness wait, not a fixed sleep.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

. "$(dirname "${BASH_SOURCE[0]}")/program_window.sh"
