#!/usr/bin/env bash
# The package for administrators in a fresh Wine prefix, scripted as a deployment would run
# it: msiexec /i /qn of an older version, then of this one over it (one entry left, in
# HKLM, with its links), an older package refused, the program started from Program Files,
# then msiexec /x /qn leaving no file and no entry. The older package is made from this
# build with its version lowered.
# usage: msi_test.sh PACKAGE.MSI BUILD-DIR
set -euo pipefail
msi=$(realpath "$1") build=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
run() { "$here/wine-run" --prefix msi "$@"; }
. "$here/../lib/start_program.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }
windows_path() { echo "Z:${1//\//\\}"; }

new_version=$(sed -n 's/.*-\([0-9.]*\)-windows-x64\.msi$/\1/p' <<<"$msi")
old_version=0.9.0
older=$build/older/statepairs-$old_version-windows-x64.msi
step "the older package: $old_version, made from this build"
if [ ! "$older" -nt "$msi" ]; then
  cmake -DBUILD="$build" -DOUT="$older" -DVERSION=$old_version \
    -P "$here/../../platform/windows/make_msi.cmake" >/dev/null
fi
ls -l "$older" "$msi" | awk '{ print "   " $5, $NF }'

"$here/wine-run" --prefix msi --fresh --session >/dev/null
eval "$("$here/wine-run" --prefix msi --session)"
export WINEPREFIX DISPLAY FONTCONFIG_FILE WINEDEBUG=-all
unix() { winepath -u "$1" 2>/dev/null; }
folder="$(run cmd /c 'echo %ProgramFiles%' | tr -d '\r')\\State Pairs"
menu=$(run cmd /c 'echo %ProgramData%\Microsoft\Windows\Start Menu\Programs' | tr -d '\r')
installed=$(unix "$folder")
shortcut="$(unix "$menu")/State Pairs.lnk"
uninstall_root='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
# The uninstall entries named State Pairs, one key a line.
entries() {
  run reg query "$uninstall_root" /s 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { key = $0 } /DisplayName +REG_SZ +State Pairs$/ { print key }'
}
value() { run reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
msiexec() {
  local status=0 expected=$1
  shift
  echo "   msiexec $*"
  run --timeout 180 msiexec "$@" || status=$?
  [ "$status" -eq "$expected" ] || fail "msiexec $* exited with $status, not $expected"
}

step "msiexec /i $(basename "$older") /qn, then /i $(basename "$msi") /qn over it"
msiexec 0 /i "$(windows_path "$older")" /qn
[ "$(entries | wc -l)" -eq 1 ] || fail "no single uninstall entry for $old_version"
version=$(value "$(entries)" DisplayVersion)
[ "$version" = "$old_version" ] || fail "the entry is not $old_version's: it reads \"$version\""
msiexec 0 /i "$(windows_path "$msi")" /qn
[ "$(entries | wc -l)" -eq 1 ] || fail "$(entries | wc -l) uninstall entries after the upgrade, not one"
entry=$(entries)
echo "   $entry"
run reg query "$entry" | tr -d '\r' | grep -E 'DisplayName|DisplayVersion|Publisher|InstallLocation|URLInfoAbout|HelpLink|UninstallString' | sed 's/^ */     /'
[ "$(value "$entry" DisplayVersion)" = "$new_version" ] || fail "the upgrade left $(value "$entry" DisplayVersion)"
[ "$(value "$entry" InstallLocation)" = "$folder\\" ] || fail "InstallLocation is not $folder"
for name in URLInfoAbout HelpLink; do
  link=$(value "$entry" $name)
  [ -f "$(unix "$link")" ] || fail "$name names no installed file: '$link'"
done
[ -f "$installed/statepairs.exe" ] || fail "no statepairs.exe in $folder"
[ -f "$installed/docs/index.html" ] || fail "the home page is not installed"
[ -f "$installed/notices/README.txt" ] || fail "the notices are not installed"
# Per machine: Windows then puts the Start-menu entry in the menu of all users. Wine 8 puts
# it in the installing user's whatever the package says, so either is taken here.
msiinfo export "$msi" Property | tr -d '\r' | grep -qx $'ALLUSERS\t1' || fail "the package is not per machine"
[ -f "$shortcut" ] || shortcut="$(unix "$(run cmd /c 'echo %APPDATA%' | tr -d '\r')")/Microsoft/Windows/Start Menu/Programs/State Pairs.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry"
grep -qa 'statepairs.exe' "$shortcut" || fail "the Start-menu entry does not name statepairs.exe"
echo "   ALLUSERS 1; Start-menu entry $shortcut"
find "$installed" -type f -printf '     %P\n' | sort
sum=$(sha256sum <"$installed/statepairs.exe")

step "msiexec /i $(basename "$older") /qn over $new_version: refused"
status=0
run --timeout 180 msiexec /i "$(windows_path "$older")" /qn || status=$?
[ "$status" -ne 0 ] || fail "the older package installed over the newer one"
echo "   exit code $status"
[ "$(entries | wc -l)" -eq 1 ] || fail "the refused package changed the uninstall entries"
[ "$(value "$entry" DisplayVersion)" = "$new_version" ] || fail "the refused package changed the version"
[ "$(sha256sum <"$installed/statepairs.exe")" = "$sum" ] || fail "the refused package changed statepairs.exe"

step "a rebuild of $new_version: the same package, installed again under the one entry"
rebuilt=$build/older/statepairs-$new_version-rebuilt.msi
cmake -DBUILD="$build" -DOUT="$rebuilt" -P "$here/../../platform/windows/make_msi.cmake" >/dev/null
cmp -s "$msi" "$rebuilt" || fail "a rebuild from the same build is another package"
msiexec 0 /i "$(windows_path "$rebuilt")" /qn
[ "$(entries)" = "$entry" ] || fail "installing the rebuild again left: $(entries)"

step "$new_version holding other files (another product and package code): it replaces the install"
# As a build relinked with another Qt would be: the codes are named by what the package holds.
other=$build/older/statepairs-$new_version-other.msi
cp "$msi" "$other"
msibuild "$other" -q "UPDATE \`Property\` SET \`Value\` = '{0B5E8D2A-4C1F-4E7B-9A36-2D8F1C7E5B40}' WHERE \`Property\` = 'ProductCode'" \
  -s "State Pairs $new_version" "$(msiinfo suminfo "$msi" | sed -n 's/^Author: //p')" "x64;1033" \
  "{6C2A9F14-8B3D-4E51-A7C0-93E4D5F6B218}"
msiexec 0 /i "$(windows_path "$other")" /qn
[ "$(entries | wc -l)" -eq 1 ] || fail "$(entries | wc -l) uninstall entries after the other build, not one"
[ "$(entries)" != "$entry" ] || fail "the other build did not replace the installed product"
entry=$(entries)

step "the program starts from Program Files"
pid_file=$(mktemp)
trap 'end_started_program; rm -f "$pid_file"' EXIT
start_program 60 "$folder\\statepairs.exe"
[ -n "$window" ] || fail "the installed program showed no window"
close_program

step "msiexec /x $(basename "$other") /qn"
msiexec 0 /x "$(windows_path "$other")" /qn
[ ! -e "$installed" ] || fail "files left behind: $(find "$installed" | head)"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left behind"
[ -z "$(entries)" ] || fail "the uninstall entry is left behind: $(entries)"
echo "passed: $old_version upgraded to $new_version per machine under one HKLM entry with its" \
  "links, the older package refused, started, removed leaving no file and no entry"
