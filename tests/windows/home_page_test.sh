#!/usr/bin/env bash
# The home page address read back from each Windows format it is written into: the MSI's
# description, made into a package by make_msi.cmake and read with msiinfo, and the
# installer's script, an NSIS string run under Wine that writes what it holds to a file.
# usage: home_page_test.sh BUILD-DIR
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d "$build/home-page.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

addresses=("https://example.org/p?a=1&b=2" "https://example.org/games/p?x=\$HOME&y='\$2'#top")
for address in "${addresses[@]}"; do
  echo "-- $address"
  # The MSI, of one file, from this build's description with that address.
  rm -rf "$work/build" && mkdir -p "$work/build/files"
  echo page >"$work/build/files/index.html"
  grep -v '^set(HOME_PAGE ' "$build/msi-facts.cmake" >"$work/build/msi-facts.cmake"
  printf 'set(HOME_PAGE [=[%s]=])\n' "$address" >>"$work/build/msi-facts.cmake"
  printf 'file(INSTALL "%s/build/files/index.html" DESTINATION "${CMAKE_INSTALL_PREFIX}")\n' \
    "$work" >"$work/build/cmake_install.cmake"
  cmake -DBUILD="$work/build" -DOUT="$work/page.msi" -P "$root/platform/windows/make_msi.cmake" \
    >"$work/log" 2>&1 || { cat "$work/log"; fail "no MSI made with $address"; }
  for action in SetHomePage SetHelpPage; do
    read_back=$(msiinfo export "$work/page.msi" CustomAction | tr -d '\r' |
      awk -F'\t' -v action="$action" '$1 == action { print $4 }')
    [ "$read_back" = "$address" ] || fail "the MSI's $action holds '$read_back', not '$address'"
  done
  echo "   the MSI's uninstall links read it back"

  # The installer's script: the string as CMake escapes it for NSIS.
  printf 'include("%s/cmake/HomePage.cmake")\nstatepairs_nsis_escape(page [=[%s]=])\nmessage("${page}")\n' \
    "$root" "$address" >"$work/escape.cmake"
  escaped=$(cmake -P "$work/escape.cmake" 2>&1)
  cat >"$work/page.nsi" <<EOF
Unicode true
Target amd64-unicode
SilentInstall silent
RequestExecutionLevel user
OutFile "page.exe"
Section
  FileOpen \$0 "\$EXEDIR\\page.txt" w
  FileWrite \$0 "$escaped"
  FileClose \$0
SectionEnd
EOF
  makensis -V2 "$work/page.nsi" >"$work/log" 2>&1 || { cat "$work/log"; fail "the script did not compile"; }
  rm -f "$work/page.txt"
  "$here/wine-run" --prefix home_page --timeout 60 "$work/page.exe" || fail "page.exe exited with $?"
  read_back=$(cat "$work/page.txt")
  [ "$read_back" = "$address" ] || fail "the installer's string holds '$read_back', not '$address'"
  echo "   the installer's string reads it back"
done
echo "passed: ${#addresses[@]} addresses read back from the MSI and the installer's script"
