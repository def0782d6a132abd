#!/usr/bin/env bash
# Text pasted into the puzzle box from other scripts is drawn in a font that has it, not as
# missing-glyph boxes: each sample is pasted as a person pastes (the clipboard, then Ctrl+V)
# and must look different from the same number of characters that no font has, which are
# drawn as boxes. Screenshots of each sample go to OUT.
# usage: pasted_text_test.sh STATEPAIRS DRIVERS OUT
set -uo pipefail
. "$(dirname "$0")/../../lib/runs_here.sh" "$1"
program=$1 drivers=$2 out=$3
mkdir -p "$out"
. "$(dirname "$0")/../../lib/openbox_desktop.sh"

open_desktop 1920x1080 96 "$drivers" "$work/xvfb.log" || exit 1
"$program" 2>"$work/stderr" &
pid=$!
window=$(program_window 20 "$pid")
[ -n "$window" ] || { echo "FAIL: no window: $(cat "$work/stderr")" >&2; exit 1; }
wait_for 10 measure_window "$window" || { echo "FAIL: the window was not framed" >&2; exit 1; }
read -r cx cy _ _ <<<"$CLIENT"
# The puzzle box's text area, inside its frame.
read -r _ mx my mw mh < <("$drivers/design_geometry" 96 | grep '^Memo1 ')
area=($((cx + mx + 4)) $((cy + my + 4)) $((mw - 24)) $((mh - 8)))

grab() { "$drivers/grab_screen" "$1" "${area[@]}"; }
# Replaces the box's text with the clipboard's, then waits for the box to show something
# other than $2; saves what it shows to $1. Fails when it shows no change.
# Tab then takes the focus on, so that no blinking caret is in the picture.
paste_over() {
  local shot=$1 before=$2
  xdotool mousemove $((area[0] + 20)) $((area[1] + 10)) click 1 key ctrl+a key ctrl+v key Tab
  wait_for 5 changed "$shot" "$before"
}
# Changed from $2, and the same in two grabs in a row.
changed() { grab "$1" && ! cmp -s "$1" "$2" && grab "$work/again.png" && cmp -s "$1" "$work/again.png"; }
clip() { printf '%s' "$1" | xclip -selection clipboard; }

# name | text. Each is checked against as many Yi syllables, which no installed font has.
samples=(
  "cjk|漢字かなカナ한글"
  "arabic|العربية"
  "symbols|★☂♞☯✓✈☃❤"
  "greek-cyrillic|Ελληνικά Кириллица"
)
grab "$work/previous.png"
for row in "${samples[@]}"; do
  IFS='|' read -r name text <<<"$row"
  boxes=$(python3 -c 'import sys; print("".join(" " if c == " " else "\ua000" for c in sys.argv[1]), end="")' "$text")
  clip "$boxes"
  if ! paste_over "$work/boxes.png" "$work/previous.png"; then
    # The box already showed boxes of this length: set it to something else first.
    clip "x"
    paste_over "$work/previous.png" "$work/previous.png"
    clip "$boxes"
    paste_over "$work/boxes.png" "$work/previous.png" || { fail "$name: pasting changed nothing"; continue; }
  fi
  clip "$text"
  if paste_over "$out/pasted-$name.png" "$work/boxes.png"; then
    echo "ok: $name: \"$text\" drawn, not as boxes ($out/pasted-$name.png)"
  else
    fail "$name: \"$text\" is drawn as missing-glyph boxes ($out/pasted-$name.png)"
  fi
  cp "$out/pasted-$name.png" "$work/previous.png"
done
exit "$failures"
