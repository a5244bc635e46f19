#!/usr/bin/env bash
# The help viewer on a real terminal: the general help topic of the shipped
# help file in its frame with the key line, scrolled to its end and back, and
# closed with Esc; a topic the file does not have shows the "no help" topic.
# Argument: the help driver binary.
set -euo pipefail
source "$(dirname "$0")/tmux_lib.sh"
driver=$1

tmux_start_program "$driver" 49
tmux_wait_for "║ TALLIX keeps the records of a ten-pin bowling league: its"
tmux_wait_for "║  ESC - Cancel"
tmux_wait_for "↑, ↓, PgUp, PgDn  ║"
tmux_send End
tmux_wait_for "║ before you end the program."
tmux_wait_gone "TALLIX keeps the records"
tmux_send Home
tmux_wait_for "║ TALLIX keeps the records of a ten-pin bowling league: its"
tmux_send Escape
status=$(tmux_wait_exit)
[ "$status" = 0 ] || tmux_fail "the driver ended with status $status"
tmux_wait_for "help result 1 lastKey 0"
tmux_expect_restored

tmux_start_program "$driver" 500
tmux_wait_for "║ No help is available for this item."
tmux_send Enter
tmux_type "x"
sleep 0.3
tmux_wait_for "║ No help is available for this item."  # only Esc or F1 close it
tmux_send F1
status=$(tmux_wait_exit)
[ "$status" = 0 ] || tmux_fail "the driver ended with status $status"
tmux_wait_for "help result 0 lastKey 0"
tmux_expect_restored
echo "1 passed, 0 failed"
