#!/usr/bin/env bash
# Runs the built program in a real terminal (tmux, 80x25, UTF-8): the title
# windows with their box-drawing frames, the large title after a key, the
# desktop, Esc and Yes to end, and a terminal that still answers afterwards. Then a
# terminal smaller than 80x25 at start-up: the video-mode message and a clean
# exit. Every wait polls the screen with a bounded time-out.
set -euo pipefail

binary=$(realpath "$1")
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }

# Each phase has a server of its own: a new session on a socket whose server
# is still shutting down would fail.
socket="tallix-start-up-$$-1"
work=$(mktemp -d)
tm() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tm kill-server 2>/dev/null || true
  rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- screen:"
  tm capture-pane -p -t t 2>/dev/null || true
  exit 1
}

screen() { tm capture-pane -p -t t; }

# Waits until the screen holds the fixed text (grep -F), at most 10 seconds.
wait_for() {
  local text=$1
  for _ in $(seq 100); do
    if screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  fail "no '$text' on the screen"
}

# Waits until the fixed text is gone from the screen.
wait_gone() {
  local text=$1
  for _ in $(seq 100); do
    if ! screen | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  fail "'$text' still on the screen"
}

start_shell() {
  tm new-session -d -s t -x "$1" -y "$2" \
    "env -i PATH=/usr/bin:/bin HOME=$work TERM=screen HISTFILE=/dev/null LANG=C.UTF-8 LC_ALL=C.UTF-8 PS1='ready> ' bash --norc --noprofile"
  wait_for "ready>"
}

# The shell answers a command typed after the program ended.
check_shell_answers() {
  tm send-keys -t t "echo shell-is-\$((40 + 2))" Enter
  wait_for "shell-is-42"
}

start_shell 80 25
tm send-keys -t t "cd $work && $binary; echo exit-status-\$?" Enter

# The last of the ten title windows is drawn whole, on top of the others.
wait_for "║      TALLIX      ║"
wait_for "╔══════════════════╗"
wait_for "╚══════════════════╝"
[ "$(screen | grep -oF TALLIX | wc -l)" -ge 5 ] || fail "fewer than five TALLIX titles"

tm send-keys -t t Space
wait_for "╔════════════════════════[ TALLIX ═════════════════════════╗"
wait_gone "║      TALLIX      ║"

tm send-keys -t t Space
wait_gone "[ TALLIX "
wait_for "*                   *                   *                   *"

tm send-keys -t t Escape
wait_for "End program?"
tm send-keys -t t y
wait_for "exit-status-0"
check_shell_answers
tm kill-server

socket="tallix-start-up-$$-2"
start_shell 60 20
tm send-keys -t t "cd $work && $binary; echo exit-status-\$?" Enter
wait_for "Not a supported video mode."
wait_for "exit-status-1"
check_shell_answers

echo "1 passed, 0 failed"
