#!/usr/bin/env bash
# Drives the portable release under Wine as a person would: unpacks the zip, starts the
# program, clicks the button for real and reads the result list back through the clipboard
# (Qt's controls are not Windows controls, so nothing else can read them), toggles back,
# clicks the credit line and checks the page reaches the desktop's opener through Wine's
# browser bridge, then closes the window with Alt+F4. Screenshots go to OUT.
# usage: desktop_test.sh ZIP DRIVERS DATA OUT
#   DRIVERS: the folder of the Windows grab_screen.exe and design_geometry.exe
#   DATA: the folder of result_lines.txt and standard_lines.txt
set -euo pipefail
zip=$(realpath "$1") drivers=$(realpath "$2") data=$(realpath "$3") out=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib/program_window.sh"
prefix=desktop
regs=()
run() { "$here/wine-run" --prefix "$prefix" "${regs[@]}" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
# A program left running by a failure would cover the next run's window.
pid_file=
trap '[ -z "$pid_file" ] || [ ! -s "$pid_file" ] || kill "$(cat "$pid_file")" 2>/dev/null || true' EXIT
windows_path() { echo "Z:${1//\//\\}"; }

mkdir -p "$out"
out=$(realpath "$out")
rm -rf "$out/portable"
mkdir -p "$out/portable"
unzip -q "$zip" -d "$out/portable"
program=$(echo "$out"/portable/*/statepairs.exe)
[ -f "$program" ] || fail "no statepairs.exe in $(basename "$zip")"

eval "$(run --session)"
export DISPLAY
# The opener Wine's browser bridge (winebrowser) hands pages to, first on PATH: it notes what
# it was asked to open, and from which Wine prefix.
stubs=$out/stubs
mkdir -p "$stubs"
cat >"$stubs/xdg-open" <<EOF
#!/bin/sh
# Wine's bridge leaves no parent behind to name, but the Wine prefix it ran in.
printf '%s %s\n' "\$WINEPREFIX" "\$*" >>"$stubs/opened.log"
EOF
chmod +x "$stubs/xdg-open"
: >"$stubs/opened.log"

# The client area's controls, at the resolution the prefix has (96 dpi).
geometry=$(run "$drivers/design_geometry.exe" 96 | tr -d '\r')
control() { awk -v n="$1" '$1 == n { print $2, $3, $4, $5 }' <<<"$geometry"; }
read -r _ _ client_w client_h < <(control client)

start() {
  pid_file=$out/pid
  rm -f "$pid_file"
  PATH="$stubs:$PATH" run --timeout 120 --pid-file "$pid_file" "$program" \
    >"$out/program.log" 2>&1 &
  runner=$!
  for _ in $(seq 100); do [ -s "$pid_file" ] && break; sleep 0.1; done
  window=$(program_window 30 "$(cat "$pid_file")") || true
  [ -n "$window" ] || fail "the window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # Wine draws the frame itself: equal borders left, right and below, the caption above.
  border=$(((WIDTH - client_w) / 2))
  left=$((X + border)) top=$((Y + HEIGHT - border - client_h))
  echo "window $window at $X,$Y, ${WIDTH}x$HEIGHT, client area at $left,$top"
}
# A real click at the middle of a control.
click() {
  local x y w h
  read -r x y w h < <(control "$1")
  [ "$1" = StaticText1 ] || { x=$((x + $(control Panel1 | cut -d' ' -f1))); }
  xdotool mousemove $((left + x + w / 2)) $((top + y + h / 2)) click 1
}
# The result list as the user can copy it: click into it, select all, copy.
copy_results() {
  xclip -selection clipboard -i /dev/null
  click Memo2
  xdotool key --clearmodifiers ctrl+a ctrl+c
  for _ in $(seq 50); do
    xclip -o -selection clipboard >"$out/copied.txt" 2>/dev/null && [ -s "$out/copied.txt" ] && break
    sleep 0.1
  done
  # The fixture ends in a newline, the text box's last line does not.
  echo >>"$out/copied.txt"
}
# Waits, copying again, until the list is the fixture's; fails with the difference after 10 s.
expect_results() {
  for _ in $(seq 20); do
    copy_results
    cmp -s "$out/copied.txt" "$data/$1" && return 0
    sleep 0.5
  done
  diff "$data/$1" "$out/copied.txt" | head -20 >&2
  fail "the result list is not $1"
}
# A click in the list takes away the selection the copying left, for screenshots as a user sees
# the window: near its top, away from the copying's click, which it would make a double click.
deselect() {
  local x y w h
  read -r x y w h < <(control Memo2)
  xdotool mousemove $((left + x + 40)) $((top + y + 10)) click 1
}
shot() { run "$drivers/grab_screen.exe" "$(windows_path "$out/$1")" "$X" "$Y" "$WIDTH" "$HEIGHT"; }

start
[ "$WIDTH" -le 1920 ] && [ "$HEIGHT" -le 1080 ] && [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] ||
  fail "the window runs off the screen"
expect_results standard_lines.txt
deselect
shot standard-list.png
click SearchBtn
expect_results result_lines.txt
deselect
shot search-results.png
click SearchBtn
expect_results standard_lines.txt
echo "the button toggles: the fixture's 50 result lines, then the standard list again"

click StaticText1
for _ in $(seq 100); do [ -s "$stubs/opened.log" ] && break; sleep 0.1; done
[ -s "$stubs/opened.log" ] || fail "the credit line's click reached no opener"
page="file://${program%/statepairs.exe}/docs/index.html"
opened=$(cat "$stubs/opened.log")
echo "opened: $opened"
# The shell's Windows path, turned back into the page's address on this machine: the bridge's work.
[ "$opened" = "$WINEPREFIX $page" ] || fail "expected Wine to open $page, got: $opened"
kill -0 "$(cat "$pid_file")" || fail "the program ended after opening its page"

# Closed as a Windows user closes a window from the keyboard.
xdotool mousemove "$left" "$top" click 1
xdotool key --clearmodifiers alt+F4
status=0
wait "$runner" || status=$?
[ "$status" -eq 0 ] || fail "closing the window ended the program with $status"

# In dark and in high-contrast system colours, every text of the window on screen reads at
# 4.5:1 in both modes.
read -r frame credit scroll_bar < <(run "$drivers/measure_legibility.exe" --insets | tr -d '\r')
texts() {
  local name x y w h
  for name in Memo1 SearchBtn StaticText1 DisplayLbl Memo2; do
    read -r x y w h < <(control "$name")
    # Inside the control's frame; the result list also without its scroll bar.
    case $name in
      Memo2)
        echo "$name $((left - X + x + frame)) $((top - Y + y + frame)) $((w - scroll_bar))" \
          "$((h - 2 * frame))" ;;
      StaticText1)
        echo "$name $((left - X + x + credit)) $((top - Y + y + credit)) $((w - 2 * credit))" \
          "$((h - 2 * credit))" ;;
      DisplayLbl) echo "$name $((left - X + x)) $((top - Y + y)) 200 $h" ;;
      *)
        echo "$name $((left - X + x + frame)) $((top - Y + y + frame)) $((w - 2 * frame))" \
          "$((h - 2 * frame))" ;;
    esac
  done
}
expect_readable() {
  shot "$1.png"
  while read -r name x y w h; do
    ratio=$(run "$drivers/measure_legibility.exe" "$(windows_path "$out/$1.png")" "$x" "$y" "$w" "$h" |
      tr -d '\r')
    echo "$1: $name $ratio:1"
    awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || fail "$1: $name reads at only $ratio:1"
  done < <(texts)
}
for scheme in dark contrast; do
  prefix=$scheme
  regs=(--reg "$here/$scheme.reg")
  eval "$(run --session)"
  export DISPLAY
  start
  expect_results standard_lines.txt
  deselect
  expect_readable "$scheme-standard-list"
  click SearchBtn
  expect_results result_lines.txt
  deselect
  expect_readable "$scheme-search-results"
  xdotool key --clearmodifiers alt+F4
  status=0
  wait "$runner" || status=$?
  [ "$status" -eq 0 ] || fail "closing the window in $scheme colours ended the program with $status"
done

echo "passed: both lists read back as the fixtures say, the home page handed to the desktop's" \
  "opener by Wine, closed with exit code 0; in dark and high-contrast colours every text reads" \
  "at 4.5:1"
