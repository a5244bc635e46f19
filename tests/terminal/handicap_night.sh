# The handicap night of the league night scenarios, typed into the program
# in tmux: four teams on lanes 3-1 and 4-2 (the Strikers with Sue from the
# roster, the Alley Cats, the Gutter Kings with Jo absent and Vic Ames a new
# sub, the Pin Pals), and the save of its week as TUE01. Sourced by the
# terminal tests after tmux_lib.sh.

# From the menu bar: League, Weekly processing, today's date and the next
# week, lanes from lane 1: 3, 1, 4, 2.
start_night() {
  tmux_type "L"
  tmux_wait_for "Weekly processing"
  tmux_send Enter
  tmux_wait_for "Please enter the date:"
  tmux_enter ""
  tmux_wait_for "Please enter the Week Number:  5"
  tmux_enter ""
  tmux_wait_for "Starting lane"
  tmux_enter ""
  local team
  for team in 3 1 4 2; do
    tmux_wait_for "What team bowled on lane"
    tmux_enter "$team"
  done
  tmux_wait_for "Is this correct (Y/N)?"
  tmux_enter "Y"
}

# The sheet of TEAM once its subs are chosen: the games line by line, the
# totals shown, Y.
sheet() {
  local team=$1
  shift
  tmux_wait_for "Pg Up to redo Subs ESC to total"
  local game
  for game in "$@"; do tmux_enter "$game"; done
  tmux_wait_for "Is this correct (Y/N)?"
  tmux_enter "Y"
  tmux_wait_gone "[ $team ]"
}

subs_question() {
  tmux_wait_for "[ $1 ]"
  tmux_wait_for "Press ENTER if no sub bowled"
}

# The first two teams; the Alley Cats' Bob Ray bowled 190 in game 2 unless
# another game is given.
first_two_teams() {
  local bob=${1:-190}
  # Strikers: one sub, Sue from the roster (the list discards keys typed
  # before it is drawn).
  subs_question Strikers
  tmux_enter "1"
  tmux_wait_for "New Sub"
  tmux_send Right
  tmux_enter ""
  sheet Strikers 0 0 0 170 180 160 150 140 160 150 160 140
  subs_question "Alley Cats"
  tmux_enter ""
  sheet "Alley Cats" 160 150 170 180 "$bob" 170 146 160 170
}

last_two_teams() {
  # Gutter Kings: Jo absent; Vic, a new sub keeping his average of 150.
  subs_question "Gutter Kings"
  tmux_enter "1"
  tmux_wait_for "New Sub"
  tmux_enter ""
  tmux_wait_for "New Sub's Name"
  tmux_enter "vic ames"
  tmux_wait_for "1 = Calculate 2 = Keep average"
  tmux_enter ""
  tmux_wait_for "Average"
  tmux_enter "150"
  sheet "Gutter Kings" -145 -145 -145 190 200 180 120 130 110 150 150 150
  subs_question "Pin Pals"
  tmux_enter ""
  sheet "Pin Pals" 140 150 130 170 160 180 180 190 170
  # The standings offered at the end of the night: not now.
  tmux_wait_for "View the standings (Y/N)?"
  tmux_enter "N"
  tmux_wait_gone "View the standings"
}

# From the menu after the night: File, Save the week as TUE01; the program ends.
save_and_end() {
  tmux_save_week "tue01" "05Tue01.TLX"
  tmux_end_program "Save the week"
}

# The program started on the start directory with last week (04TUE01.TLX)
# in it: past the title, the week loaded, back at the menu bar.
start_with_last_week() {
  tmux_start_program "$binary"
  tmux_past_title
  tmux_load_week "04TUE01.TLX"
  tmux_send Escape
  tmux_wait_gone "Load a league"
}

