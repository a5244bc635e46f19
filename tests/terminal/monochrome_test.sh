#!/usr/bin/env bash
# The program on terminals without colour (TERM=vt100, TERM=xterm-mono) and
# with NO_COLOR on a colour terminal: the hot letters of the menu bar and of a
# pull-down, and the highlighted title, still stand apart from the text
# around them (the capture with attributes shows a change of attributes
# between a hot letter and the rest of its word), and no colour is sent; and
# at the end the terminal is left clean, also where it has no second screen.
# On a larger terminal the margin around the screen is plain.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

# The pane's text with its attributes, as escape sequences.
attributed_screen() {
  tmux_cmd capture-pane -p -e -t test
}

# Fails unless TEXT is on the screen and the capture with attributes has a
# change of attributes between its first letter and the rest.
expect_hot_letter() {
  local word=$1
  tmux_screen | grep -qF -- "$word" || tmux_fail "no \"$word\" on the screen"
  if attributed_screen | grep -qF -- "$word"; then
    tmux_fail "the hot letter of \"$word\" looks like the rest of it ($label)"
  fi
  attributed_screen | grep -qF -- "${word:1}" || tmux_fail "\"${word:1}\" is cut ($label)"
}

check_terminal() {
  label=$1
  shift
  tmux_start_program "$@"
  tmux_wait_for "║      TALLIX      ║"
  tmux_send Space
  tmux_wait_for "[ TALLIX "
  tmux_send Space
  tmux_wait_for "Options"

  # On the bar: File is highlighted whole, the other titles show their first letter.
  expect_hot_letter "League"
  expect_hot_letter "Options"
  # In the File pull-down, below its highlighted first item.
  tmux_send Enter
  tmux_wait_for "Data directory"
  expect_hot_letter "Data directory"
  expect_hot_letter "End program"
  # Every attribute the capture shows: 39 and 49 are the default colours.
  if attributed_screen | grep -oE $'\e\\[[0-9;]*m' | tr -d $'\e[m' | tr ';' '\n' |
    grep -qxE '3[0-8]|4[0-8]|9[0-7]|10[0-7]'; then
    tmux_fail "a colour was sent ($label)"
  fi

  tmux_send Escape
  tmux_send Escape
  tmux_wait_for "End program?"
  tmux_type "y"
  status=$(tmux_wait_exit)
  [ "$status" = 0 ] || tmux_fail "exit status $status ($label)"
  tmux_expect_restored
  # With a screen of its own or without one (vt100), nothing of the program
  # stays above the shell's prompt.
  if tmux_screen | grep -qE "End program\?|Options|Press F1"; then
    tmux_fail "the program's screen stayed behind at the end ($label)"
  fi
}

TMUX_TEST_TERM=vt100 check_terminal vt100 "$binary"
TMUX_TEST_TERM=xterm-mono check_terminal xterm-mono "$binary"
check_terminal NO_COLOR env NO_COLOR=1 "$binary"

# A larger terminal with NO_COLOR: around the centred screen the terminal's
# own background, no attribute at all (the desktop's blue would show as
# nothing else, a light one as reverse video).
TMUX_TEST_COLS=132 TMUX_TEST_ROWS=43 tmux_start_program env NO_COLOR=1 "$binary"
tmux_past_title
attributed_screen | sed -n '1,9p;35,43p' | grep -q . && tmux_fail "the margin above or below shows something"
attributed_screen | sed -n '10,34p' | grep -qvE '^ {26}' && tmux_fail "the margin on the left shows something"
tmux_send Escape
tmux_wait_for "End program?"
tmux_type "y"
status=$(tmux_wait_exit)
[ "$status" = 0 ] || tmux_fail "exit status $status (NO_COLOR, 132x43)"

echo "1 passed, 0 failed"
