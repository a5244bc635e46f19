#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80x25, UTF-8): the title
# windows with their box-drawing frames, the large title after a key, the
# desktop, Esc and Yes to end, and the terminal as it was afterwards. Then the
# terminals it refuses before writing any file: one smaller than 80x24 (the
# video-mode message with the size found and needed) and one that cannot place
# the cursor (TERM=dumb); and a locale that is not UTF-8, which it says. At
# start the temporaries of saves cut short by a kill are removed.
set -euo pipefail

binary=$(realpath "$1")
source "$(dirname "$0")/tmux_lib.sh"

# A save, a recovery copy, a schedule and a new treasurer's book cut short
# by a kill left their temporaries; a process of that number is gone. They
# are removed at start, another program's temporary is not.
tmux_setup
(exit 0) &
ended=$!
wait "$ended"
for name in ".05MAR02.TLX.$ended-0.tmp" ".TALLIX.RCV.$ended-0.tmp" ".LEDGER.DB.$ended-0.tmp" \
  ".SCHEDULE.CSV.$ended-0.tmp" \
  ".notes.txt.$ended-0.tmp"; do
  echo "cut short" >"$TMUX_TEST_DIR/$name"
done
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
left=$(cd "$TMUX_TEST_DIR" && ls -A | grep '\.tmp$' | tr '\n' ' ')
[ "$left" = ".notes.txt.$ended-0.tmp " ] || tmux_fail "temporaries left at start: $left"

tmux_send Escape
tmux_wait_for "End program?"
tmux_type "y"
status=$(tmux_wait_exit)
[ "$status" = 0 ] || tmux_fail "exit status $status after End program"
tmux_expect_restored

# The refusals, each in a directory of its own that stays empty.
refused() {
  local dir=$TMUX_TEST_DIR/$1
  shift
  mkdir "$dir"
  tmux_start_program env -C "$dir" "$@"
  status=$(tmux_wait_exit)
  [ "$status" = 1 ] || tmux_fail "exit status $status when refused"
  tmux_expect_restored
  [ -z "$(ls -A "$dir")" ] || tmux_fail "a refused start wrote $(ls -A "$dir")"
}
TMUX_TEST_COLS=60 TMUX_TEST_ROWS=20 refused small "$binary"
tmux_wait_for "tallix: Not a supported video mode."
tmux_wait_for "The terminal is 60x20; TALLIX needs at least 80x24."
TMUX_TEST_TERM=dumb refused dumb "$binary"
tmux_wait_for 'tallix: no terminal: TERM is "dumb", a terminal that cannot place the cursor'

# TALLIX.MNU is a directory: the request says so, and Esc ends the program
# for that fault, with status 1 and the reason on standard error.
mkdir -p "$TMUX_TEST_DIR/broken/TALLIX.MNU"
tmux_start_program env -C "$TMUX_TEST_DIR/broken" "$binary"
tmux_wait_for "TALLIX"
tmux_send Space
tmux_wait_for "[ TALLIX "
tmux_send Space
tmux_wait_for "Please insert disk with TALLIX.MNU"
tmux_wait_for "TALLIX.MNU is a directory."
tmux_wait_for "Esc ends TALLIX; any other key tries again."
tmux_send Escape
status=$(tmux_wait_exit)
[ "$status" = 1 ] || tmux_fail "exit status $status after Esc at the menu file request"
tmux_wait_for "tallix: ended without a menu file:"
tmux_expect_restored

# A locale that is not UTF-8: the program runs and says why the screen may look wrong.
tmux_start_program env LANG=C LC_ALL=C "$binary"
tmux_wait_for "TALLIX"
tmux_send Space
tmux_wait_for "[ TALLIX "
tmux_send Space
tmux_wait_for "Options"
tmux_send Escape
tmux_wait_for "End program?"
tmux_type "y"
status=$(tmux_wait_exit)
[ "$status" = 0 ] || tmux_fail "exit status $status in the C locale"
tmux_wait_for "tallix: the locale is ANSI_X3.4-1968, not UTF-8: the screen may look wrong"

echo "1 passed, 0 failed"
