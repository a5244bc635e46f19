#!/usr/bin/env python3
"""Reads mail messages with Python's email package, strictly.

    mail_messages.py OUTDIR FILE.eml...

For each message prints one line per fact, tab-separated:
    message FILE
    header NAME VALUE      (decoded, as a reader shows it)
    part TYPE CHARSET
    longest N              (the longest header line, in characters)
and writes its HTML part as OUTDIR/N.html and its PDF as OUTDIR/N.pdf.
Exit status 1 when a message has defects, a header line is longer than 78
characters, or a part is missing.
"""
import email
import email.policy
import os
import sys


def main():
    out, files = sys.argv[1], sys.argv[2:]
    failed = False
    for n, name in enumerate(files, 1):
        raw = open(name, "rb").read()
        head = raw.split(b"\r\n\r\n", 1)[0] if b"\r\n\r\n" in raw else raw.split(b"\n\n", 1)[0]
        longest = max(len(line) for line in head.replace(b"\r\n", b"\n").split(b"\n"))
        message = email.message_from_bytes(raw, policy=email.policy.default)
        print(f"message\t{os.path.basename(name)}")
        for key in ("From", "To", "Cc", "Bcc", "Subject", "Date", "Message-ID", "MIME-Version"):
            if message[key] is not None:
                print(f"header\t{key}\t{message[key]}")
        print(f"longest\t{longest}")
        if longest > 78:
            failed = True
        kinds = []
        for part in message.walk():
            if part.is_multipart():
                continue
            kind = part.get_content_type()
            kinds.append(kind)
            print(f"part\t{kind}\t{part.get_content_charset() or ''}")
            if part.defects:
                print(f"defect\t{part.defects}", file=sys.stderr)
                failed = True
            if kind == "text/html":
                open(os.path.join(out, f"{n}.html"), "w", encoding="utf-8").write(part.get_content())
            elif kind == "application/pdf":
                open(os.path.join(out, f"{n}.pdf"), "wb").write(part.get_content())
            elif kind == "text/plain":
                open(os.path.join(out, f"{n}.txt"), "w", encoding="utf-8").write(part.get_content())
        if message.defects:
            print(f"defect\t{message.defects}", file=sys.stderr)
            failed = True
        if kinds != ["text/plain", "text/html", "application/pdf"]:
            print(f"{name}: parts {kinds}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
