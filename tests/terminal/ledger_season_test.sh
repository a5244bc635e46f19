#!/usr/bin/env bash
# The treasurer's season of the scenario test once more with the real
# program in a real terminal: five programs, each started on the week files
# of the weeks before it and typed from the same steps the scenario test
# checks (runN.steps). At the end the book holds what the scenario test
# worked out: `tallix ledger` gives its report byte for byte, the sqlite3
# shell reads the reversal and the prorated share, and the printed
# statement is on the paper.
# Arguments: the program and the fixture directory (tests/e2e/fixtures/ledger).
set -euo pipefail

binary=$(realpath "$1")
fixtures=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"

tmux_setup
k=0
for steps in "$fixtures"/run*.steps; do
  k=$((k + 1))
  # The week files saved before this run (the fourth saves its own).
  for week in 1 2 3; do
    if [ "$week" -le "$k" ]; then cp "$fixtures/0${week}CASH0.TLX" "$TMUX_TEST_DIR/"; fi
  done
  tmux_start_program "$binary"
  tmux_play_steps "$steps"
  status=$(tmux_wait_exit)
  [ "$status" = 0 ] || tmux_fail "$(basename "$steps"): exit status $status"
  tmux_expect_restored
done

[ -f "$TMUX_TEST_DIR/04Cash0.TLX" ] || tmux_fail "the fourth night was not saved"
cmp "$fixtures/ledger.txt" <("$binary" ledger "$TMUX_TEST_DIR") ||
  tmux_fail "the treasurer's report differs from ledger.txt"
book="$TMUX_TEST_DIR/LEDGER.DB"
[ "$(sqlite3 -readonly "$book" 'SELECT id, cents, reverses, note FROM entries WHERE id IN (9, 10)')" \
  = $'9|1500||\n10|-1500|9|paid twice' ] || tmux_fail "the reversal is not in the book as it should be"
[ "$(sqlite3 -readonly "$book" 'SELECT cents, share_cents, weeks_paid FROM entries WHERE id = 20')" \
  = '600|1200|2' ] || tmux_fail "Ann's prorated share is not in the book as it should be"
grep -qF "   20 Ann (team 1)                              12.00     2 of 4           6.00" \
  "$TMUX_TEST_DIR/PRINTER.TXT" || tmux_fail "the printed statement lacks Ann's share"
grep -qF "Left in the prize fund                                                    30.00" \
  "$TMUX_TEST_DIR/PRINTER.TXT" || tmux_fail "the printed statement lacks what is left"

echo "1 passed, 0 failed"
