#!/usr/bin/env bash
# On a private X server and session bus: start-up of statepairs against the floor of any Qt
# window with text (exec to first paint, taking turns, and peak resident memory), then real
# clicks on the button timed to the repainted results. Single runs here vary by a third, so
# the ratio is a median over many rounds.
# usage: bench/desktop_bench.sh [BIN_DIR] [ROUNDS]   (defaults: build/test/games, 50)
set -euo pipefail
bin=$(realpath "${1:-build/test/games}")
rounds=${2:-50}

if [ "${INSIDE_STARTUP_BENCH:-}" != 1 ]; then
  INSIDE_STARTUP_BENCH=1 exec "$(dirname "$0")/../tests/lib/private-desktop" "$0" "$bin" "$rounds"
fi

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
paint() { "$bin/first_paint" "$@" 2>/dev/null; }
for _ in 1 2 3; do paint "$bin/statepairs" >/dev/null; paint "$bin/baseline_window" >/dev/null; done

# Each round runs the three once, in an order rotated from round to round, so that no program
# always follows the same one.
program=() label=() bare=()
for round in $(seq "$rounds"); do
  for turn in 0 1 2; do
    case $(((round + turn) % 3)) in
      0) program+=("$(paint "$bin/statepairs")") ;;
      1) label+=("$(paint "$bin/baseline_window")") ;;
      2) bare+=("$(paint "$bin/baseline_window" --no-label)") ;;
    esac
  done
done

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
ratios() { local -n a=$1 b=$2; for k in "${!a[@]}"; do echo "${a[$k]} ${b[$k]}" | awk '{print $1/$2}'; done; }
summary() { local r; r=$(ratios "$1" "$2"); printf '%s: median %.3f, min %.3f, max %.3f\n' "$3" \
  "$(median $r)" "$(printf '%s\n' $r | sort -g | head -1)" "$(printf '%s\n' $r | sort -g | tail -1)"; }

echo "first paint, median of $rounds runs (ms): statepairs $(median "${program[@]}")," \
  "one-label window $(median "${label[@]}"), bare window $(median "${bare[@]}")"
summary program label "statepairs / one-label window"
summary bare label "bare window / one-label window"

peak() { /usr/bin/time -f %M "$bin/first_paint" "$@" 2>&1 >/dev/null | tail -1; }
echo "peak resident memory (KiB): statepairs $(peak "$bin/statepairs")," \
  "one-label window $(peak "$bin/baseline_window"), bare window $(peak "$bin/baseline_window" --no-label)"

# Clicks on the middle of the button, timed to the repainted result area.
read -r _ bx by bw bh < <("$bin/design_geometry" 96 | grep '^SearchBtn ')
read -r _ mx my mw mh < <("$bin/design_geometry" 96 | grep '^Memo2 ')
"$bin/statepairs" 2>/dev/null &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Find State abbreviaitions' | head -n 1)
"$bin/click_paint" "$window" $((bx + bw / 2)) $((by + bh / 2)) "$mx" "$my" "$mw" "$mh" 40
kill "$pid"
