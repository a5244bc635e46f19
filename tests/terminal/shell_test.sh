#!/usr/bin/env bash
# The whole program in a real terminal: started in an empty directory it
# writes its menu and help files, shows the menu bar and the status line,
# opens a pull-down, shows help on F1 and closes it with Esc, opens the colour
# picker of the dialog colours and leaves it, and ends through "End program?"
# with the terminal as it was. No field prompt is reachable from the menu
# without a league, so the picker stands in for the calculator's pop-up.
# Then the commands' --help, and the help written to a full disk.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

tmux_setup
tmux_start_program "$binary"

tmux_wait_for "║      TALLIX      ║"
tmux_send Space
tmux_wait_for "[ TALLIX "
tmux_send Space

# The menu bar, the status line and the help panel.
tmux_wait_for "Options"
tmux_wait_for "Press F1 for help F2 for Calculator"
[ -f "$TMUX_TEST_DIR/TALLIX.MNU" ] || tmux_fail "no menu file written"
[ -f "$TMUX_TEST_DIR/TALLIX.HLP" ] || tmux_fail "no help file written"

# The Options pull-down, help on its first item, and back.
tmux_type "O"
tmux_wait_for "Dialog colors"
before=$(tmux_screen)
tmux_send F1
tmux_wait_for "ESC - Cancel"
tmux_send Escape
tmux_wait_gone "ESC - Cancel"
[ "$(tmux_screen)" = "$before" ] || tmux_fail "the screen under the help did not come back"

# The dialog colour picker, left with Esc.
tmux_type "D"
tmux_send Enter
tmux_wait_for "[ Select Colors ]"
tmux_wait_for "Sample Text"
tmux_send Escape
tmux_wait_gone "[ Select Colors ]"

# Out of the pull-down, Esc on the bar, and Yes.
tmux_end_program "Dialog colors"

# Without the screen: a command's --help is its usage, status 0; the help
# written to a full disk is a failure, said in one line.
for command in report site schedule import ledger; do
  usage=$("$binary" "$command" --help) || tmux_fail "$command --help: exit status $?"
  [[ "$usage" == "usage: tallix "*"$command "* ]] || tmux_fail "$command --help printed: $usage"
done
status=0
"$binary" --help >/dev/full 2>"$TMUX_TEST_DIR/full.err" || status=$?
[ "$status" = 1 ] || tmux_fail "--help to a full disk: exit status $status"
[ "$(cat "$TMUX_TEST_DIR/full.err")" = "tallix: standard output could not be written" ] ||
  tmux_fail "--help to a full disk said: $(cat "$TMUX_TEST_DIR/full.err")"

echo "1 passed, 0 failed"
