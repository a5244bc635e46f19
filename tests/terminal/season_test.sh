#!/usr/bin/env bash
# The season of the scenario test once more with the real program in a real
# terminal: from an empty start directory, the new league typed and saved,
# then five league nights, each in a program of its own, typed from the same
# steps the scenario test checks (runN.steps: "wait TEXT" and "gone TEXT" for
# what the screen shows before the next keys go, "keys SCRIPT" for keys in the
# headless script's notation). Every saved week and every night's printed
# pages are the same bytes as the fixtures.
# Arguments: the program and the fixture directory of one start
# (tests/e2e/fixtures/season/new or .../mid).
set -euo pipefail

binary=$(realpath "$1")
fixtures=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"

tmux_setup
printed=0
# Run k saves the k-th week of the fixtures.
mapfile -t weeks < <(cd "$fixtures" && ls -- *.TLX | sort)
k=0
for steps in "$fixtures"/run*.steps; do
  week=${weeks[$k]}
  k=$((k + 1))
  tmux_start_program "$binary"
  tmux_play_steps "$steps"
  status=$(tmux_wait_exit)
  [ "$status" = 0 ] || tmux_fail "$(basename "$steps"): exit status $status"
  tmux_expect_restored
  # The week it saved; the pages it printed are at the paper's end.
  cmp "$fixtures/$week" "$TMUX_TEST_DIR/$week" ||
    tmux_fail "$(basename "$steps"): $week differs from the fixture"
  if [ -f "$fixtures/${week%.TLX}.PRN" ]; then
    cmp "$fixtures/${week%.TLX}.PRN" <(tail -c +$((printed + 1)) "$TMUX_TEST_DIR/PRINTER.TXT") ||
      tmux_fail "$(basename "$steps"): the pages printed differ from ${week%.TLX}.PRN"
    printed=$(stat -c %s "$TMUX_TEST_DIR/PRINTER.TXT")
  fi
  [ ! -e "$TMUX_TEST_DIR/TALLIX.RCV" ] || tmux_fail "$(basename "$steps"): a recovery copy is left"
done

echo "1 passed, 0 failed"
