#!/usr/bin/env bash
# The Season item of the Print menu in a real terminal, over a season's week
# files and with no league loaded: a bowler's place (Bandits, slot 3: the
# bowler before the sub swap and the sub after it), a team's weeks and the
# honours, each in the viewer, then back to the menu.
# Arguments: the program and the directory of the season's week files.
set -euo pipefail

binary=$(realpath "$1")
season=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"

tmux_setup
cp "$season"/*.TLX "$TMUX_TEST_DIR/"
tmux_start_program "$binary"
tmux_past_title
tmux_type "P"
tmux_wait_for "Season"
tmux_type "A"
tmux_send Enter
tmux_wait_for "A bowler's weeks"
tmux_send Enter
tmux_wait_for "8...Hornets"
tmux_send Down
tmux_send Enter
tmux_wait_for "1...Al Baker"
tmux_send Down
tmux_send Down
tmux_send Enter
tmux_wait_for "Season - Bandits, bowler 3"
tmux_wait_for "Carl Baker, bowler 3 of Bandits, weeks 2 to 4"
tmux_wait_for "Pat Page, bowler 3 of Bandits, weeks 5 to 6"
tmux_wait_for "   6  April 5 1989        151  158  165    474   31   1959    12  163"
tmux_send Escape
tmux_wait_gone "Season - Bandits"
tmux_wait_for "A team's weeks"
tmux_send Down
tmux_send Down
tmux_send Enter
tmux_wait_for "8...Hornets"
tmux_send Enter
tmux_wait_for "Aces, place "
tmux_send Escape
tmux_wait_gone "Season - Aces"
tmux_send Down
tmux_send Enter
tmux_wait_for "Season - Honours"
tmux_wait_for "Teams: High Scratch Game"
tmux_send Escape
tmux_wait_gone "Season - Honours"
tmux_wait_for "The weeks read"
tmux_send Escape
tmux_wait_gone "The weeks read"
tmux_end_program "Season"

echo "1 passed, 0 failed"
