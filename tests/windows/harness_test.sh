#!/usr/bin/env bash
# wine-run's promises: a program's status and both its output streams come back, a program
# that never ends is stopped at the time limit with status 124, and a prefix sees the faces
# it is to see, file by file: a colour face hidden beside a text face of its own folder, shown
# with --colour-fonts, and hidden again when that prefix is next used without.
# usage: harness_test.sh HARNESS_PROBE.EXE
set -euo pipefail
probe=$1
wine_run=$(dirname "$0")/wine-run
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

status=0
"$wine_run" "$probe" exit 3 >"$out/stdout" 2>"$out/stderr" || status=$?
[ "$status" -eq 3 ] || fail "exit 3 came back as $status"
# Windows ends its text lines in CR LF.
tr -d '\r' <"$out/stdout" | grep -qx 'to standard output' || fail "standard output lost: $(cat "$out/stdout")"
tr -d '\r' <"$out/stderr" | grep -qx 'to standard error' || fail "standard error lost: $(cat "$out/stderr")"

status=0
started=$SECONDS
"$wine_run" --timeout 5 "$probe" box >"$out/stdout" 2>"$out/stderr" || status=$?
[ "$status" -eq 124 ] || fail "a program stuck in a message box ended with $status"
[ $((SECONDS - started)) -lt 30 ] || fail "the time limit was not kept"
grep -q 'did not end within 5 s' "$out/stderr" || fail "no word on the time limit"

# A machine whose fonts are the links in one folder of the test's, as its fontconfig lists
# them: the colour face beside a text face, as in /usr/share/fonts/truetype with some
# packages installed.
face_file() {
  local file
  file=$(fc-list -f '%{file}\n' "$1" | head -1)
  [ -n "$file" ] || fail "no $1 on this machine (the test packages hold it)"
  echo "$file"
}
emoji=$(face_file 'Noto Color Emoji')
dejavu=$(face_file 'DejaVu Sans:style=Book')
mkdir "$out/fonts"
printf '%s\n' '<?xml version="1.0"?>' \
  "<fontconfig><dir>$out/fonts</dir><cachedir>$out/fontconfig</cachedir></fontconfig>" \
  >"$out/fonts.conf"
faces() {
  FONTCONFIG_FILE=$out/fonts.conf "$wine_run" --prefix harness_fonts "$@" "$probe" faces |
    tr -d '\r' | sort -u
}
expect() {
  local seen=$1 want=$2 face
  shift 2
  for face in "$@"; do
    if grep -qxF "$face" <<<"$seen"; then
      [ "$want" = present ] || fail "$face is in the prefix"
    else
      [ "$want" = absent ] || fail "$face is missing from the prefix: $(paste -sd, <<<"$seen")"
    fi
  done
}
ln -s "$emoji" "$dejavu" "$out/fonts/"
seen=$(faces)
expect "$seen" present 'DejaVu Sans'
expect "$seen" absent 'Noto Color Emoji'
seen=$(faces --colour-fonts)
expect "$seen" present 'DejaVu Sans' 'Noto Color Emoji'
# Hidden again, the face is gone, though its file is still there.
seen=$(faces)
expect "$seen" present 'DejaVu Sans'
expect "$seen" absent 'Noto Color Emoji'
echo "passed: status and both streams passed on; a modal message box stopped at the limit;" \
  "a colour face hidden beside a text face, shown when asked for, and hidden again"
