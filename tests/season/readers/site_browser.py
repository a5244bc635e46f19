#!/usr/bin/env python3
"""Loads every page of a league site in a real browser, headless Chromium.

    site_browser.py SITE_DIR SHOTS_DIR

Chromium is found on PATH (chromium-headless-shell, else chromium) or named
by TALLIX_CHROMIUM. It is driven over its DevTools pipe, so nothing listens
on the network. Every page is loaded from the file system at a phone's
width (390 px) and a desk's (1280 px). Exit status 1, with the reasons on
standard error, unless on every page at both widths:
- nothing is written to the console as an error and no script fails;
- no request fails (the style sheet loads);
- the page itself is no wider than the window (tables scroll in boxes),
  and at a phone's width the index and the week pages scroll nothing
  sideways at all, their folded tables opened too;
- every link leads to a file of the site;
- every chart's text is drawn 12 px high or more;
- every link of a list and of a navigation, and every fold's summary, is a
  tap target 44 px high or more;
- axe-core (the version of package.json beside this file, installed in its
  node_modules by scripts/ensure-deps, or the axe.min.js TALLIX_AXE names)
  finds no violation;
- on a bowler's or sub's page the chart has one point per week bowled, each
  standing (by the chart's own scale, as drawn) at that week's average, and
  the handicap panel likewise at the week's handicap for next week;
and a screenshot of each kind of page at each width is not blank (saved in
SHOTS_DIR as KIND-WIDTH.png).
"""
import base64
import fcntl
import json
import os
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from urllib.parse import unquote, urlparse

WIDTHS = (390, 1280)
WAIT = 30  # seconds for any one answer of the browser
KINDS = ("index", "weeks", "bowlers", "week", "team", "bowler", "sub", "honours")
NARROW_KINDS = ("index", "week")  # nothing of theirs scrolls sideways on a phone

PAGE_FACTS = """(() => {
  const root = document.documentElement;
  const facts = {
    links: [...document.querySelectorAll('a[href]')].map(a => a.href),
    overflow: root.scrollWidth - root.clientWidth,
    styled: getComputedStyle(document.body).maxWidth,
    sideways: [],
    smallText: [],
    smallTargets: [],
    panels: [],
    rows: [...document.querySelectorAll('table.person-weeks tbody tr')]
        .map(tr => [...tr.cells].map(td => td.textContent)),
  };
  for (const d of document.querySelectorAll('details')) d.open = true;
  for (const e of document.querySelectorAll('main *')) {
    if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflowX !== 'visible') {
      facts.sideways.push(`${e.tagName.toLowerCase()}.${e.className} ${e.scrollWidth - e.clientWidth} px`);
    }
  }
  for (const svg of document.querySelectorAll('svg.chart')) {
    const scale = svg.getBoundingClientRect().width / svg.viewBox.baseVal.width;
    for (const t of svg.querySelectorAll('text')) {
      const drawn = parseFloat(getComputedStyle(t).fontSize) * scale;
      if (drawn < 12 - 0.01) facts.smallText.push(`"${t.textContent}" ${drawn.toFixed(1)} px`);
    }
  }
  for (const e of document.querySelectorAll('ul.lines a, nav a, summary')) {
    const h = e.getBoundingClientRect().height;
    if (h < 44 - 0.01) facts.smallTargets.push(`"${e.textContent}" ${h.toFixed(1)} px`);
  }
  for (const d of document.querySelectorAll('details')) d.open = false;
  const middle = e => { const r = e.getBoundingClientRect(); return r.top + r.height / 2; };
  for (const panel of document.querySelectorAll('svg.chart g.panel')) {
    facts.panels.push({
      name: panel.classList[1],
      ticks: [...panel.querySelectorAll('g.tick')]
          .map(t => [Number(t.dataset.value), middle(t.querySelector('line'))]),
      points: [...panel.querySelectorAll('circle.point')]
          .map(c => [Number(c.dataset.week), middle(c), c.getBoundingClientRect().width]),
    });
  }
  return facts;
})()"""


class Browser:
    """Chromium over --remote-debugging-pipe: it reads commands on its fd 3
    and writes answers and events on its fd 4, each a JSON text ended by a
    NUL byte."""

    def __init__(self, binary):
        self.profile = tempfile.mkdtemp(prefix="tallix-chromium-")
        to_browser = os.pipe()
        from_browser = os.pipe()

        def pipes():
            # Out of the way first: the pipes themselves may be fds 3 and 4.
            read_end = fcntl.fcntl(to_browser[0], fcntl.F_DUPFD, 10)
            write_end = fcntl.fcntl(from_browser[1], fcntl.F_DUPFD, 10)
            os.dup2(read_end, 3)
            os.dup2(write_end, 4)

        args = [binary, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--hide-scrollbars", "--user-data-dir=" + self.profile,
                "--remote-debugging-pipe"]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium will not start as root without it
        args.append("about:blank")
        self.process = subprocess.Popen(args, preexec_fn=pipes, close_fds=False,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser[0])
        os.close(from_browser[1])
        self.out = to_browser[1]
        self.inp = from_browser[0]
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.session = None

    def close(self):
        try:
            self.send("Browser.close", session=False, wait=False)
        except OSError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.out)
        os.close(self.inp)
        shutil.rmtree(self.profile, ignore_errors=True)

    def message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("the browser did not answer in time")
            ready, _, _ = select.select([self.inp], [], [], left)
            if ready:
                chunk = os.read(self.inp, 1 << 20)
                if not chunk:
                    raise EOFError("the browser has gone")
                self.buffer += chunk
        text, _, self.buffer = self.buffer.partition(b"\0")
        return json.loads(text)

    def send(self, method, params=None, session=True, wait=True):
        self.next_id += 1
        command = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            command["sessionId"] = self.session
        os.write(self.out, json.dumps(command).encode() + b"\0")
        if not wait:
            return None
        deadline = time.monotonic() + WAIT
        while True:
            message = self.message(deadline)
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]
            self.events.append(message)

    def wait_for(self, method):
        deadline = time.monotonic() + WAIT
        for i, event in enumerate(self.events):
            if event.get("method") == method:
                del self.events[i]
                return event
        while True:
            message = self.message(deadline)
            if message.get("method") == method:
                return message
            self.events.append(message)

    def open_tab(self):
        target = self.send("Target.createTarget", {"url": "about:blank"}, session=False)
        attached = self.send("Target.attachToTarget",
                             {"targetId": target["targetId"], "flatten": True}, session=False)
        self.session = attached["sessionId"]
        for domain in ("Page", "Runtime", "Log", "Network"):
            self.send(domain + ".enable")


def png_pixels(data):
    """The rows of an 8-bit RGB or RGBA PNG without interlacing, as tuples."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("a PNG form this reader does not know")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - step] if x >= step else 0
            b = previous[x]
            c = previous[x - step] if x >= step else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return width, height, rows, step


def inked_share(png):
    """The share of pixels that differ from the commonest colour."""
    width, height, rows, step = png_pixels(png)
    counts = {}
    for line in rows[::4]:
        for x in range(0, width * step, step * 4):
            key = bytes(line[x:x + 3])
            counts[key] = counts.get(key, 0) + 1
    total = sum(counts.values())
    return 1 - max(counts.values()) / total


def kind_of(name):
    return name.split("-")[0].split(".")[0]


def value_at(ticks, y):
    """The value the chart's scale gives to height y (ticks: value, height)."""
    (v1, y1), (v2, y2) = ticks[0], ticks[-1]
    return v1 + (y - y1) * (v2 - v1) / (y2 - y1)


def check_chart(facts, problems):
    rows = facts["rows"]
    # An absent week's games are one cell: such a row is shorter.
    bowled = [row for row in rows if len(row) == 10 and row[5] != "\u2013"]
    columns = {"average": 8, "handicap": 9}
    panels = {panel["name"]: panel for panel in facts["panels"]}
    if bowled and "average" not in panels:
        problems.append("no chart of the average")
    for name, panel in panels.items():
        points = panel["points"]
        if [p[0] for p in points] != [int(row[0]) for row in bowled]:
            problems.append(f"{name}: points at weeks {[p[0] for p in points]}, "
                            f"bowled {[row[0] for row in bowled]}")
            continue
        for (week, y, size), row in zip(points, bowled):
            drawn = value_at(panel["ticks"], y)
            if abs(drawn - float(row[columns[name]])) > 0.5 or size <= 0:
                problems.append(f"{name} of week {week} drawn at {drawn:.1f}, "
                                f"not {row[columns[name]]}")


def main():
    site, shots = os.path.abspath(sys.argv[1]), sys.argv[2]
    binary = os.environ.get("TALLIX_CHROMIUM") or shutil.which("chromium-headless-shell") \
        or shutil.which("chromium")
    if not binary:
        print("no chromium-headless-shell or chromium: run scripts/ensure-deps", file=sys.stderr)
        return 1
    os.makedirs(shots, exist_ok=True)
    axe_file = os.environ.get("TALLIX_AXE") or os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core", "axe.min.js")
    if not os.path.isfile(axe_file):
        print(f"no {axe_file}: run scripts/ensure-deps", file=sys.stderr)
        return 1
    with open(axe_file, encoding="utf-8") as f:
        axe_source = f.read()
    pages = sorted(name for name in os.listdir(site) if name.endswith(".html"))
    problems = []
    browser = Browser(binary)
    try:
        browser.open_tab()
        for width in WIDTHS:
            browser.send("Emulation.setDeviceMetricsOverride",
                         {"width": width, "height": 900, "deviceScaleFactor": 1,
                          "mobile": width < 600})
            shot_taken = set()
            for name in pages:
                where = f"{name} at {width} px"
                browser.events.clear()
                answer = browser.send("Page.navigate",
                                      {"url": "file://" + os.path.join(site, name)})
                if answer.get("errorText"):
                    problems.append(f"{where}: {answer['errorText']}")
                    continue
                browser.wait_for("Page.loadEventFired")
                facts = browser.send("Runtime.evaluate", {"expression": PAGE_FACTS,
                                                          "returnByValue": True})
                facts = facts["result"]["value"]
                for event in browser.events:
                    method, params = event.get("method"), event.get("params", {})
                    if method == "Runtime.consoleAPICalled" and params["type"] in ("error",
                                                                                    "assert"):
                        problems.append(f"{where}: console error {params['args']}")
                    elif method == "Runtime.exceptionThrown":
                        problems.append(f"{where}: {params['exceptionDetails'].get('text')}")
                    elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
                        problems.append(f"{where}: {params['entry']['text']}")
                    elif method == "Network.loadingFailed":
                        problems.append(f"{where}: a request failed: {params['errorText']}")
                if facts["styled"] == "none":
                    problems.append(f"{where}: the style sheet is not in force")
                if facts["overflow"] > 0:
                    problems.append(f"{where}: {facts['overflow']} px wider than the window")
                if width < 600 and kind_of(name) in NARROW_KINDS and facts["sideways"]:
                    problems.append(f"{where}: scrolls sideways: {facts['sideways']}")
                if facts["smallText"]:
                    problems.append(f"{where}: chart text under 12 px: {facts['smallText'][:3]}")
                if facts["smallTargets"]:
                    problems.append(f"{where}: tap targets under 44 px: {facts['smallTargets'][:3]}")
                browser.send("Runtime.evaluate", {"expression": axe_source})
                found = browser.send("Runtime.evaluate", {
                    "expression": "axe.run(document).then(r => r.violations.map("
                                  "v => v.id + ' (' + v.nodes.length + '): ' + v.help))",
                    "awaitPromise": True, "returnByValue": True})
                violations = found["result"].get("value")
                if violations is None:
                    problems.append(f"{where}: axe-core did not run: {found}")
                elif violations:
                    problems.append(f"{where}: axe-core: {violations}")
                for link in facts["links"]:
                    url = urlparse(link)
                    target = unquote(url.path)
                    if url.scheme != "file" or os.path.dirname(target) != site \
                            or not os.path.isfile(target):
                        problems.append(f"{where}: link {link} leads to no page of the site")
                chart_problems = []
                if kind_of(name) in ("bowler", "sub"):
                    check_chart(facts, chart_problems)
                problems.extend(f"{where}: {p}" for p in chart_problems)
                kind = kind_of(name)
                if kind not in shot_taken:
                    shot = browser.send("Page.captureScreenshot", {"format": "png"})
                    png = base64.b64decode(shot["data"])
                    with open(os.path.join(shots, f"{kind}-{width}.png"), "wb") as f:
                        f.write(png)
                    share = inked_share(png)
                    if share < 0.01:
                        problems.append(f"{where}: the screenshot is blank ({share:.2%} inked)")
                    shot_taken.add(kind)
            missing = set(KINDS) - shot_taken
            if missing:
                problems.append(f"no page of kinds {sorted(missing)}")
    finally:
        browser.close()
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    print(f"{len(pages)} pages at {len(WIDTHS)} widths")
    return 0


if __name__ == "__main__":
    sys.exit(main())
