#!/usr/bin/env bash
# The calculator in a real terminal: 12+30= typed as keys puts 12 +, 30 =,
# 42 T and a blank line on the tape, in that order; the total carries on
# with 8+; Esc gives the terminal back. Argument: the calculator driver.
set -euo pipefail
source "$(dirname "$0")/tmux_lib.sh"
driver=$1

tmux_start_program "$driver"
tmux_wait_for "Operators + - / * C = Clear ESC CR = Total"

tmux_type "12+30="
tmux_wait_for "║               42 T ║"
tape=$(tmux_screen | grep -F "║" | grep -E "[0-9] [+=T] ║" | sed 's/^[^║]*║ *//; s/ *║.*$//')
expected=$'12 +\n30 =\n42 T'
[ "$tape" = "$expected" ] || tmux_fail "the tape reads: $tape"
# The line under the total is blank, between the tape's sides.
tmux_screen | grep -A1 -F "║               42 T ║" | tail -n1 | grep -qF "║                    ║" ||
  tmux_fail "no blank line under the total"
tmux_screen | grep -qE "║ ║ +42  ║ ║" || tmux_fail "the display does not show 42"

tmux_type "8+"
tmux_wait_for "║                8 + ║"
tmux_screen | grep -qE "║ ║ +50  ║ ║" || tmux_fail "the display does not show 50"

tmux_send Escape
status=$(tmux_wait_exit)
[ "$status" = 0 ] || tmux_fail "the driver ended with status $status"
tmux_wait_for "total 50 key 27"
tmux_expect_restored
