#!/usr/bin/env bash
# A league night that survives a closed terminal, in a real terminal: the
# handicap night of four teams (lanes 3-1 and 4-2, a roster sub, an absentee,
# a new sub) entered once without a break and saved; then entered again from
# last week's file, the terminal killed (its tmux server ended: the program
# gets SIGHUP) at the third team, the program started again, the recovery
# copy taken, the night gone on with from the third team and saved. Both
# saved weeks are the same bytes, and the same as the week worked out by hand
# but for the date of the night, which is today's. Last, the program killed
# (SIGTERM) in the middle of the team editor keeps the change in its copy.
# Arguments: the program, the week before (04TUE01) and the week after.
set -euo pipefail

binary=$(realpath "$1")
before=$(realpath "$2")
after=$(realpath "$3")
source "$(dirname "$0")/tmux_lib.sh"

source "$(dirname "$0")/handicap_night.sh"

tmux_setup

# The night without a break.
cp "$before" "$TMUX_TEST_DIR/04TUE01.TLX"
start_with_last_week
start_night
first_two_teams
last_two_teams
save_and_end
[ ! -e "$TMUX_TEST_DIR/TALLIX.RCV" ] || tmux_fail "a recovery copy is left after the save"
mv "$TMUX_TEST_DIR/05Tue01.TLX" "$TMUX_TEST_DIR/uninterrupted.week"

# The same night, the terminal gone at the third team.
start_with_last_week
start_night
first_two_teams
subs_question "Gutter Kings"
[ -f "$TMUX_TEST_DIR/TALLIX.RCV" ] || tmux_fail "no recovery copy after two confirmed teams"
pid=$(tmux_program_pid)
tmux_stop
deadline=$((SECONDS + 10))
while kill -0 "$pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || { echo "FAIL: the program outlived its terminal" >&2; exit 1; }
  sleep 0.05
done

# Started again: the copy is offered, what it holds and from when.
tmux_start_program "$binary"
tmux_wait_for "║      TALLIX      ║"
tmux_send Space
tmux_wait_for "[ TALLIX "
tmux_send Space
tmux_wait_for "[ Recovery copy ]"
tmux_wait_for "TALLIX kept a copy of a league that was not saved,"
tmux_wait_for "written on $(LC_ALL=C date +"%-d %B %Y") at "
tmux_wait_for "Tuesday Night, week 5, 4 teams (TUE01)"
tmux_wait_for "its league night stopped after 2 of 4 teams"
tmux_wait_for "Take it into memory?"
tmux_enter ""
tmux_wait_for "Press F1 for help F2 for Calculator"
tmux_type "L"
tmux_wait_for "Weekly processing"
tmux_send Enter
tmux_wait_for "The night of week 5 was stopped after 2 of 4 teams."
tmux_wait_for "The next team is Gutter Kings."
tmux_wait_for "Go on with the night?"
tmux_enter ""
last_two_teams
save_and_end
[ ! -e "$TMUX_TEST_DIR/TALLIX.RCV" ] || tmux_fail "a recovery copy is left after the save"

cmp "$TMUX_TEST_DIR/uninterrupted.week" "$TMUX_TEST_DIR/05Tue01.TLX" ||
  tmux_fail "the week saved after the recovery differs from the uninterrupted one"
# The hand-worked week, but for the night's date on the first line.
cmp <(tail -n +2 "$after") <(tail -n +2 "$TMUX_TEST_DIR/05Tue01.TLX") ||
  tmux_fail "the saved week differs from the week worked out by hand"

# Killed (SIGTERM) in the middle of the team editor, a team just renamed: the
# copy is brought up to date before the program ends by the signal.
start_with_last_week
tmux_type "E"
tmux_wait_for "High scores"
tmux_send Enter
tmux_wait_for "1...Alley Cats"
tmux_send Enter
tmux_wait_for "Total Pins + Hdcp if any"
tmux_enter "Night Owls"
tmux_wait_for "Night Owls"
[ ! -e "$TMUX_TEST_DIR/TALLIX.RCV" ] || tmux_fail "a recovery copy before the editor has ended"
kill -TERM "$(tmux_program_pid)"
status=$(tmux_wait_exit)
[ "$status" = 143 ] || tmux_fail "the program ended with status $status, not by SIGTERM"
tmux_expect_restored
# The copy's seven lines of its own (no night), then the week: team 1's name on its line 8.
sed -n 15p "$TMUX_TEST_DIR/TALLIX.RCV" | grep -qx $'Night Owls\r' ||
  tmux_fail "the recovery copy does not hold the renamed team: $(sed -n 15p "$TMUX_TEST_DIR/TALLIX.RCV")"

echo "1 passed, 0 failed"
