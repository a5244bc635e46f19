#!/usr/bin/env bash
# The season of the scenario test once more with the real program in a real
# terminal: from an empty start directory, the new league typed and saved,
# then five league nights, each in a program of its own, typed from the same
# steps the scenario test checks (runN.steps: "wait TEXT" and "gone TEXT" for
# what the screen shows before the next keys go, "keys SCRIPT" for keys in the
# headless script's notation). Every saved week and every night's printed
# pages are the same bytes as the fixtures.
# Arguments: the program and the fixture directory of one start
# (tests/e2e/fixtures/season/new or .../mid).
set -euo pipefail

binary=$(realpath "$1")
fixtures=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"

# The tmux name of a key of the script notation.
key_name() {
  case $1 in
    Enter) echo Enter ;;
    Esc) echo Escape ;;
    Space) echo Space ;;
    Tab) echo Tab ;;
    Backspace) echo BSpace ;;
    Up | Down | Left | Right | Home | End) echo "$1" ;;
    PgUp) echo PPage ;;
    PgDn) echo NPage ;;
    Ins) echo IC ;;
    Del) echo DC ;;
    F[0-9] | F1[0-2]) echo "$1" ;;
    Ctrl-[A-Z]) echo "C-$(tr 'A-Z' 'a-z' <<<"${1#Ctrl-}")" ;;
    *) tmux_fail "no tmux name for the key {$1}" ;;
  esac
}

# Sends a script in one send-keys: key names for the keys in braces, the
# text between them as it stands.
send_script() {
  local script=$1 text="" name
  local -a args=()
  while [ -n "$script" ]; do
    if [ "${script:0:1}" = "{" ]; then
      [ -z "$text" ] || args+=("$text")
      text=""
      name=${script%%\}*}
      name=${name#\{}
      script=${script#*\}}
      args+=("$(key_name "$name")")
    else
      text+=${script:0:1}
      script=${script:1}
    fi
  done
  [ -z "$text" ] || args+=("$text")
  # Text that tmux could read as a key name is sent as text (-l) on its own.
  local arg
  for arg in "${args[@]}"; do
    case $arg in
      Enter | Escape | Space | Tab | BSpace | Up | Down | Left | Right | Home | End | PPage | \
        NPage | IC | DC | F[0-9] | F1[0-2] | C-[a-z])
        tmux_send "$arg"
        ;;
      *) tmux_type "$arg" ;;
    esac
  done
}

play_steps() {
  local line kind text
  while IFS= read -r line; do
    kind=${line%% *}
    text=${line#* }
    case $kind in
      wait) tmux_wait_for "$text" ;;
      gone) tmux_wait_gone "$text" ;;
      keys) send_script "$text" ;;
      *) tmux_fail "a step of no kind: $line" ;;
    esac
  done <"$1"
}

tmux_setup
printed=0
# Run k saves the k-th week of the fixtures.
mapfile -t weeks < <(cd "$fixtures" && ls -- *.TLX | sort)
k=0
for steps in "$fixtures"/run*.steps; do
  week=${weeks[$k]}
  k=$((k + 1))
  tmux_start_program "$binary"
  play_steps "$steps"
  status=$(tmux_wait_exit)
  [ "$status" = 0 ] || tmux_fail "$(basename "$steps"): exit status $status"
  tmux_expect_restored
  # The week it saved; the pages it printed are at the paper's end.
  cmp "$fixtures/$week" "$TMUX_TEST_DIR/$week" ||
    tmux_fail "$(basename "$steps"): $week differs from the fixture"
  if [ -f "$fixtures/${week%.TLX}.PRN" ]; then
    cmp "$fixtures/${week%.TLX}.PRN" <(tail -c +$((printed + 1)) "$TMUX_TEST_DIR/PRINTER.TXT") ||
      tmux_fail "$(basename "$steps"): the pages printed differ from ${week%.TLX}.PRN"
    printed=$(stat -c %s "$TMUX_TEST_DIR/PRINTER.TXT")
  fi
  [ ! -e "$TMUX_TEST_DIR/TALLIX.RCV" ] || tmux_fail "$(basename "$steps"): a recovery copy is left"
done

echo "1 passed, 0 failed"
