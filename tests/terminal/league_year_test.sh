#!/usr/bin/env bash
# The league's year of the scenario test once more with the real program in
# a real terminal: from an empty start directory, a new league set in halves
# with a position round, six nights, next season from the sixth week and its
# first night, each run a program of its own typed from the steps the
# scenario test checks (runN.steps). Every saved week and LEAGUE.TXT after
# every run are the fixtures' bytes, and tallix averages gives the final
# averages of the season's last week that the test worked out.
# Arguments: the program and the fixture directory (tests/e2e/fixtures/league_year).
set -euo pipefail

binary=$(realpath "$1")
fixtures=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"

tmux_setup
# Run k saves the week its steps type the name of last.
weeks=(00Fall1.TLX 01Fall1.TLX 02Fall1.TLX 03Fall1.TLX 04Fall1.TLX 05Fall1.TLX 06Fall1.TLX
  00Fall2.TLX 01Fall2.TLX)
for k in "${!weeks[@]}"; do
  steps="$fixtures/run$k.steps"
  week=${weeks[$k]}
  tmux_start_program "$binary"
  tmux_play_steps "$steps"
  status=$(tmux_wait_exit)
  [ "$status" = 0 ] || tmux_fail "run$k.steps: exit status $status"
  tmux_expect_restored
  cmp "$fixtures/$week" "$TMUX_TEST_DIR/$week" ||
    tmux_fail "run$k.steps: $week differs from the fixture"
  cmp "$fixtures/LEAGUE-$k.TXT" "$TMUX_TEST_DIR/LEAGUE.TXT" ||
    tmux_fail "run$k.steps: LEAGUE.TXT differs from LEAGUE-$k.TXT"
  [ ! -e "$TMUX_TEST_DIR/TALLIX.RCV" ] || tmux_fail "run$k.steps: a recovery copy is left"
done
# Last season's files are as its nights left them.
cmp "$fixtures/06Fall1.TLX" "$TMUX_TEST_DIR/06Fall1.TLX" ||
  tmux_fail "last season's 06Fall1.TLX was changed"

"$binary" averages "$TMUX_TEST_DIR/06Fall1.TLX" --format csv --no-bom >"$TMUX_TEST_DIR/averages.csv" ||
  tmux_fail "tallix averages failed"
cmp "$fixtures/averages.csv" "$TMUX_TEST_DIR/averages.csv" ||
  tmux_fail "the final averages differ from averages.csv"

echo "1 passed, 0 failed"
