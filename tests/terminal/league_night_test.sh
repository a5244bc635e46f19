#!/usr/bin/env bash
# A short league night in a real terminal: a scratch league's week loaded,
# League, Weekly processing: today's date and the next week, the lanes from
# lane 5 (the second team first), each team's games and its confirmation;
# the week saved from the menu and its standings read back with the
# program's report: the Rockets 13 points to 8 (a tied game shares its two
# points), 3020 pins.
# Arguments: the program and the week before (week 6).
set -euo pipefail

binary=$(realpath "$1")
league_file=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"

tmux_setup
cp "$league_file" "$TMUX_TEST_DIR/06MON01.TLX"
tmux_start_program "$binary"
tmux_past_title

tmux_load_week "06MON01.TLX"
# An Esc answers only once no key follows it closely: wait for it to act.
tmux_send Escape
tmux_wait_gone "Load a league"

# League, Weekly processing.
tmux_type "L"
tmux_wait_for "Weekly processing"
tmux_send Enter
# Today's date is offered, under this month's calendar.
today=$(LC_ALL=C date +"%B  %-d  %Y")
tmux_wait_for "Please enter the date: $today"
tmux_wait_for "Sun  Mon  Tue  Wed  Thu  Fri  Sat"
tmux_send Enter
tmux_wait_for "Please enter the Week Number:  7"
tmux_send Enter
tmux_wait_for "Starting lane"
tmux_type "5"
tmux_send Enter
tmux_wait_for "What team bowled on lane   5"
tmux_type "2"
tmux_send Enter
tmux_wait_for "What team bowled on lane   6"
tmux_type "1"
tmux_send Enter
tmux_wait_for "Is this correct (Y/N)?"
tmux_type "Y"
tmux_send Enter

# One team's sheet: no subs, two bowlers' games, the totals, Y.
enter_team() {
  local team=$1 totals=$2
  shift 2
  tmux_wait_for "[ $team ]"
  tmux_wait_for "Press ENTER if no sub bowled"
  tmux_send Enter
  tmux_wait_for "Pg Up to redo Subs ESC to total"
  local game
  for game in "$@"; do
    tmux_type "$game"
    tmux_send Enter
  done
  tmux_wait_for "$totals"
  tmux_wait_for "Is this correct (Y/N)?"
  tmux_type "Y"
  tmux_send Enter
}
enter_team Comets " 350      320      340         1010" 170 190 150 180 130 190
enter_team Rockets " 350      320      350         1020" 200 180 190 150 140 160

# The standings are offered at the end of the night: not now.
tmux_wait_for "View the standings (Y/N)? :Y:"
tmux_type "N"
tmux_send Enter
tmux_wait_gone "View the standings"

# Back at the menu: File, Save the week as MON01; then end the program.
tmux_save_week "mon01" "07Mon01.TLX"
tmux_end_program "Save the week"

standings=$("$binary" report standings "$TMUX_TEST_DIR/07Mon01.TLX")
for expected in \
  "   1  Rockets                        13.0    8.0   3020     9  326  360 1050" \
  "   2  Comets                          6.0   15.0   2910     9  332  355 1010"; do
  grep -qxF -- "$expected" <<<"$standings" || tmux_fail "the saved week's standings lack: $expected
$standings"
done

grep -qF -- "Association     : Metro                  $today" <<<"$standings" ||
  tmux_fail "the saved week's standings lack the date $today
$standings"

echo "1 passed, 0 failed"
