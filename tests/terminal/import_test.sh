#!/usr/bin/env bash
# Scores and a roster from a file in a real terminal. A night of the
# handicap league from a lane system's file (its lanes, a close match, a new
# sub, an absentee, one game mended on its sheet), the lanes and every sheet
# shown filled and confirmed, the week saved: the same bytes as the same
# night typed (the scenario test's fixture); then the night again with its
# teams that matched exactly confirmed together. Then a new league whose roster comes from a
# spreadsheet's file, every name and question taken as it was filled: the
# same bytes as the new season typed by hand (with the window sound off, as
# the scenario tests run).
# Arguments: the program, the week before the night, the night typed, and
# the new season typed.
set -euo pipefail

binary=$(realpath "$1")
before=$(realpath "$2")
night=$(realpath "$3")
season=$(realpath "$4")
source "$(dirname "$0")/tmux_lib.sh"

tmux_setup
cp "$before" "$TMUX_TEST_DIR/04TUE01.TLX"
printf '%s\r\n' \
  "Lane,Team,Bowler,Game 1,Game 2,Game 3,Absent,Handicap" \
  "1,Strikers,Gus Hart,0,0,0,," \
  "1,Strikers,Hy Dean,170,180,160,," \
  "1,Strikers,Ivy Coles,150,140,160,," \
  "1,Strikers,Sue Kane,150,160,140,," \
  "2,Alley Cats,Ann Lee,160,150,170,," \
  "2,Alley Cats,Bob Ray,180,190,170,," \
  "2,Alley Cats,Cy Hart,146,160,170,," \
  "3,Gutter Kings,Jo Park,145,145,145,Y," \
  "3,Gutter Kings,Kit Bell,190,200,180,," \
  "3,Gutter Kings,Lu Moss,120,130,110,," \
  "3,Gutter Kings,VIC AMES,150,150,150,,40" \
  "4,Pin Pals,Dot Fay,140,150,130,," \
  "4,Pin Pals,Ed Moss,170,106,180,," \
  "4,Pin Pals,Flo Gray,180,190,170,," >"$TMUX_TEST_DIR/NIGHT.CSV"

# The night from League, Weekly processing to its standings not viewed:
# every sheet opened (Ed Moss's game mended), or with "together" the teams
# that matched exactly confirmed together and only the others opened.
night_steps() {
  cat <<'STEPS'
keys L
wait Weekly processing
keys {Enter}
wait Please enter the date:
keys March  1  1989{Enter}
wait Please enter the Week Number:  5
keys {Enter}
wait Import scores from a file (Y/N)?
keys Y{Enter}
wait NIGHT.CSV
keys {Enter}
wait How NIGHT.CSV matches the league
wait Ivy Coles            Ivy Cole (close match)
wait VIC AMES             new sub
keys {Esc}
wait Use these scores (Y/N)?
keys Y{Enter}
wait Confirm the 2 teams that matched exactly (Y/N)? :Y:
STEPS
  if [ "${1:-}" = together ]; then
    echo "keys {Enter}"
  else
    echo "keys N{Enter}"
  fi
  cat <<'STEPS'
wait Starting lane
keys {Enter}
wait Is this correct (Y/N)?
keys Y{Enter}
wait [ Strikers ]
wait Sue Kane
keys {Esc}
wait Is this correct (Y/N)?
keys Y{Enter}
STEPS
  if [ "${1:-}" != together ]; then
    cat <<'STEPS'
wait [ Alley Cats ]
keys {Esc}
wait Is this correct (Y/N)?
keys Y{Enter}
STEPS
  fi
  cat <<'STEPS'
wait [ Gutter Kings ]
wait Vic Ames
keys {Esc}
wait Is this correct (Y/N)?
keys Y{Enter}
STEPS
  if [ "${1:-}" != together ]; then
    cat <<'STEPS'
wait [ Pin Pals ]
wait 106
keys {Enter}{Enter}{Enter}{Enter}160{Enter}{Esc}
wait Is this correct (Y/N)?
keys Y{Enter}
STEPS
  fi
  cat <<'STEPS'
wait View the standings (Y/N)?
keys N{Enter}
STEPS
}

tmux_start_program "$binary"
tmux_past_title
tmux_load_week_to_bar 04TUE01.TLX
tmux_play_steps <(night_steps)
tmux_save_week tue01 05Tue01.TLX
tmux_end_program "Save the week"
cmp "$night" "$TMUX_TEST_DIR/05Tue01.TLX" || tmux_fail "the night from the file differs from the night typed"

# The same night from the file with Ed Moss's game right: the Alley Cats and
# the Pin Pals matched exactly and are confirmed together, so that only the
# Strikers' and the Gutter Kings' sheets open; the same week again.
rm -f "$TMUX_TEST_DIR/05Tue01.TLX"
sed -i 's/Ed Moss,170,106,180/Ed Moss,170,160,180/' "$TMUX_TEST_DIR/NIGHT.CSV"
tmux_start_program "$binary"
tmux_past_title
tmux_load_week_to_bar 04TUE01.TLX
tmux_play_steps <(night_steps together)
tmux_save_week tue01 05Tue01.TLX
tmux_end_program "Save the week"
cmp "$night" "$TMUX_TEST_DIR/05Tue01.TLX" ||
  tmux_fail "the night with its exact teams confirmed together differs from the night typed"

# The steps that keep a bowler as the file filled him: Enter on his name,
# then Enter at each question it asks (the average's when he keeps one).
kept_bowler() {
  echo "keys {Enter}"
  echo "wait 1 = Calculate 2 = Keep average"
  echo "keys {Enter}"
  if [ "${1:-}" = average ]; then
    echo "wait Average"
    echo "keys {Enter}"
  fi
  echo "wait 1 = Male 2 = Female"
  echo "keys {Enter}"
  echo "gone 1 = Male 2 = Female"
}

# A new league's roster from a spreadsheet.
rm -f "$TMUX_TEST_DIR"/*.TLX "$TMUX_TEST_DIR/NIGHT.CSV"
printf '%s\r\n' \
  "Team;Bowler;Average;Sex" \
  "PIN PALS;\"smith, jr., bob\";150;M" \
  "Pin Pals;ann kovacs;;F" \
  "gutter kings;CARL MACK;180;M" \
  "Gutter Kings;dora macdonald;120.5;F" >"$TMUX_TEST_DIR/ROSTER.CSV"
tmux_start_program "$binary"
tmux_past_title
tmux_open_setup_form
# The set-up form, the roster from the file, every name and question kept.
roster_steps() {
  cat <<'STEPS'
keys thursday trios{Enter}ann kovacs{Enter}bob lee{Enter}metro{Enter}y{Enter}n{Enter}80{Enter}200{Enter}2{Enter}1{Enter}{Enter}2{Enter}2{Enter}9{Enter}5{Enter}
wait Start in mid season (Y/N)?
keys {Enter}
wait Please enter the date:
keys March  1  1989{Enter}
wait Please enter the Week Number:
keys {Enter}
wait Import the roster from a file (Y/N)?
keys Y{Enter}
wait ROSTER.CSV
keys {Enter}
wait How ROSTER.CSV fits the set-up
wait 4 rows: all can be taken.
keys {Esc}
wait Use this roster (Y/N)?
keys Y{Enter}
wait Enter Team Names
wait Gutter Kings
keys {Enter}{Enter}
wait [ Pin Pals ]
wait Smith- Jr.- Bob
STEPS
  kept_bowler average
  kept_bowler
  echo "wait [ Gutter Kings ]"
  echo "wait Carl Mack"
  kept_bowler average
  kept_bowler average
  cat <<'STEPS'
wait New league
keys {Esc}
gone New league
keys O
wait Upper case names
keys U{Enter}
wait √Upper case names
keys W{Enter}
wait  Window sound
keys {Esc}
gone Upper case names
keys F
wait Save the week
keys {Down}{Enter}
wait Filename:
keys MAR02{Enter}
gone Filename:
wait Save the week
STEPS
}
tmux_play_steps <(roster_steps)
tmux_end_program "Save the week"
cmp "$season" "$TMUX_TEST_DIR/04MAR02.TLX" || tmux_fail "the roster from the file differs from the roster typed"

echo "1 passed, 0 failed"
