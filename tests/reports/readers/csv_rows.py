#!/usr/bin/env python3
"""Reads a CSV file with Python's csv module, as RFC 4180 has it, in UTF-8
behind the byte-order mark where there is one (as spreadsheets take it).

Exit status 1, with the reason on standard error, unless the text is UTF-8,
every line ends in CR LF and every record has as many fields as the first.
Otherwise prints every record, its fields joined by tabs.
"""
import csv
import sys


def main():
    with open(sys.argv[1], "rb") as f:
        raw = f.read()
    if raw.count(b"\n") != raw.count(b"\r\n") or not raw.endswith(b"\r\n"):
        print("a line does not end in CR LF", file=sys.stderr)
        return 1
    with open(sys.argv[1], encoding="utf-8-sig", errors="strict", newline="") as f:
        records = list(csv.reader(f, strict=True))
    widths = {len(record) for record in records}
    if len(widths) != 1:
        print(f"records of {sorted(widths)} fields", file=sys.stderr)
        return 1
    sys.stdout.reconfigure(encoding="utf-8")
    for record in records:
        print("\t".join(record))
    return 0


if __name__ == "__main__":
    sys.exit(main())
