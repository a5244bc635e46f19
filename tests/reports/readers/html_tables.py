#!/usr/bin/env python3
"""Reads a report's HTML file with Python's own HTML parser.

Exit status 1, with the reasons on standard error, unless the file is well
formed (every element closed, in order), holds no script and fetches
nothing (no src or href, no url() or @import in its style sheet), and every
character reference in it is one of &amp; &lt; &gt; &quot; &#39;.
Otherwise prints every table (after a line "FILE<tab>name" for each of
several files): a line "TABLE<tab>caption", then one line per
row, its cells' texts joined by tabs.

With --site the files (one or more) are pages of a site: it may link (href) to the site's
own files, each link relative and naming a file that is there beside the
page, and the style sheet it links is checked as its own style is; and it
sets the viewport for phones.
"""
import os
import sys
from html.parser import HTMLParser
from urllib.parse import unquote

VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link",
        "meta", "source", "track", "wbr"}
ENTITIES = {"amp": "&", "lt": "<", "gt": ">", "quot": '"'}


class Reader(HTMLParser):
    def __init__(self, site_dir=None):
        super().__init__(convert_charrefs=False)
        self.site_dir = site_dir
        self.viewport = False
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
        if tag == "meta" and dict(attrs).get("name") == "viewport":
            self.viewport = True
        for name, value in attrs:
            if name == "href" and self.site_dir is not None and tag in ("a", "link"):
                self.site_link(tag, dict(attrs), value or "")
            elif name in ("src", "href") or name.startswith("on"):
                self.problem(f"attribute {name}")
        if tag in ("caption", "td", "th"):
            self.text = ""
        elif tag == "tr":
            self.row = []
        elif tag == "table":
            self.table = len(self.lines)
            self.lines.append("TABLE\t")

    def site_link(self, tag, attrs, href):
        if tag == "link" and attrs.get("rel") != "stylesheet":
            self.problem(f"a link of rel {attrs.get('rel')!r}")
        if ":" in href.split("/")[0] or href.startswith("/") or not href:
            self.problem(f"link {href!r} is not relative")
            return
        target = os.path.normpath(os.path.join(self.site_dir, unquote(href.split("#")[0])))
        if os.path.dirname(target) != os.path.normpath(self.site_dir):
            self.problem(f"link {href!r} leaves the site")
        elif not os.path.isfile(target):
            self.problem(f"link {href!r} leads to no file")
        elif tag == "link":
            with open(target, encoding="utf-8") as f:
                style = f.read()
            if "url(" in style or "@import" in style:
                self.problem(f"the style sheet {href} fetches a file")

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


def check(path, site):
    """The file's problems and its tables' lines."""
    with open(path, encoding="utf-8") as f:
        html = f.read()
    reader = Reader(os.path.dirname(os.path.abspath(path)) if site else None)
    reader.feed(html)
    reader.close()
    if reader.open:
        reader.problem("never closed: " + " ".join(reader.open))
    if not html.startswith("<!DOCTYPE html>"):
        reader.problem("no doctype")
    if site and not reader.viewport:
        reader.problem("no viewport")
    return reader.problems, reader.lines


def main():
    args = sys.argv[1:]
    site = args[0] == "--site"
    paths = args[1:] if site else args
    out = []
    failed = False
    for path in paths:
        problems, lines = check(path, site)
        for problem in problems:
            print((f"{path}: " if len(paths) > 1 else "") + problem, file=sys.stderr)
        failed = failed or bool(problems)
        if len(paths) > 1:
            out.append("FILE\t" + os.path.basename(path))
        out.extend(lines)
    if failed:
        return 1
    sys.stdout.reconfigure(encoding="utf-8")
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
