#!/usr/bin/env bash
# The recap sheet printed from the Print menu in a real terminal, to a file
# destination, after a week is loaded: the file holds the page and the menu
# comes back.
# Arguments: the program and a league file of week 5.
set -euo pipefail

binary=$(realpath "$1")
league_file=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/print_lib.sh"

tmux_setup
cp "$league_file" "$TMUX_TEST_DIR/05MAR02.TLX"
tmux_start_program "$binary" --printer file:recap.prn
load_week
print_from_menu "R"
wait_for_print "$TMUX_TEST_DIR/recap.prn"
expect_page "$TMUX_TEST_DIR/recap.prn" recap "$binary"
tmux_end_program "Recap sheet"

echo "1 passed, 0 failed"
