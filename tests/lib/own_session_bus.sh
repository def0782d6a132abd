# Sourced first by a desktop test that reads the window as a screen reader does: runs the test
# again inside a session bus of its own, for the accessibility bus, and with a runtime folder
# of its own before it, since without one that bus takes a fixed socket in the home folder
# that another test's accessibility bus would take over. The desktop portal does not start
# there, as with private-desktop.
# usage: . own_session_bus.sh "$0" "$@"
if [ -z "${STATEPAIRS_OWN_SESSION_BUS:-}" ]; then
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime STATEPAIRS_OWN_SESSION_BUS=1 dbus-run-session \
    --config-file="$(dirname "${BASH_SOURCE[0]}")/session-bus/no-portal.conf" -- "$@"
  status=$?
  rm -rf "$runtime"
  exit "$status"
fi
unset STATEPAIRS_OWN_SESSION_BUS
