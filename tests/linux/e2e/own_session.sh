# shellcheck shell=bash
# Sourced by the tests on the desktops themselves, before they start their desktop: a home,
# settings and runtime folder of the test's own under $session, for the test to remove at the
# end. in_session COMMAND... runs COMMAND with them as its home and XDG folders.
session=$(mktemp -d)
mkdir -p "$session/home" "$session/config" "$session/runtime"
chmod 700 "$session/runtime"
in_session() {
  HOME=$session/home XDG_CONFIG_HOME=$session/config XDG_RUNTIME_DIR=$session/runtime \
    XDG_CACHE_HOME=$session/home/.cache XDG_DATA_HOME=$session/home/.local/share "$@"
}
