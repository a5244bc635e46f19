#!/usr/bin/env bash
# A league made from the menu in a real terminal: New league (the set-up
# form, the team names, one bowler a team), saved as a week's file, the
# program ended and started again, the file loaded from the list and its name
# offered again in the save dialogue.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

# Leaves an open pull-down for the bar; the next letter must not follow the
# Esc so closely that the two read as one Alt key.
to_bar() {
  tmux_send Escape
  tmux_wait_gone "$1"
}

tmux_setup
tmux_start_program "$binary"
tmux_past_title

tmux_open_setup_form
# Name, officers, not mixed, scratch (the handicap is skipped), 2 points a
# game and 1 for the series, no manual handicap, 2 teams of 1, no games for
# averages, week 5 (the first night to come: the league is saved as week 4).
for value in "trios" "ann" "bob" "metro" "n" "y" "2" "1" "" "2" "1" "0" "5"; do
  tmux_enter "$value"
done
tmux_new_season_teams "aces" "kings"
tmux_wait_for "[ Aces ]"
tmux_enter "ann"
tmux_wait_for "[ Kings ]"
tmux_enter "bob"
tmux_wait_gone "[ Valid Keys ]"
tmux_wait_for "Weekly processing"

to_bar "Weekly processing"
tmux_type "F"
tmux_wait_for "Save the week"
tmux_send Down
tmux_send Enter
tmux_wait_for "Filename:"
tmux_enter "mar02"
tmux_wait_file "$TMUX_TEST_DIR/04Mar02.TLX"
tmux_wait_gone "Filename:"
head -c 64 "$TMUX_TEST_DIR/04Mar02.TLX" | grep -q "^Trios,Ann,Bob,Metro," ||
  tmux_fail "the week's file starts with: $(head -n 1 "$TMUX_TEST_DIR/04Mar02.TLX")"

tmux_end_program "Save the week"

# Started again: the week is in the list, loads, and its name is offered.
tmux_start_program "$binary"
tmux_past_title
tmux_type "F"
tmux_wait_for "Load a league"
tmux_send Enter
tmux_wait_for "Choose Last Weeks Data"
tmux_wait_for "04Mar02.TLX"
tmux_send Enter
tmux_wait_gone "Choose Last Weeks Data"
tmux_wait_for "Save the week"
tmux_send Down
tmux_send Enter
tmux_wait_for "Filename:Mar02.TLX"
tmux_send Escape
tmux_wait_gone "Filename:"
tmux_end_program "Save the week"

echo "1 passed, 0 failed"
