#!/usr/bin/env bash
# Every way of failing to reach a display ends with exit code 1 and one line on standard
# error that names what failed, shown safely, and never with a core dump.
# usage: start_failure_test.sh STATEPAIRS
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A display number no server ever had here, and one whose server was just killed. Both lie
# far above the numbers that servers picking the lowest free one (-displayfd) take, so that
# another test's server cannot bring either to life meanwhile.
unused() {
  local number
  for number in $(seq "$1" "$2"); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || { echo "$number"; return; }
  done
  return 1
}
free=$(unused 200 999) || { echo "no free display number" >&2; exit 1; }
dead=$(unused 1000 1999) || { echo "no free display number" >&2; exit 1; }
Xvfb ":$dead" -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 200); do
  [ -S "/tmp/.X11-unix/X$dead" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb :$dead did not start" >&2; exit 1; }
  sleep 0.1
done
[ -S "/tmp/.X11-unix/X$dead" ] || { echo "Xvfb :$dead did not start" >&2; exit 1; }
# Killed outright, it leaves its socket and lock behind, as a crashed server does.
kill -KILL "$server"
wait "$server" 2>/dev/null
trap 'rm -rf "$work" "/tmp/.X11-unix/X$dead" "/tmp/.X$dead-lock"' EXIT

escape=$':1\n\e[31mred'
huge=:$(printf '%*s' 100000 '' | tr ' ' 9)

# name | what the line must hold (a fixed string) | environment and arguments
cases=(
  "no display|DISPLAY is not set|-u DISPLAY"
  "unreachable display|\":$free\" named by DISPLAY|DISPLAY=:$free"
  "-display to a dead server|\":$dead\" given with -display|DISPLAY=:$free -- -display :$dead"
  "missing Wayland socket|\"nosuch-$$\" named by WAYLAND_DISPLAY|-u DISPLAY WAYLAND_DISPLAY=nosuch-$$ QT_QPA_PLATFORM=wayland"
  "Wayland session, no compositor|Wayland compositor \"nosuch-$$\"|-u DISPLAY WAYLAND_DISPLAY=nosuch-$$ XDG_SESSION_TYPE=wayland"
  "missing platform plugin|\"nope\" given with -platform|-- -platform nope"
  "missing plugin named by QT_QPA_PLATFORM|\"nope\" named by QT_QPA_PLATFORM|QT_QPA_PLATFORM=nope"
  "DISPLAY with control characters|\":1\\x0a\\x1b[31mred\"|DISPLAY=ESCAPE"
  "huge DISPLAY|(100001 bytes)|DISPLAY=HUGE"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name expected setting <<<"$row"
  read -r -a words <<<"$setting"
  env_args=() args=()
  target=env_args
  for word in "${words[@]}"; do
    case $word in
      --) target=args; continue ;;
      DISPLAY=ESCAPE) word=DISPLAY=$escape ;;
      DISPLAY=HUGE) word=DISPLAY=$huge ;;
    esac
    eval "$target+=(\"\$word\")"
  done
  # A fresh folder to run in, where a core dump would land.
  mkdir -p "$work/$name" && cd "$work/$name" || exit 1
  ulimit -c unlimited 2>/dev/null
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${env_args[@]}" \
    "$program" "${args[@]}" 2>"$work/err" >/dev/null
  status=$?
  lines=$(wc -l <"$work/err")
  problems=()
  [ "$status" -eq 1 ] || problems+=("exit code $status")
  [ "$lines" -eq 1 ] && [ "$(tail -c 1 "$work/err" | od -An -c | tr -d ' ')" = '\n' ] ||
    problems+=("$lines lines")
  grep -qF -- "$expected" "$work/err" || problems+=("it does not name $expected")
  LC_ALL=C grep -q '[[:cntrl:]]' <(tr -d '\n' <"$work/err") && problems+=("control characters")
  [ "$(wc -c <"$work/err")" -le 400 ] || problems+=("$(wc -c <"$work/err") bytes")
  ls core* >/dev/null 2>&1 && problems+=("a core dump")
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok: $name: $(cat "$work/err")"
  else
    echo "FAIL: $name: $(IFS=,; echo "${problems[*]}"):" >&2
    head -c 600 "$work/err" >&2
    failures=$((failures + 1))
  fi
done
# What the toolkit said while the window came up is passed on once it is up, worded as the
# toolkit worded it: a message without a category gets no empty one before a colon.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/no/such/folder "$program" 2>"$work/err" &
pid=$!
for _ in $(seq 200); do grep -q 'QStandardPaths' "$work/err" && break; sleep 0.05; done
kill "$pid"
wait "$pid" 2>/dev/null
if grep -q "^QStandardPaths: error creating runtime directory '$work/no/such/folder'" "$work/err" &&
  ! grep -q '^: ' "$work/err"; then
  echo "ok: messages passed on as worded: $(grep QStandardPaths "$work/err")"
else
  echo "FAIL: messages passed on: $(head -c 600 "$work/err")" >&2
  failures=$((failures + 1))
fi
exit "$failures"
