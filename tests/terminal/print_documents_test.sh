#!/usr/bin/env bash
# The Print menu in a real terminal to destinations that keep documents: the
# standings to pdf:DIR on Letter paper and the recap to csv:DIR, each file
# named after the week and the report and holding what `tallix report
# --format` writes for the same week.
# Arguments: the program and a league file of week 5.
set -euo pipefail

binary=$(realpath "$1")
league_file=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/print_lib.sh"

tmux_setup
cp "$league_file" "$TMUX_TEST_DIR/05MAR02.TLX"
mkdir "$TMUX_TEST_DIR/weeks"
week="$TMUX_TEST_DIR/05MAR02.TLX"

tmux_start_program "$binary" --printer pdf:weeks --paper letter
load_week
print_from_menu "S"
wait_for_print "$TMUX_TEST_DIR/weeks/week05-2002-03-02-standings.pdf"
tmux_end_program "Recap sheet"
"$binary" report standings "$week" --format pdf --paper letter -o "$TMUX_TEST_DIR/expected.pdf" ||
  tmux_fail "tallix report --format pdf failed"
[ "$(pdf_text "$TMUX_TEST_DIR/weeks/week05-2002-03-02-standings.pdf")" = "$(pdf_text "$TMUX_TEST_DIR/expected.pdf")" ] ||
  tmux_fail "the printed PDF differs from the report's"
pdfinfo "$TMUX_TEST_DIR/weeks/week05-2002-03-02-standings.pdf" | grep -q "612 x 792 pts (letter)" ||
  tmux_fail "the PDF is not on Letter paper"

tmux_start_program "$binary" --printer csv:weeks
load_week
print_from_menu "R"
wait_for_print "$TMUX_TEST_DIR/weeks/week05-2002-03-02-recap-teams.csv"
tmux_end_program "Recap sheet"
"$binary" report recap "$week" --format csv | cmp -s - "$TMUX_TEST_DIR/weeks/week05-2002-03-02-recap.csv" ||
  tmux_fail "the printed bowlers' CSV differs from the report's"
"$binary" report recap "$week" --format csv --teams |
  cmp -s - "$TMUX_TEST_DIR/weeks/week05-2002-03-02-recap-teams.csv" ||
  tmux_fail "the printed teams' CSV differs from the report's"
[ "$(ls "$TMUX_TEST_DIR/weeks" | tr '\n' ' ')" = \
  "week05-2002-03-02-recap-teams.csv week05-2002-03-02-recap.csv week05-2002-03-02-standings.pdf " ] ||
  tmux_fail "the directory holds $(ls "$TMUX_TEST_DIR/weeks")"

echo "1 passed, 0 failed"
