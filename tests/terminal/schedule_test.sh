#!/usr/bin/env bash
# The schedule in a real terminal: a scratch league's week loaded, League,
# Schedule from lane 5: the one week of two teams shown and kept in
# SCHEDULE.CSV; then League, Weekly processing: the starting lane offered
# from the schedule and the lanes filled from it, taken with Y, both teams'
# games and the week saved, its standings read back with the program's
# report. Then a damaged SCHEDULE.CSV: said with its line, and the lanes are
# typed as ever.
# Arguments: the program and the week before (week 6, two teams).
set -euo pipefail

binary=$(realpath "$1")
league_file=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/handicap_night.sh"

tmux_setup
cp "$league_file" "$TMUX_TEST_DIR/06MON01.TLX"
tmux_start_program "$binary"
tmux_past_title
tmux_load_week_to_bar "06MON01.TLX"

# League, Schedule (its letter S, then Enter): one week offered, lane 5.
tmux_type "L"
tmux_wait_for "Schedule"
tmux_type "S"
tmux_send Enter
tmux_wait_for "[ Schedule ]"
tmux_wait_for "2 teams, from week 7"
tmux_enter ""
tmux_enter "5"
tmux_wait_for "Schedule, week 7, lanes 5 to 6, kept in SCHEDULE.CSV"
tmux_wait_for "Lanes  5- 6   2 Comets"
tmux_wait_file "$TMUX_TEST_DIR/SCHEDULE.CSV"
grep -qF $'Week,Lane,Team,Team name\r\n7,5,2,Comets\r\n7,6,1,Rockets\r\n' \
  <(cat "$TMUX_TEST_DIR/SCHEDULE.CSV"; echo) ||
  tmux_fail "SCHEDULE.CSV holds: $(cat -A "$TMUX_TEST_DIR/SCHEDULE.CSV")"
tmux_send Escape
tmux_wait_gone "kept in SCHEDULE.CSV"

# League, Weekly processing: the lanes come from the schedule.
# The pull-down is open again on Schedule: its letter W picks the night.
tmux_wait_for "Weekly processing"
tmux_type "W"
tmux_send Enter
tmux_wait_for "Please enter the date:"
tmux_send Enter
tmux_wait_for "Please enter the Week Number:  7"
tmux_send Enter
tmux_wait_for "Starting lane"
# The box offers the schedule's first lane.
tmux_screen | grep -qE '^ {10}5 ' || tmux_fail "the starting lane offered is not 5"
tmux_send Enter
tmux_wait_for "Is this correct (Y/N)?"
tmux_wait_for "Comets                      Rockets"
tmux_type "Y"
tmux_send Enter

# Each team's sheet: no subs, two bowlers' games, Y.
for team in "Comets 170 190 150 180 130 190" "Rockets 200 180 190 150 140 160"; do
  # shellcheck disable=SC2086
  set -- $team
  tmux_wait_for "[ $1 ]"
  tmux_wait_for "Press ENTER if no sub bowled"
  tmux_enter ""
  sheet "$@"
done
# The standings are offered at the end of the night: not now.
tmux_wait_for "View the standings (Y/N)?"
tmux_enter "N"
tmux_wait_gone "View the standings"
tmux_save_week "mon01" "07Mon01.TLX"
tmux_end_program "Save the week"

# The Comets bowled the Rockets, as scheduled: the points between them.
standings=$("$binary" report standings "$TMUX_TEST_DIR/07Mon01.TLX")
grep -qxF -- "   1  Rockets                        13.0    8.0   3020     9  326  360 1050" \
  <<<"$standings" || tmux_fail "the saved week's standings are:
$standings"

# A damaged schedule: team 9 in a league of two.
printf 'Week,Lane,Team,Team name\r\n7,5,9,Comets\r\n7,6,1,Rockets\r\n' >"$TMUX_TEST_DIR/SCHEDULE.CSV"
tmux_start_program "$binary"
tmux_past_title
tmux_load_week_to_bar "06MON01.TLX"
tmux_type "L"
tmux_wait_for "Weekly processing"
tmux_send Enter
tmux_wait_for "Please enter the date:"
tmux_send Enter
tmux_wait_for "Please enter the Week Number:  7"
tmux_send Enter
tmux_wait_for "SCHEDULE.CSV is not used for week 7:"
tmux_wait_for 'line 2: the team "9" is not a team of the league (1 to 2)'
tmux_wait_for "Type the team of every lane."
tmux_send Space
tmux_wait_for "Starting lane"
tmux_send Enter
tmux_wait_for "What team bowled on lane   1"
tmux_send Escape
tmux_wait_gone "What team bowled on lane"
tmux_wait_for "Weekly processing"
tmux_end_program "Weekly processing" "Data has not been saved, End anyway?"

echo "1 passed, 0 failed"
