#!/usr/bin/env bash
# The program in the terminal a user already has. A whole league night at
# 80x24 and at 80x25, typed from the same steps: the new league set up and
# saved (run0 of the season's fixtures), then its first night (lanes, scores
# with new and roster subs, the standings and the recap printed, the week
# saved); both sizes save the same weeks and print the same pages, those of
# the fixtures. On 24 rows the status line under the menu bar is not shown:
# the steps wait for the bar itself. Then a night's score sheet through
# resizes, from 80x25 to 80x24 (the sheet and its field still in sight), to
# 132x43 (the screen centred, nothing but blanks around it) and back; the
# night goes on and saves the week worked out by hand.
# Arguments: the program, the fixture directory of the season's new start,
# the handicap night's week before (04TUE01) and the week after.
set -euo pipefail

binary=$(realpath "$1")
fixtures=$(realpath "$2")
before=$(realpath "$3")
after=$(realpath "$4")
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/handicap_night.sh"

tmux_setup

# The steps of a run, waiting for the menu bar where they wait for the
# status line.
steps() {
  sed 's/^wait Press F1 for help F2 for Calculator$/wait ║ File  League  Edit  Print  Options/' \
    "$fixtures/$1"
}

# Both runs at ROWS rows, in a directory of their own.
night_at() {
  local rows=$1 run
  mkdir "$TMUX_TEST_DIR/$rows"
  for run in run0 run1; do
    TMUX_TEST_ROWS=$rows tmux_start_program env -C "$TMUX_TEST_DIR/$rows" "$binary"
    tmux_play_steps <(steps "$run.steps")
    status=$(tmux_wait_exit)
    [ "$status" = 0 ] || tmux_fail "$run at 80x$rows: exit status $status"
    tmux_expect_restored
  done
}
night_at 25
night_at 24
for file in 01Metro.TLX 02Metro.TLX; do
  cmp "$TMUX_TEST_DIR/25/$file" "$TMUX_TEST_DIR/24/$file" || tmux_fail "$file differs at 80x24"
  cmp "$fixtures/$file" "$TMUX_TEST_DIR/24/$file" || tmux_fail "$file differs from the fixture"
done
cmp "$TMUX_TEST_DIR/25/PRINTER.TXT" "$TMUX_TEST_DIR/24/PRINTER.TXT" ||
  tmux_fail "the pages printed at 80x24 differ"
cmp "$fixtures/02Metro.PRN" "$TMUX_TEST_DIR/24/PRINTER.TXT" ||
  tmux_fail "the pages printed differ from 02Metro.PRN"

# The screen's rows as the pane shows them.
pane_row() {
  tmux_screen | sed -n "${1}p"
}

# Fails unless the pane (132x43) holds nothing outside the screen: rows 10
# to 34, columns 27 to 106.
expect_clean_margin() {
  local LC_ALL row=0 line
  LC_ALL=$(tmux_utf8_locale)
  while IFS= read -r line; do
    row=$((row + 1))
    if [ "$row" -lt 10 ] || [ "$row" -gt 34 ]; then
      [[ $line =~ ^\ *$ ]] || tmux_fail "row $row, in the margin, holds: $line"
    else
      [[ ${line:0:26} =~ ^\ *$ ]] || tmux_fail "row $row holds text left of the screen: $line"
      [[ ${line:106} =~ ^\ *$ ]] || tmux_fail "row $row holds text right of the screen: $line"
    fi
  done < <(tmux_screen)
  [ "$row" = 43 ] || tmux_fail "the pane has $row rows, not 43"
}

# A score sheet through resizes.
cp "$before" "$TMUX_TEST_DIR/04TUE01.TLX"
start_with_last_week
start_night
subs_question Strikers
tmux_enter "1"
tmux_wait_for "New Sub"
tmux_send Right
tmux_enter ""
tmux_wait_for "Pg Up to redo Subs ESC to total"
for game in 0 0 0 170; do tmux_enter "$game"; done
tmux_wait_for "Hy Dean                28      170"

# 24 rows: the sheet from its title to its key line, the field being typed.
tmux_resize 80 24
tmux_wait_for "Hy Dean                28      170"
tmux_wait_for "[ Strikers ]"
tmux_wait_for "Pg Up to redo Subs ESC to total"
tmux_type "18"
tmux_wait_for "Hy Dean                28      170     18"

# 132x43: the 80x25 screen centred, its row 1 on row 10 and its column 1 on
# column 27, every other cell blank.
tmux_resize 132 43
tmux_wait_for "$(printf '%30s' '')╔════════════════════════════[ Strikers ]"
[ "$(pane_row 12)" = "$(printf '%30s' '')╔════════════════════════════[ Strikers ]════════════════════════════╗" ] ||
  tmux_fail "the sheet's top frame is not on row 12 from column 31"
expect_clean_margin
tmux_type "0"
tmux_wait_for "Hy Dean                28      170     180"

# Back to 80x25: the night goes on as typed.
tmux_resize 80 25
tmux_wait_for "Press F1 for help F2 for Calculator"
tmux_enter ""
for game in 160 150 140 160 150 160 140; do tmux_enter "$game"; done
tmux_wait_for "Is this correct (Y/N)?"
tmux_enter "Y"
tmux_wait_gone "[ Strikers ]"
subs_question "Alley Cats"
tmux_enter ""
sheet "Alley Cats" 160 150 170 180 190 170 146 160 170
last_two_teams
save_and_end
cmp <(tail -n +2 "$after") <(tail -n +2 "$TMUX_TEST_DIR/05Tue01.TLX") ||
  tmux_fail "the week saved after the resizes differs from the week worked out by hand"

echo "1 passed, 0 failed"
