# Functions for tests that run a program in a real terminal: a private tmux
# server (its own socket, no configuration file) with one 80x25 pane, keys
# sent with send-keys, the screen read with capture-pane. Every wait polls
# with a time limit; the server and the test directory go away on every exit.
#
#   source tests/terminal/tmux_lib.sh
#   tmux_start_program "$binary" args...   # runs in $TMUX_TEST_DIR
#   tmux_start_program env VAR=value "$binary"   # with its own environment
#   tmux_wait_for "╔═╗"                    # or fails with the screen shown
#   tmux_send Enter                        # tmux key names: Escape F1 Up C-a
#   tmux_type "Smith"                      # literal text
#   status=$(tmux_wait_exit)               # the program's exit status
#   tmux_expect_restored                   # the terminal modes are as before
#   tmux_wait_file "$TMUX_TEST_DIR/05MAR02.TLX"   # or fails naming the files there
#   tmux_end_program "Save the week"       # from an open pull-down: Esc, Esc, Yes
#   tmux_stop                              # before starting another program
#   tmux_past_title                        # past the title windows to the menu
#   tmux_open_setup_form                   # League, New league, from the bar
#   tmux_new_season_teams aces kings       # after a new league's set-up form
#   tmux_send_script "Smith{Enter}{Esc}"   # keys in the headless script's notation
#   tmux_play_steps run1.steps             # "wait TEXT", "gone TEXT", "keys SCRIPT" lines
#
# Settings (environment, before tmux_start_program): TMUX_TEST_COLS and
# TMUX_TEST_ROWS (80 and 25), TMUX_TEST_TERM (tmux-256color), TMUX_TEST_TIMEOUT
# (seconds a wait may take, 10).

TMUX_TEST_SOCKET=""
TMUX_TEST_DIR=""

tmux_cmd() {
  tmux -L "$TMUX_TEST_SOCKET" "$@"
}

# Ends the server and the program in it; a test may then start another.
tmux_stop() {
  if [ -n "$TMUX_TEST_SOCKET" ]; then
    tmux -L "$TMUX_TEST_SOCKET" kill-server 2>/dev/null || true
    # The server leaves its socket behind.
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$TMUX_TEST_SOCKET"
  fi
}

tmux_cleanup() {
  tmux_stop
  if [ -n "$TMUX_TEST_DIR" ] && [ -d "$TMUX_TEST_DIR" ]; then
    rm -rf "$TMUX_TEST_DIR"
  fi
}

# A UTF-8 locale that exists here: C.UTF-8, else the first one listed.
tmux_utf8_locale() {
  local found
  found=$(locale -a 2>/dev/null | grep -i -m1 -E '^c\.utf-?8$' || true)
  [ -n "$found" ] || found=$(locale -a 2>/dev/null | grep -i -m1 -E 'utf-?8$' || true)
  echo "${found:-C.UTF-8}"
}

# Makes the test directory and sets the clean-up; tmux_start_program calls
# it when the test has not, so files can be put in $TMUX_TEST_DIR first.
tmux_setup() {
  [ -n "$TMUX_TEST_DIR" ] && return 0
  if ! command -v tmux >/dev/null 2>&1; then
    echo "tmux is not installed (scripts/ensure-deps installs it)" >&2
    exit 1
  fi
  TMUX_TEST_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tallix-terminal-XXXXXX")
  trap tmux_cleanup EXIT
  trap 'exit 130' INT TERM HUP PIPE
}

# Starts PROGRAM ARGS... in the pane, in $TMUX_TEST_DIR. When it ends, the
# pane shows "[exit N]" and "[tty same]" or "[tty changed]" (the terminal's
# modes compared with those before the start), and stays open to be read.
tmux_start_program() {
  tmux_setup
  tmux_stop
  # A server of its own for each program: a dying one is never reused.
  TMUX_TEST_SOCKET="tallix-test-$$-$RANDOM$RANDOM"
  local program=$1
  shift
  # The pane starts in the test directory: a relative path is made absolute.
  if [[ $program == */* && $program != /* ]]; then program="$PWD/$program"; fi
  local wrapper="$TMUX_TEST_DIR/.run.sh"
  {
    echo '#!/usr/bin/env bash'
    echo 'before=$(stty -g)'
    printf '%q ' "$program" "$@"
    echo
    echo 'status=$?'
    echo 'echo "[exit $status]"'
    echo 'if [ "$(stty -g)" = "$before" ]; then echo "[tty same]"; else echo "[tty changed]"; stty -a; fi'
    # The pane stays as it is, to be read, until the server goes.
    echo 'exec sleep 3600'
  } >"$wrapper"
  chmod +x "$wrapper"
  local locale
  locale=$(tmux_utf8_locale)
  tmux -L "$TMUX_TEST_SOCKET" -f /dev/null start-server \; \
    set-option -g status off \; \
    set-option -g default-terminal "${TMUX_TEST_TERM:-tmux-256color}" \; \
    new-session -d -s test -x "${TMUX_TEST_COLS:-80}" -y "${TMUX_TEST_ROWS:-25}" \
    -c "$TMUX_TEST_DIR" -e "LANG=$locale" -e "LC_ALL=$locale" \
    -e "TERM=${TMUX_TEST_TERM:-tmux-256color}" "$wrapper"
}

# The process id of the program (the wrapper's child).
tmux_program_pid() {
  pgrep -P "$(tmux_cmd display-message -p -t test '#{pane_pid}')" | head -n1
}

# The pane's text, one line a row.
tmux_screen() {
  tmux_cmd capture-pane -p -t test
}

tmux_fail() {
  echo "FAIL: $*" >&2
  echo "---- screen ----" >&2
  tmux_screen >&2 || true
  echo "----------------" >&2
  exit 1
}

tmux_send() {
  tmux_cmd send-keys -t test "$@"
}

tmux_type() {
  tmux_cmd send-keys -t test -l -- "$1"
}

tmux_resize() {
  tmux_cmd resize-window -t test -x "$1" -y "$2"
}

# Waits until the screen shows TEXT (a fixed string); fails with the screen
# after SECONDS (default TMUX_TEST_TIMEOUT).
tmux_wait_for() {
  local text=$1 limit=${2:-${TMUX_TEST_TIMEOUT:-10}}
  local deadline=$((SECONDS + limit))
  while ! tmux_screen | grep -qF -- "$text"; do
    [ "$SECONDS" -lt "$deadline" ] || tmux_fail "timed out waiting for: $text"
    sleep 0.05
  done
}

# Waits until the screen no longer shows TEXT.
tmux_wait_gone() {
  local text=$1 limit=${2:-${TMUX_TEST_TIMEOUT:-10}}
  local deadline=$((SECONDS + limit))
  while tmux_screen | grep -qF -- "$text"; do
    [ "$SECONDS" -lt "$deadline" ] || tmux_fail "timed out waiting for the end of: $text"
    sleep 0.05
  done
}

# Waits for the program to end and prints its exit status.
tmux_wait_exit() {
  local limit=${1:-${TMUX_TEST_TIMEOUT:-10}}
  tmux_wait_for "[exit " "$limit"
  tmux_screen | sed -n 's/^\[exit \([0-9]*\)\]$/\1/p' | head -n1
}

# Fails unless the terminal's modes after the program are those before it.
tmux_expect_restored() {
  tmux_wait_for "[tty "
  tmux_screen | grep -qF "[tty same]" || tmux_fail "the terminal was not restored"
}

# Waits until the file exists; fails with the files of its directory.
tmux_wait_file() {
  local file=$1 limit=${2:-${TMUX_TEST_TIMEOUT:-10}}
  local deadline=$((SECONDS + limit))
  until [ -f "$file" ]; do
    [ "$SECONDS" -lt "$deadline" ] || tmux_fail "no $file; there are: $(ls -A "$(dirname "$file")")"
    sleep 0.05
  done
}

# Types TEXT (none when empty) into the field that waits and takes it with Enter.
tmux_enter() {
  [ -z "$1" ] || tmux_type "$1"
  tmux_send Enter
}

# TALLIX: past the title windows to the menu bar and its status line (on a
# terminal of 24 rows the bar is shown, and the status line below it is not).
tmux_past_title() {
  tmux_wait_for "║      TALLIX      ║"
  tmux_send Space
  tmux_wait_for "[ TALLIX "
  tmux_send Space
  tmux_wait_for "║ File  League  Edit  Print  Options"
  [ "${TMUX_TEST_ROWS:-25}" -lt 25 ] || tmux_wait_for "Press F1 for help F2 for Calculator"
}

# TALLIX at the menu bar: League, New league, to the set-up form.
tmux_open_setup_form() {
  tmux_type "L"
  tmux_wait_for "New league"
  tmux_type "N"
  tmux_send Enter
  tmux_wait_for "[ Startup Menu ]"
}

# TALLIX after the set-up form of a new league: not in mid season, today's
# date and the week offered, then the team names TEAM...
tmux_new_season_teams() {
  tmux_wait_for "Start in mid season (Y/N)?"
  tmux_enter ""
  tmux_wait_for "Please enter the date:"
  tmux_enter ""
  tmux_wait_for "Please enter the Week Number:"
  tmux_enter ""
  tmux_wait_for "Enter Team Names"
  local team
  for team in "$@"; do tmux_enter "$team"; done
}

# TALLIX at the menu bar: File, Load a league, the one week FILE in the list;
# returns with the File pull-down open again.
tmux_load_week() {
  tmux_type "F"
  tmux_send Enter
  tmux_wait_for "$1"
  tmux_send Enter
  tmux_wait_gone "$1"
  # Keys typed before a menu is drawn are discarded: wait for the pull-down.
  tmux_wait_for "Load a league"
}

# TALLIX after a league night, the League pull-down open: File, Save the
# week as NAME, waiting for FILE (the week's file name in the start
# directory); returns with the File pull-down open again.
tmux_save_week() {
  tmux_wait_for "Weekly processing"
  tmux_send Escape
  tmux_wait_gone "Weekly processing"
  tmux_type "F"
  tmux_wait_for "Save the week"
  tmux_send Down Enter
  tmux_wait_for "Filename:"
  tmux_enter "$1"
  tmux_wait_file "$TMUX_TEST_DIR/$2"
  tmux_wait_gone "Filename:"
  tmux_wait_for "Save the week"
}

# Ends the program from an open pull-down that shows TEXT: Esc to the bar,
# Esc, Yes to "End program?" (or to the QUESTION given, such as "Data has not
# been saved, End anyway?"); fails unless it ends with status 0 and the
# terminal as it was.
tmux_end_program() {
  tmux_send Escape
  tmux_wait_gone "$1"
  tmux_send Escape
  tmux_wait_for "${2:-End program?}"
  tmux_type "y"
  local status
  status=$(tmux_wait_exit)
  [ "$status" = 0 ] || tmux_fail "exit status $status"
  tmux_expect_restored
}

# TALLIX at the menu bar: the week FILE loaded as tmux_load_week does, and
# back at the bar with the pull-down closed.
tmux_load_week_to_bar() {
  tmux_load_week "$1"
  # An Esc answers only once no key follows it closely: wait for it to act.
  tmux_send Escape
  tmux_wait_gone "Load a league"
}

# The tmux name of a key of the script notation.
tmux_key_name() {
  case $1 in
    Enter) echo Enter ;;
    Esc) echo Escape ;;
    Space) echo Space ;;
    Tab) echo Tab ;;
    Backspace) echo BSpace ;;
    Up | Down | Left | Right | Home | End) echo "$1" ;;
    PgUp) echo PPage ;;
    PgDn) echo NPage ;;
    Ins) echo IC ;;
    Del) echo DC ;;
    F[0-9] | F1[0-2]) echo "$1" ;;
    Ctrl-[A-Z]) echo "C-$(tr 'A-Z' 'a-z' <<<"${1#Ctrl-}")" ;;
    *) tmux_fail "no tmux name for the key {$1}" ;;
  esac
}

# Sends a script in one send-keys: key names for the keys in braces, the
# text between them as it stands.
tmux_send_script() {
  local script=$1 text="" name
  local -a args=()
  while [ -n "$script" ]; do
    if [ "${script:0:1}" = "{" ]; then
      [ -z "$text" ] || args+=("$text")
      text=""
      name=${script%%\}*}
      name=${name#\{}
      script=${script#*\}}
      args+=("$(tmux_key_name "$name")")
    else
      text+=${script:0:1}
      script=${script:1}
    fi
  done
  [ -z "$text" ] || args+=("$text")
  # Text that tmux could read as a key name is sent as text (-l) on its own.
  local arg
  for arg in "${args[@]}"; do
    case $arg in
      Enter | Escape | Space | Tab | BSpace | Up | Down | Left | Right | Home | End | PPage | \
        NPage | IC | DC | F[0-9] | F1[0-2] | C-[a-z])
        tmux_send "$arg"
        ;;
      *) tmux_type "$arg" ;;
    esac
  done
}

# Plays steps, one a line: "wait TEXT" and "gone TEXT" for what the screen
# shows before the next keys go, "keys SCRIPT" for keys in the headless
# script's notation; from the file given, or else from standard input.
tmux_play_steps() {
  local line kind text
  while IFS= read -r line; do
    kind=${line%% *}
    text=${line#* }
    case $kind in
      wait) tmux_wait_for "$text" ;;
      gone) tmux_wait_gone "$text" ;;
      keys) tmux_send_script "$text" ;;
      *) tmux_fail "a step of no kind: $line" ;;
    esac
  done <"${1:-/dev/stdin}"
}
