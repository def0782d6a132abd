#!/usr/bin/env bash
# The home page address given at configure time, read back from each file it is written into
# on Linux: the AppStream data (validated, then parsed), with its screenshot beside the page,
# and the program's own copy (compiled and printed). Addresses that no format can carry are
# refused, naming what is allowed.
# usage: home_page_test.sh SOURCE-DIR
set -euo pipefail
source=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# address | the screenshot AppStream names
cases=(
  "https://example.org/p?a=1&b=2|https://example.org/screenshot.png"
  "https://example.org/games/p?x=\$HOME&y='1'#top|https://example.org/games/screenshot.png"
  "https://example.org/games/|https://example.org/games/screenshot.png"
  "https://example.org|https://example.org/screenshot.png"
)
for case in "${cases[@]}"; do
  address=${case%%|*} screenshot=${case#*|}
  echo "-- $address"
  rm -rf "$work/build"
  cmake -S "$source" -B "$work/build" -DSTATEPAIRS_HOME_PAGE="$address" >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "configuring with $address failed"; }
  metainfo=$(echo "$work"/build/data/*.metainfo.xml)
  appstreamcli validate --no-net "$metainfo" >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "AppStream data for $address does not validate"; }
  read_back=$(python3 - "$metainfo" <<'EOF'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
print(root.find("url[@type='homepage']").text)
print(root.find("screenshots/screenshot/image").text)
EOF
  )
  [ "$read_back" = "$address"$'\n'"$screenshot" ] ||
    fail "AppStream reads back '$read_back', not '$address' and '$screenshot'"
  printf '#include <cstdio>\n#include "home_page_config.h"\nint main() { std::puts(kConfiguredHomePage); }\n' |
    g++ -std=c++20 -I"$work/build/ui" -x c++ - -o "$work/print"
  [ "$("$work/print")" = "$address" ] || fail "the program holds '$("$work/print")', not '$address'"
  echo "   AppStream and the program read it back; screenshot $screenshot"
done

for address in 'https://example.org/a"b' 'https://example.org/a b' 'https://example.org/{x}' \
    'ftp://example.org/' 'javascript:alert(1)'; do
  echo "-- refused: $address"
  if cmake -S "$source" -B "$work/refused" -DSTATEPAIRS_HOME_PAGE="$address" >"$work/log" 2>&1; then
    fail "$address was taken"
  fi
  tr -s ' \n' ' ' <"$work/log" | grep -qF "made of the characters A-Z a-z 0-9" ||
    { cat "$work/log"; fail "the refusal of $address does not name what is allowed"; }
  rm -rf "$work/refused"
done
echo "passed: ${#cases[@]} addresses read back from every Linux file, 5 refused"
