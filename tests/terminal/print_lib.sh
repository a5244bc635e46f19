# What the printing tests share: a week loaded from the menu, a report printed
# from the Print menu, and the printed job compared with the page that
# `tallix report --as-printed` writes for the same week. Source after
# tmux_lib.sh.

# Past the title, File, Load a league, the one file in the list.
load_week() {
  tmux_past_title
  tmux_load_week "05MAR02.TLX"
}

# Print, the item with the hot LETTER, and Enter at "Press ENTER to continue".
print_from_menu() {
  # An Esc answers only once no key follows it closely: wait for it to act.
  tmux_send Escape
  tmux_wait_gone "Load a league"
  tmux_type "P"
  tmux_wait_for "Recap sheet"
  tmux_type "$1"
  tmux_send Enter
  tmux_wait_for "Press ENTER to continue"
  tmux_send Enter
  tmux_wait_gone "Press ENTER to continue"
}

# Waits up to 10 seconds for FILE to be there and not empty; then the Print
# pull-down is back, without a "Printer Error".
wait_for_print() {
  local deadline=$((SECONDS + 10))
  until [ -s "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || tmux_fail "nothing printed to $1"
    sleep 0.05
  done
  tmux_wait_for "Recap sheet"
  ! tmux_screen | grep -qF "Printer Error" || tmux_fail "the job was refused"
}

# The PDF's text as pdftotext lays it out column by column.
pdf_text() {
  pdftotext -layout -fixed 6 "$1" - || tmux_fail "pdftotext cannot read $1"
}

# Fails unless JOB holds REPORT's page for the week in the test directory
# exactly as `tallix report --as-printed` writes it (with the program's
# OPTIONS... before "report"), every line ended by CR LF and the page by its
# form feed.
expect_page() {
  local job=$1 report=$2 binary=$3
  shift 3
  local page="$TMUX_TEST_DIR/expected.txt"
  "$binary" "$@" report --as-printed "$report" "$TMUX_TEST_DIR/05MAR02.TLX" >"$page" ||
    tmux_fail "tallix report $report failed"
  cmp -s "$job" "$page" ||
    tmux_fail "the printed $report differs: $(diff "$job" "$page" | head -n 5)"
  [ "$(tr -cd '\r' <"$job" | wc -c)" = "$(tr -cd '\n' <"$job" | wc -c)" ] ||
    tmux_fail "a printed line does not end in CR LF"
  [ "$(tail -c 3 "$job" | od -An -tx1 | tr -d ' \n')" = "0c0d0a" ] ||
    tmux_fail "the printed $report does not end with a form feed"
}
