#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80x25, UTF-8): the title
# windows with their box-drawing frames, the large title after a key, the
# desktop, Esc and Yes to end, and the terminal as it was afterwards. Then a
# terminal smaller than 80x25 at start-up: the video-mode message and a clean
# exit with the terminal restored.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

tmux_start_program "$binary"

# The ten title windows open one after another; when the last is drawn at
# least five titles show between the frames.
tmux_wait_for "║      TALLIX      ║"
tmux_wait_for "╔══════════════════╗"
tmux_wait_for "╚══════════════════╝"
deadline=$((SECONDS + 10))
until [ "$(tmux_screen | grep -oF TALLIX | wc -l)" -ge 5 ]; do
  [ "$SECONDS" -lt "$deadline" ] || tmux_fail "fewer than five TALLIX titles"
  sleep 0.05
done

tmux_send Space
tmux_wait_for "╔════════════════════════[ TALLIX ═════════════════════════╗"
tmux_wait_gone "║      TALLIX      ║"

tmux_send Space
tmux_wait_gone "[ TALLIX "
tmux_wait_for "*                   *                   *                   *"

tmux_send Escape
tmux_wait_for "End program?"
tmux_type "y"
status=$(tmux_wait_exit)
[ "$status" = 0 ] || tmux_fail "exit status $status after End program"
tmux_expect_restored

TMUX_TEST_COLS=60 TMUX_TEST_ROWS=20 tmux_start_program "$binary"
tmux_wait_for "Not a supported video mode."
status=$(tmux_wait_exit)
[ "$status" = 1 ] || tmux_fail "exit status $status for a small terminal"
tmux_expect_restored

echo "1 passed, 0 failed"
