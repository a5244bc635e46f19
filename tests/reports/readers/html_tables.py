#!/usr/bin/env python3
"""Reads a report's HTML file with Python's own HTML parser.

Exit status 1, with the reasons on standard error, unless the file is well
formed (every element closed, in order), holds no script and fetches
nothing (no src or href, no url() or @import in its style sheet), and every
character reference in it is one of &amp; &lt; &gt; &quot; &#39;.
Otherwise prints every table: a line "TABLE<tab>caption", then one line per
row, its cells' texts joined by tabs.
"""
import sys
from html.parser import HTMLParser

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
        "meta", "source", "track", "wbr"}
ENTITIES = {"amp": "&", "lt": "<", "gt": ">", "quot": '"'}


class Reader(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.open = []
        self.problems = []
        self.lines = []
        self.row = None
        self.text = None  # the cell or caption being read
        self.table = None  # the line of the table being read

    def problem(self, what):
        self.problems.append(f"line {self.getpos()[0]}: {what}")

    def start(self, tag, attrs):
        if tag == "script":
            self.problem("a script")
        for name, value in attrs:
            if name in ("src", "href") or name.startswith("on"):
                self.problem(f"attribute {name}")
        if tag in ("caption", "td", "th"):
            self.text = ""
        elif tag == "tr":
            self.row = []
        elif tag == "table":
            self.table = len(self.lines)
            self.lines.append("TABLE\t")

    def handle_starttag(self, tag, attrs):
        self.start(tag, attrs)
        if tag not in VOID:
            self.open.append(tag)

    def handle_startendtag(self, tag, attrs):
        if tag not in VOID:
            self.problem(f"<{tag}/> closes nothing")
        self.start(tag, attrs)

    def handle_endtag(self, tag):
        if not self.open or self.open[-1] != tag:
            self.problem(f"</{tag}> closes {self.open[-1] if self.open else 'nothing'}")
            return
        self.open.pop()
        if tag == "caption":
            self.lines[self.table] = "TABLE\t" + self.text
            self.text = None
        elif tag in ("td", "th"):
            self.row.append(self.text)
            self.text = None
        elif tag == "tr":
            self.lines.append("\t".join(self.row))
            self.row = None

    def handle_data(self, data):
        if self.open and self.open[-1] == "style" and ("url(" in data or "@import" in data):
            self.problem("the style sheet fetches a file")
        if self.text is not None:
            self.text += data
        elif data.strip() and self.open and self.open[-1] in ("tr", "tbody", "thead", "tfoot"):
            self.problem(f"text {data!r} outside a cell")

    def handle_entityref(self, name):
        if name not in ENTITIES:
            self.problem(f"&{name};")
        elif self.text is not None:
            self.text += ENTITIES[name]

    def handle_charref(self, name):
        if name != "39":
            self.problem(f"&#{name};")
        elif self.text is not None:
            self.text += "'"


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        html = f.read()
    reader = Reader()
    reader.feed(html)
    reader.close()
    if reader.open:
        reader.problem("never closed: " + " ".join(reader.open))
    if not html.startswith("<!DOCTYPE html>"):
        reader.problem("no doctype")
    if reader.problems:
        print("\n".join(reader.problems), file=sys.stderr)
        return 1
    sys.stdout.reconfigure(encoding="utf-8")
    print("\n".join(reader.lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
