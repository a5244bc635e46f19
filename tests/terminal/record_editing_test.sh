#!/usr/bin/env bash
# A bowler's average corrected from the Edit menu in a real terminal: a week
# loaded, Edit, Bowlers, the second team, its first bowler (no games yet, so
# the typed average is kept); the editor opened again shows the new average;
# the week saved from the menu gives the handicap that follows it
# ((200 - 150) x 80 % = 40), read back with the program's standings report.
# Arguments: the program and a league file of week 5.
set -euo pipefail

binary=$(realpath "$1")
league_file=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"

tmux_setup
cp "$league_file" "$TMUX_TEST_DIR/05MAR02.TLX"
tmux_start_program "$binary"

tmux_past_title
tmux_load_week "05MAR02.TLX"

# Edit, Bowlers: the second team, its first bowler.
open_cy_young() {
  tmux_wait_for "Gutter Kings"
  tmux_send Down Enter
  tmux_wait_for "Di Prince"
  tmux_send Enter
  tmux_wait_for "[ Valid Keys ]"
  tmux_wait_for "Bowler     Cy Young"
}
# An Esc answers only once no key follows it closely: wait for it to act.
tmux_send Escape
tmux_wait_gone "Load a league"
tmux_type "E"
tmux_wait_for "League settings"
tmux_type "B"
tmux_send Enter
open_cy_young
tmux_wait_for "Average                     0"

# Past the name, games and pins; 150 for the average; Esc.
tmux_send Enter Enter Enter
tmux_type "150"
tmux_send Enter Escape
tmux_wait_gone "[ Valid Keys ]"

# The menu opens again on Bowlers: the editor shows the average kept.
tmux_wait_for "League settings"
tmux_send Enter
open_cy_young
tmux_wait_for "Average                   150"
tmux_send Escape
tmux_wait_gone "[ Valid Keys ]"

# File, Save the week as APR09; then end the program.
tmux_send Escape
tmux_wait_gone "League settings"
tmux_type "F"
tmux_wait_for "Save the week"
tmux_send Down Enter
tmux_wait_for "Filename:"
tmux_type "apr09"
tmux_send Enter
tmux_wait_gone "Filename:"
tmux_wait_file "$TMUX_TEST_DIR/05Apr09.TLX"
tmux_wait_for "Save the week"
tmux_end_program "Save the week"

# Hdcp, total pins, games and average of the bowler in the saved week: the
# second team stands on the right of the first team's bowler lines.
line=$("$binary" report standings "$TMUX_TEST_DIR/05Apr09.TLX" | grep -E "^Ann Kovacs +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+ +Cy Young" | head -n1)
case "$line" in
  *"Cy Young             40     0  0 150"*) ;;
  *) tmux_fail "the saved week's standings show: $line" ;;
esac

echo "1 passed, 0 failed"
