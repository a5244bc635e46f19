#!/usr/bin/env bash
# The terminal console in a real terminal: code page 437 frames arrive as
# box-drawing characters, keys as the PC gave them, and the terminal is
# restored when the program ends. Argument: the box driver binary.
set -euo pipefail
source "$(dirname "$0")/tmux_lib.sh"
driver=$1

tmux_start_program "$driver"
tmux_wait_for "╔══════════════════════════════════════╗"
tmux_wait_for "║  Box driver é ☺ ░▒▓█"
tmux_wait_for "╚══════════════════════════════════════╝"

tmux_type "aé"
tmux_send Up F1 F10 Home PgDn BSpace Tab C-a
tmux_wait_for "keys: 97 130 0,72 0,59 0,68 0,71 0,81 8 9 1"
tmux_send Escape
tmux_wait_for "keys: 97 130 0,72 0,59 0,68 0,71 0,81 8 9 1 27"

# Too small: a notice, keys ignored; large enough again: the screen is back.
tmux_resize 60 20
tmux_wait_for "80 columns by 24 rows"
tmux_type "z"
tmux_resize 80 25
tmux_wait_for "╔══════════════════════════════════════╗"
tmux_type "y"
tmux_wait_for " 27 121"

tmux_send Enter
status=$(tmux_wait_exit)
[ "$status" = 0 ] || tmux_fail "the driver ended with status $status"
tmux_wait_for "keys: 97 130 0,72 0,59 0,68 0,71 0,81 8 9 1 27 121 13"
tmux_expect_restored

# Killed while it waits for a key: the terminal is given back all the same.
tmux_stop
tmux_start_program "$driver"
tmux_wait_for "╔══════════════════════════════════════╗"
kill -TERM "$(tmux_program_pid)"
status=$(tmux_wait_exit)
[ "$status" = 143 ] || tmux_fail "the driver ended with status $status, not by SIGTERM"
tmux_expect_restored
