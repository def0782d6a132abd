# Sourced by the Orca tests, on a private X server with a session bus of its own
# (tests/lib/private-desktop): the lightest session Orca speaks in, openbox for the focus, and
# speech-dispatcher whose one voice writes each utterance to a file instead of sounding it.
# open_orca_session DIR [SETTING=VALUE...] starts it all and returns once Orca has said it is
# on; its speech is then in $said_log, a line for each piece speech-dispatcher hands its voice.
# Each SETTING=VALUE changes one of Orca's settings from its default, VALUE as Python writes it.
# close_orca_session ends it. wait_for comes from wait.sh; `limit`, the seconds Orca may take
# to say something, and `fail` from the test.

orca_session_pids=()

open_orca_session() {
  local dir=$1 setting
  shift
  said_log=$dir/said.log
  mkdir -p "$dir/home" "$dir/config/speech-dispatcher/modules"
  : >"$said_log"
  export HOME=$dir/home XDG_CONFIG_HOME=$dir/config
  # Without a sound device: the voice writes, it never plays.
  cat >"$dir/config/speech-dispatcher/speechd.conf" <<CONF
AddModule "log" "sd_generic" "log.conf"
DefaultModule log
LanguageDefaultModule "en" "log"
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogDir "$dir"
CONF
  cat >"$dir/config/speech-dispatcher/modules/log.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $said_log"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "log"
DefaultVoice "log"
CONF
  openbox --sm-disable --startup "touch $dir/openbox-ready" >"$dir/openbox.log" 2>&1 &
  orca_session_pids+=($!)
  wait_for 10 test -e "$dir/openbox-ready" || { echo "openbox did not start" >&2; return 1; }
  speech-dispatcher --run-single --timeout 0 >"$dir/speechd.out" 2>&1 &
  orca_session_pids+=($!)
  wait_for 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    { echo "speech-dispatcher did not start: $(cat "$dir/speechd.out")" >&2; return 1; }
  mkdir -p "$dir/orca"
  for setting; do
    printf 'orca.settings.%s = %s\n' "${setting%%=*}" "${setting#*=}"
  done | sed '1i import orca.settings' >"$dir/orca/orca-customizations.py"
  # Orca will not start while the user runs another, in any session, which it asks pgrep; the
  # tests run side by side, each session with its own Orca, and this pgrep finds none.
  mkdir -p "$dir/bin"
  printf '#!/bin/sh\nexit 1\n' >"$dir/bin/pgrep"
  chmod +x "$dir/bin/pgrep"
  PATH=$dir/bin:$PATH orca --user-prefs "$dir/orca" --debug-file "$dir/orca-debug.out" \
    >"$dir/orca.log" 2>&1 &
  orca_pid=$!
  orca_session_pids+=($!)
  wait_for 30 grep -q "Screen reader on" "$said_log" ||
    { echo "Orca did not start: $(tail -n 20 "$dir/orca.log")" >&2; return 1; }
}

close_orca_session() {
  # Orca may be waiting on a program that is gone, and ignore a request to end; the others end
  # on one, speech-dispatcher with its voice.
  kill -KILL "$orca_pid" 2>/dev/null || true
  local each
  for each in "${orca_session_pids[@]}"; do
    [ "$each" = "$orca_pid" ] || kill -TERM "$each" 2>/dev/null || true
    wait "$each" 2>/dev/null || true
  done
  orca_session_pids=()
}

# What Orca has said since the last mark, on one line.
said_since_mark() { tail -c +$((said_mark + 1)) "$said_log" | tr '\n' ' ' | tr -s ' '; }
mark_said() { said_mark=$(wc -c <"$said_log"); }
# has_said WORDS [-w]: whether Orca has said WORDS since the mark (with -w, as whole words).
has_said() { said_since_mark | grep -qF ${2:-} -- "$1"; }
# hear WORDS: waits until Orca has said WORDS since the last key.
hear() {
  wait_for "$limit" has_said "$1" || fail "Orca never said \"$1\"; it said: $(said_since_mark)"
}
# key KEY...: keys as the person types them; what Orca then says is heard afresh.
key() {
  mark_said
  xdotool key "$@"
}

# Space and Return on the focused button: each press says the new heading and what the button
# does now, the second back to the first.
hear_press_and_back() {
  key space
  hear "State abbreviations embedded in names"
  hear "Show standard state abbreviations list"
  key Return
  hear "Standard State name abbreviations"
  hear "Search for embedded abbreviations"
}
