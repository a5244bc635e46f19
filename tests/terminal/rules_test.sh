#!/usr/bin/env bash
# League, Rules in a real terminal, with no league loaded: the form shows
# the program's own rules; F1 on a field gives its help; the rules typed and
# confirmed with Y are kept in LEAGUE.TXT, which the form shows again the
# next time it opens. A LEAGUE.TXT damaged by hand is then said with its
# line, and left as it is.
# Arguments: the program.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

tmux_setup
tmux_start_program "$binary"
tmux_past_title

open_rules() {
  tmux_type "L"
  tmux_wait_for "Rules"
  tmux_type "R"
  tmux_send Enter
}

open_rules
tmux_wait_for "[ League Rules ]"
tmux_wait_for "Absentee score (T typed, A average less, P %)..:T:"
tmux_wait_for "Earning rule (E every point, A average - 10)...:E:"

# F1 on the first field: its help, then back to the field.
tmux_send F1
tmux_wait_for "his average less a number of pins"
tmux_send Escape
tmux_wait_gone "his average less a number of pins"

# Absentee: average less 10; his handicap; a vacancy of 120 (women's the
# same, no handicap); a cap of 51; no negative handicap; team 8 the bye;
# the earning rule.
tmux_enter "A"
tmux_enter ""
tmux_enter ""
tmux_enter "120"
tmux_enter ""
tmux_enter ""
tmux_enter "51"
tmux_enter ""
tmux_enter "8"
tmux_enter "A"
# The season whole and without position rounds, as it was.
tmux_enter ""
tmux_enter ""
tmux_enter ""
tmux_wait_for "Is this correct (Y/N)?"
tmux_enter "Y"
tmux_wait_gone "[ League Rules ]"
tmux_wait_file "$TMUX_TEST_DIR/LEAGUE.TXT"
expected=$'TALLIX league side file 1\n\n[rules]\nabsentee score = average - 10
absentee handicap = own\nvacancy score = 120\nvacancy handicap = 0\nhandicap cap = 51
negative handicap = no\nbye team = 8\nearning rule = average - 10 per bowler'
[ "$(cat "$TMUX_TEST_DIR/LEAGUE.TXT")" = "$expected" ] ||
  tmux_fail "LEAGUE.TXT holds: $(cat -A "$TMUX_TEST_DIR/LEAGUE.TXT")"

# Opened again, it shows them; left with Esc, nothing changes.
tmux_wait_for "Weekly processing"
tmux_send Escape
tmux_wait_gone "Weekly processing"
open_rules
tmux_wait_for "Handicap at most, blank for no cap (0 - 300)...: 51:"
tmux_wait_for "Bye team, 0 for none (0 - 36)..................: 8:"
tmux_send Escape
tmux_wait_gone "[ League Rules ]"

# Damaged by hand: said with its line and reason, and left alone.
printf 'TALLIX league side file 1\n[rules]\nbye team = eight\n' >"$TMUX_TEST_DIR/LEAGUE.TXT"
tmux_wait_for "Weekly processing"
tmux_send Escape
tmux_wait_gone "Weekly processing"
open_rules
tmux_wait_for "The league's rules in LEAGUE.TXT cannot be used:"
tmux_wait_for "line 3: bye team \"eight\" is not a whole number from 1 to 36"
tmux_send Space
tmux_wait_gone "cannot be used"
[ "$(cat "$TMUX_TEST_DIR/LEAGUE.TXT")" = $'TALLIX league side file 1\n[rules]\nbye team = eight' ] ||
  tmux_fail "the damaged LEAGUE.TXT was changed: $(cat -A "$TMUX_TEST_DIR/LEAGUE.TXT")"
tmux_end_program "Weekly processing"
