#!/usr/bin/env bash
# The installer over an existing installation, in a fresh Wine prefix: an older version
# upgraded in place under one uninstall entry; a newer one never replaced by an older
# installer; a running copy never overwritten by a silent install, and closed as asked (its
# exit status 0, as when the user closes it) by a silent uninstall that then removes it all.
# The older installer is this build's, packaged with its version lowered, as a release of the
# same source before would be.
# usage: upgrade_test.sh SETUP.EXE CPACK-CONFIG APP-ID
set -euo pipefail
setup=$(realpath "$1") config=$(realpath "$2") app_id=$3
here=$(cd "$(dirname "$0")" && pwd)
build=$(dirname "$config")
run() { "$here/wine-run" --prefix upgrade "$@"; }
. "$here/../lib/start_program.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

new_version=$(sed -n 's/.*-\([0-9.]*\)-setup\.exe$/\1/p' <<<"$setup")
old_version=0.9.0
step "the older installer: $old_version, packaged from this build"
older_dir=$build/older
older=$older_dir/statepairs-$old_version-setup.exe
# Made again only when the build's own installer is newer than it.
if [ ! "$older" -nt "$setup" ]; then
  cpack --config "$config" -G NSIS -B "$older_dir" -D CPACK_PACKAGE_VERSION=$old_version \
    >"$older_dir.log" 2>&1 || { cat "$older_dir.log" >&2; fail "the older installer was not made"; }
fi
[ -f "$older" ] || fail "no $older"
echo "   $(basename "$older"), and $(basename "$setup")"

"$here/wine-run" --prefix upgrade --fresh --session >/dev/null
eval "$("$here/wine-run" --prefix upgrade --session)"
export WINEPREFIX DISPLAY FONTCONFIG_FILE WINEDEBUG=-all
unix() { winepath -u "$1" 2>/dev/null; }
folder=$(run cmd /c 'echo %LOCALAPPDATA%\Programs\State Pairs' | tr -d '\r')
installed=$(unix "$folder")
uninstall_root='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
key="$uninstall_root\\$app_id"
value() { run reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
entries() { run reg query "$uninstall_root" /s 2>/dev/null | tr -d '\r' | grep -c 'DisplayName *REG_SZ *State Pairs$' || true; }
program_sum() { sha256sum "$installed/statepairs.exe" | cut -d' ' -f1; }
# Runs an installer silently and checks its exit code.
install() {
  local status=0
  run --timeout 120 "$1" /S || status=$?
  [ "$status" -eq "$2" ] || fail "$(basename "$1") /S exited with $status, not $2"
}

step "silent install of $old_version, then $new_version over it"
install "$older" 0
[ "$(value DisplayVersion)" = "$old_version" ] || fail "DisplayVersion is not $old_version"
install "$setup" 0
[ "$(value DisplayVersion)" = "$new_version" ] || fail "the upgrade left DisplayVersion $(value DisplayVersion)"
[ "$(entries)" -eq 1 ] || fail "$(entries) uninstall entries named State Pairs, not one"
echo "   DisplayVersion $(value DisplayVersion), one uninstall entry, in $folder"
for name in URLInfoAbout HelpLink; do
  link=$(value $name)
  [ -n "$link" ] || fail "no $name in the uninstall entry"
  [ -f "$(unix "$link")" ] || fail "$name names no installed file: $link"
  echo "   $name $link"
done
sum=$(program_sum)

step "silent install of $old_version over $new_version: refused with 3"
install "$older" 3
[ "$(value DisplayVersion)" = "$new_version" ] || fail "the downgrade changed DisplayVersion"
[ "$(program_sum)" = "$sum" ] || fail "the downgrade replaced statepairs.exe"
echo "   DisplayVersion still $new_version, statepairs.exe unchanged"

step "silent install of $new_version again: in place"
install "$setup" 0
[ "$(entries)" -eq 1 ] || fail "$(entries) uninstall entries after the reinstall"

step "the installed program running"
pid_file=$(mktemp)
trap 'end_started_program; rm -f "$pid_file"' EXIT
start_program 120 "$folder\\statepairs.exe"
[ -n "$window" ] || fail "the installed program showed no window"
echo "   window $window"

step "silent install over the running program: refused with 4, the program left running"
install "$setup" 4
kill -0 "$runner" 2>/dev/null || fail "the refused install ended the program"
[ "$(program_sum)" = "$sum" ] || fail "the refused install changed statepairs.exe"
[ "$(entries)" -eq 1 ] || fail "the refused install changed the uninstall entry"
echo "   still running, statepairs.exe and the entry as they were"

step "silent uninstall of the running program: it is closed, then everything removed"
# The uninstaller copies itself away and returns at once; the copy closes the program and
# removes the files.
run --timeout 60 "$folder\\uninstall.exe" /S || fail "the uninstaller exited with $?"
status=0
timeout 60 tail --pid="$runner" -f /dev/null || fail "the program was not closed"
wait "$runner" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with $status, not as when the user closes it"
gone() { [ ! -e "$installed" ] && [ "$(entries)" -eq 0 ]; }
for _ in $(seq 100); do gone && break; sleep 0.2; done
[ ! -e "$installed" ] || fail "files left behind: $(find "$installed" | head)"
[ "$(entries)" -eq 0 ] || fail "the uninstall entry is left behind"
echo "passed: upgraded $old_version to $new_version under one entry, refused the downgrade" \
  "(3) and the install over a running copy (4), closed it when uninstalling and removed all"
