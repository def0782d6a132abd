# shellcheck shell=bash disable=SC2154
# Sourced by the tests that measure how the window's texts read on screenshots.
# Needs `drivers`, `out` and `fail`, the window's place on screen (X, Y) and its controls'
# (bx.. button, cx.. credit line, lx.. heading, px.. puzzle, mx.. results).

# Insets, in pixels, from an object's extents on screen to the text it paints (legibility.h).
read -r text_inset credit_inset results_right < <("$drivers/measure_legibility" --insets)

# Each text's area on screen, relative to the window, its frame left out.
texts() {
  local t=$text_inset c=$credit_inset
  echo "puzzle $((px - X + t)) $((py - Y + t)) $((pw - 2 * t)) $((ph - 2 * t))"
  echo "button $((bx - X + t)) $((by - Y + t)) $((bw - 2 * t)) $((bh - 2 * t))"
  echo "credit $((cx - X + c)) $((cy - Y + c)) $((cw - 2 * c)) $((ch - 2 * c))"
  echo "heading $((lx - X)) $((ly - Y)) $lw $lh"
  echo "results $((mx - X + t)) $((my - Y + t)) $((mw - results_right)) $((mh - 2 * t))"
}
# Every text reads at MINIMUM:1 or better on the screenshot OUT/NAME.png.
readable() {
  local name ax ay aw ah ratio
  while read -r name ax ay aw ah; do
    ratio=$("$drivers/measure_legibility" "$out/$1.png" "$ax" "$ay" "$aw" "$ah")
    echo "$1: $name $ratio:1"
    awk -v r="$ratio" -v min="$2" 'BEGIN { exit !(r >= min) }' ||
      fail "$1: the $name reads at only $ratio:1, under $2:1"
  done < <(texts)
}
