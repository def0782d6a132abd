#!/usr/bin/env bash
# The installer's round trip in a fresh Wine prefix, as an administrator would script it:
# silent install, then the Start-menu entry, the uninstall entry under Apps and the program
# starting from where it was installed; silent uninstall, then no file and no entry left.
# usage: installer_test.sh SETUP.EXE APP-ID [GRAB_SCREEN.EXE SCREENSHOT.PNG]
set -euo pipefail
setup=$(realpath "$1") app_id=$2 grab=${3:-} screenshot=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
run() { "$here/wine-run" --prefix installer "$@"; }
. "$here/../lib/start_program.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

# A clean machine: a new prefix, with nothing but Wine's own runtime.
"$here/wine-run" --prefix installer --fresh --session >/dev/null
eval "$("$here/wine-run" --prefix installer --session)"
export WINEPREFIX DISPLAY FONTCONFIG_FILE WINEDEBUG=-all
unix() { winepath -u "$1" 2>/dev/null; }
folder=$(run cmd /c 'echo %LOCALAPPDATA%\Programs\State Pairs' | tr -d '\r')
menu=$(run cmd /c 'echo %APPDATA%\Microsoft\Windows\Start Menu\Programs' | tr -d '\r')
key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$app_id"
entry() { run reg query "$key" 2>/dev/null | tr -d '\r'; }
has_entry() { run reg query "$key" >/dev/null 2>&1; }
[ ! -e "$(unix "$folder")" ] || fail "already installed in $folder"

step "silent install: $(basename "$setup") /S"
run --timeout 120 "$setup" /S || fail "the installer exited with $?"
installed=$(unix "$folder")
[ -f "$installed/statepairs.exe" ] || fail "no statepairs.exe in $folder"
find "$installed" -type f -printf '   %P\n' | sort
[ -f "$installed/docs/index.html" ] || fail "the home page is not installed"

step "Start-menu entry"
shortcut="$(unix "$menu")/State Pairs.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry at $menu\\State Pairs.lnk"
# The shortcut points at the installed program.
grep -qa 'statepairs.exe' "$shortcut" || fail "the Start-menu entry does not name statepairs.exe"
echo "   $menu\\State Pairs.lnk"

step "uninstall entry: $key"
entry | sed 's/^/  /'
entry | grep -q 'DisplayName *REG_SZ *State Pairs$' || fail "no DisplayName in the uninstall entry"
entry | grep -qF 'DisplayIcon' || fail "no DisplayIcon in the uninstall entry"
quiet=$(entry | sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
[ -n "$quiet" ] || fail "no QuietUninstallString"

step "the installed program starts and shows its window"
pid_file=$(mktemp)
trap 'end_started_program; rm -f "$pid_file"' EXIT
start_program 60 "$folder\\statepairs.exe"
[ -n "$window" ] || fail "the installed program showed no window"
echo "   window $window: $(xdotool getwindowname "$window")"
if [ -n "$grab" ]; then
  eval "$(xdotool getwindowgeometry --shell "$window")"
  mkdir -p "$(dirname "$screenshot")"
  target=$(realpath -m "$screenshot")
  run "$grab" "Z:${target//\//\\}" "$X" "$Y" "$WIDTH" "$HEIGHT"
  echo "   screenshot: $screenshot"
fi
close_program

step "silent uninstall: $quiet"
# The uninstaller copies itself away and returns at once; the copy removes the files.
# The command as the entry gives it: a quoted program, then its arguments.
uninstaller=$(sed -n 's/^"\([^"]*\)".*/\1/p' <<<"$quiet")
read -ra arguments <<<"${quiet#\"$uninstaller\"}"
run --timeout 60 "$uninstaller" "${arguments[@]}" || fail "the uninstaller exited with $?"
gone() { [ ! -e "$installed" ] && [ ! -e "$shortcut" ] && ! has_entry; }
for _ in $(seq 50); do gone && break; sleep 0.2; done
[ ! -e "$installed" ] || fail "files left behind: $(find "$installed" | head)"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left behind"
has_entry && fail "the uninstall entry is left behind"
echo "passed: installed silently with its Start-menu and uninstall entries, started, closed" \
  "with 0, uninstalled silently leaving no file and no entry"
