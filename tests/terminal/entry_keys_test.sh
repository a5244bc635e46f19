#!/usr/bin/env bash
# The keys of the field prompts in a real terminal, in a new mixed league:
# help on F1 and the calculator on F2 leave the field taking the keys as
# before them (F1, Esc, 80 in the handicap is 80, not 800; 20, F2, Esc, 0 in
# its base is 200); Esc leaves a roster question after a refused answer; and
# the bowler editor's sex and average-mode fields, still 0, are left with
# Enter.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

# The set-up form's line of a field, from its label.
form_line() {
  tmux_screen | grep -F "$1" | head -n1
}

tmux_setup
tmux_start_program "$binary"
tmux_past_title

tmux_open_setup_form
# Name, officers, mixed, not scratch.
for value in "trios" "ann" "bob" "metro" "y" "n"; do
  tmux_enter "$value"
done
# The handicap: help, then 80.
tmux_send F1
tmux_wait_for "ESC - Cancel"
tmux_send Escape
tmux_wait_gone "ESC - Cancel"
tmux_enter "80"
form_line "Handicap....." | grep -qF ": 80:" || tmux_fail "the handicap reads $(form_line "Handicap.....")"
# Its base: 20, the calculator, then 0.
tmux_type "20"
tmux_send F2
tmux_wait_for "Operators + - / * C = Clear ESC CR = Total"
tmux_send Escape
tmux_wait_gone "Operators + - / * C = Clear ESC CR = Total"
tmux_enter "0"
form_line "Subtracted from" | grep -qF ":200:" ||
  tmux_fail "the base reads $(form_line "Subtracted from")"
# 2 points a game, 1 the series, no manual handicap, 2 teams of 1, averages
# kept 3 games, week 1.
for value in "2" "1" "n" "2" "1" "3" "1"; do
  tmux_enter "$value"
done
tmux_new_season_teams "aces" "kings"

# A wrong average mode, then Esc: the question goes, the next team comes.
tmux_wait_for "[ Aces ]"
tmux_enter "ann"
tmux_wait_for "1 = Calculate 2 = Keep average"
tmux_enter "7"
tmux_wait_for "1 = Calculate 2 = Keep average"
tmux_send Escape
tmux_wait_gone "1 = Calculate 2 = Keep average"
tmux_wait_for "[ Kings ]"
# A wrong average, then Esc.
tmux_enter "bob"
tmux_wait_for "1 = Calculate 2 = Keep average"
tmux_enter ""
tmux_wait_for "▀ Average ▀"
tmux_enter "400"
tmux_wait_for "▀ Average ▀"
tmux_send Escape
tmux_wait_gone "[ Valid Keys ]"

# Edit, Bowlers: Ann's sex and average mode are still 0; Enter takes each
# and the editor ends after High Series.
tmux_wait_for "Weekly processing"
tmux_send Escape
tmux_wait_gone "Weekly processing"
tmux_type "E"
tmux_wait_for "League settings"
tmux_type "B"
tmux_send Enter
tmux_wait_for "Kings"
tmux_send Enter
tmux_wait_for "Ann"
tmux_send Enter
tmux_wait_for "[ Valid Keys ]"
tmux_wait_for "Sex 1=Male 2=Female"
tmux_send Enter Enter Enter Enter
tmux_send Enter Enter Enter Enter
tmux_wait_gone "[ Valid Keys ]"
# The league is not saved: Yes to "End anyway?".
tmux_end_program "League settings" "Data has not been saved, End anyway?"

echo "1 passed, 0 failed"
