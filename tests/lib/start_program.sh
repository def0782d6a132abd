# Sourced by the Windows tests. start_program LIMIT PROGRAM starts PROGRAM through the test's
# own run() (its wine-run with its prefix), ended after LIMIT seconds, and waits up to 30 s
# for its window. It writes the program's process id to the file $pid_file, and sets runner
# (the process running it) and window (its X window; empty when none showed).
. "$(dirname "${BASH_SOURCE[0]}")/program_window.sh"

start_program() {
  run --timeout "$1" --pid-file "$pid_file" "$2" >/dev/null 2>&1 &
  runner=$!
  for _ in $(seq 100); do [ -s "$pid_file" ] && break; sleep 0.1; done
  window=$(program_window 30 "$(cat "$pid_file")") || true
}

# end_started_program: ends a copy start_program left running, as a failed test leaves it, so
# that the next run starts with no window up.
end_started_program() {
  if [ -n "${runner:-}" ] && kill -0 "$runner" 2>/dev/null; then
    run --timeout 30 taskkill /f /im statepairs.exe >/dev/null 2>&1 || true
    wait "$runner" 2>/dev/null || true
  fi
}

# close_program: closes the copy start_program started as Windows closes a program's windows
# when asked to, a WM_CLOSE to each, and fails unless it then ends with 0.
close_program() {
  local status=0
  run --timeout 30 taskkill /im statepairs.exe >/dev/null
  wait "$runner" || status=$?
  [ "$status" -eq 0 ] || fail "the program exited with $status when closed"
}
