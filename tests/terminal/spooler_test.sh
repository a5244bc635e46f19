#!/usr/bin/env bash
# The standings printed through the system's print spooler from the Print
# menu of the real program: as the PDF document of the report (headings,
# page numbers, teams kept whole), titled by the league, the week and the
# report; and with --printer-encoding cp437, for a printer that takes the
# code page raw, as the printed page; the paper given as the job's media
# option; and lp's own words of a queue that is not there, shown in the
# error and on the printer's problem line. The test runs a CUPS scheduler of its own from
# Debian's packages: its own configuration and spool in a temporary
# directory, listening only on a socket there, with one queue whose device
# writes each job to a file. The system's own CUPS, if there is one, is never
# asked or changed: every client here is pointed at the private socket.
# Arguments: the program and a league file of week 5.
set -euo pipefail

binary=$(realpath "$1")
league_file=$(realpath "$2")
source "$(dirname "$0")/tmux_lib.sh"
source "$(dirname "$0")/print_lib.sh"

for program in cupsd lp lpadmin; do
  command -v "$program" >/dev/null 2>&1 || [ -x "/usr/sbin/$program" ] || {
    echo "$program is not installed (scripts/ensure-deps installs cups-daemon and cups-client)" >&2
    exit 1
  }
done
PATH="$PATH:/usr/sbin"

tmux_setup
cups=$(mktemp -d "${TMPDIR:-/tmp}/tallix-cups-XXXXXX")
cupsd_pid=""
stop_cups() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  rm -rf "$cups"
}
trap 'tmux_cleanup; stop_cups' EXIT

# The scheduler runs its backends as lp when started as root: they must be
# able to reach the directories.
chmod 755 "$cups"
mkdir -p "$cups"/{etc,spool,tmp,run,cache,log,serverbin/backend} "$cups/out"
chmod 1777 "$cups/out"
export CUPS_SERVER="$cups/cups.sock"
cat >"$cups/etc/cupsd.conf" <<CONF
Listen $CUPS_SERVER
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$cups/etc/cups-files.conf" <<CONF
ServerRoot $cups/etc
ServerBin $cups/serverbin
RequestRoot $cups/spool
TempDir $cups/tmp
StateDir $cups/run
CacheDir $cups/cache
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
Printcap /dev/null
CONF
# The queue's device: each job, byte for byte, into the file its URI names,
# and the job's title beside it. (A raw queue with a file: URI has no stage
# at all that would copy the job.)
cat >"$cups/serverbin/backend/tofile" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct tofile "Unknown" "A file"'
  exit 0
fi
out=${DEVICE_URI#tofile:}
printf '%s' "$3" >"$out.title"
printf '%s' "$5" >"$out.options"
if [ -n "$6" ]; then cat "$6"; else cat; fi >"$out.part" && mv "$out.part" "$out"
BACKEND
chmod 755 "$cups/serverbin" "$cups/serverbin/backend" "$cups/serverbin/backend/tofile"
# The scheduler's own helpers (cups-exec runs every backend) come from the package.
for helper in daemon notifier; do ln -s "/usr/lib/cups/$helper" "$cups/serverbin/$helper"; done

cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" >"$cups/log/stdout" 2>&1 &
cupsd_pid=$!
deadline=$((SECONDS + 10))
until lpstat -r 2>/dev/null | grep -q "is running"; do
  kill -0 "$cupsd_pid" 2>/dev/null || { cat "$cups/log/"* >&2; tmux_fail "cupsd did not start"; }
  [ "$SECONDS" -lt "$deadline" ] || tmux_fail "cupsd did not answer on $CUPS_SERVER"
  sleep 0.05
done
timeout 10 lpadmin -p tallix -E -v "tofile:$cups/out/job.prn" ||
  { cat "$cups/log/error_log" >&2; tmux_fail "the queue could not be made"; }

cp "$league_file" "$TMUX_TEST_DIR/05MAR02.TLX"
title="Tuesday Nite Mixed week 5 standings"
expect_title() {
  [ "$(cat "$cups/out/job.prn.title")" = "$title" ] ||
    tmux_fail "the job is titled \"$(cat "$cups/out/job.prn.title")\""
}

tmux_start_program env "CUPS_SERVER=$CUPS_SERVER" "PATH=$PATH" "$binary" --printer lp:tallix \
  --paper letter
load_week
print_from_menu "S"
wait_for_print "$cups/out/job.prn"
[ "$(head -c 5 "$cups/out/job.prn")" = "%PDF-" ] || tmux_fail "the job is not a PDF document"
"$binary" report standings "$TMUX_TEST_DIR/05MAR02.TLX" --format pdf --paper letter \
  -o "$TMUX_TEST_DIR/expected.pdf" || tmux_fail "tallix report --format pdf failed"
[ "$(pdf_text "$cups/out/job.prn")" = "$(pdf_text "$TMUX_TEST_DIR/expected.pdf")" ] ||
  tmux_fail "the printed PDF differs from the report's"
expect_title
grep -q "Job completed" "$cups/log/error_log" || tmux_fail "the spooler did not complete the job"
# The job carries its paper, whatever the queue's own.
grep -qw "media=Letter" "$cups/out/job.prn.options" ||
  tmux_fail "the job's options are $(cat "$cups/out/job.prn.options")"
tmux_end_program "Recap sheet"

# A raw printer gets the page in its code page.
rm "$cups/out/job.prn"
tmux_start_program env "CUPS_SERVER=$CUPS_SERVER" "PATH=$PATH" "$binary" --printer lp:tallix \
  --printer-encoding cp437
load_week
print_from_menu "S"
wait_for_print "$cups/out/job.prn"
expect_page "$cups/out/job.prn" standings "$binary" --printer-encoding cp437
expect_title
tmux_end_program "Recap sheet"

# A queue that is not there: lp's own words in the error, and on the problem
# line when the next print asks Abort / Retry / Ignore.
tmux_start_program env "CUPS_SERVER=$CUPS_SERVER" "PATH=$PATH" "$binary" --printer lp:nosuch
load_week
print_from_menu "S"
tmux_wait_for "Printer Error: lp: Error - The printer or class does not exist."
tmux_send Enter
tmux_wait_for "Recap sheet"
print_from_menu "S"
tmux_wait_for "Printer Error <A>bort <R>etry <I>gnore"
tmux_wait_for "lp: Error - The printer or class does not"
tmux_wait_for "exist."
tmux_type "A"
tmux_send Enter
tmux_wait_gone "<A>bort"
tmux_end_program "Recap sheet"

echo "1 passed, 0 failed"
