#!/usr/bin/env bash
# A league night corrected in a real terminal: the handicap night entered
# with Bob Ray's 190 in game 2 typed as 290 (the season's high game), the
# Alley Cats corrected from the League menu, the standings looked at on the
# screen (the wrong high game gone, a page down), the week saved. The saved
# week is the week worked out by hand, but for the night's date, which is
# today's.
# Arguments: the program, the week before (04TUE01) and the week after.
set -euo pipefail

binary=$(realpath "$1")
before=$(realpath "$2")
after=$(realpath "$3")
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/handicap_night.sh"

tmux_setup
cp "$before" "$TMUX_TEST_DIR/04TUE01.TLX"
start_with_last_week
start_night
first_two_teams 290
last_two_teams

# League, Correct a team: the Alley Cats, first of the teams confirmed.
tmux_wait_for "Correct a team"
tmux_type "C"
tmux_send Enter
tmux_wait_for "1...Alley Cats"
tmux_wait_for "4...Gutter Kings"
tmux_send Enter
# Their sheet as confirmed: every value shown, then edited from Ann's game 1.
tmux_wait_for "[ Alley Cats ]"
tmux_wait_for "Bob Ray"
tmux_wait_for "290"
for key in "" "" "" "" 190 "" "" "" ""; do tmux_enter "$key"; done
tmux_wait_for "Is this correct (Y/N)?"
tmux_enter "Y"
tmux_wait_for "Alley Cats is corrected:"
tmux_send Space
tmux_wait_gone "is corrected"

# Print, View standings: the high games without the 290, then a page down.
tmux_send Escape
tmux_wait_gone "Correct a team"
tmux_type "P"
tmux_wait_for "View standings"
tmux_type "V"
tmux_send Enter
tmux_wait_for "[ Standings: Tuesday Night, week 5, "
tmux_wait_for "Kit Bell       205 Kit Bell        212"
screen=$(tmux_screen)
! grep -qF "290" <<<"$screen" || tmux_fail "the corrected standings still show the 290
$screen"
tmux_send PageDown
tmux_wait_for "Cy Hart              32  1916 12 159"
tmux_send Escape
tmux_wait_gone "[ Standings:"
tmux_wait_for "View standings"
tmux_send Escape
tmux_wait_gone "View standings"

# From the League pull-down, as after the night: the week saved.
tmux_type "L"
save_and_end
cmp <(tail -n +2 "$after") <(tail -n +2 "$TMUX_TEST_DIR/05Tue01.TLX") ||
  tmux_fail "the corrected week differs from the week typed right"

echo "1 passed, 0 failed"
