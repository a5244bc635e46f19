#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives the program, which runs, and
# its manual page, which man renders without warnings and which covers the
# options, the report command, the keys, the files and the exit statuses.
# Arguments: the cmake program and the build directory.
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/tallix-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/tallix" ] || fail "no program in $prefix/bin"
"$prefix/bin/tallix" --version | grep -q '^tallix ' || fail "the installed program does not run"
page="$prefix/share/man/man1/tallix.1"
[ -f "$page" ] || fail "no manual page in $prefix/share/man/man1"

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || fail "man warns: $warnings"
text=$(MANPAGER=cat MANWIDTH=80 man -l "$page" 2>/dev/null)
for part in "NAME" "SYNOPSIS" "OPTIONS" "--printer DEST" "--printer-encoding ENC" \
  "THE REPORT COMMAND" "--as-printed" "KEYS" "PRINTING" "FILES" "TALLIX.MNU" \
  "ENVIRONMENT" "TALLIX_PRINTER" "NO_COLOR" "EXIT STATUS" "THE SCHEDULE COMMAND" \
  "SCHEDULE.CSV"; do
  grep -qF -- "$part" <<<"$text" || fail "the manual page lacks \"$part\""
done
# The page says when it was written: its last line shows the date.
tail -n1 <<<"$text" | grep -qE '[0-9]{4}-[0-9]{2}-[0-9]{2}' || fail "the manual page has no date"

echo "1 passed, 0 failed"
