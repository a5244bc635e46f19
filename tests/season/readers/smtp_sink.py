#!/usr/bin/python3
"""An SMTP server on 127.0.0.1 for the mail test (Debian's python3-aiosmtpd).

    smtp_sink.py DIR LIMIT

Listens on a free port, which it writes to DIR/port once it listens, and
keeps each message it is given as DIR/N.eml, its envelope's recipients in
DIR/N.rcpt. After LIMIT messages (0: no limit) it goes away, as a server
that fails halfway would; in any case it ends after 60 seconds, so that a
test can never hang on it.
"""
import asyncio
import os
import socket
import sys

from aiosmtpd.controller import Controller


class Keep:
    def __init__(self, folder, limit):
        self.folder, self.limit, self.count = folder, limit, 0
        self.done = asyncio.Event()

    async def handle_DATA(self, server, session, envelope):
        if self.limit and self.count >= self.limit:
            return "421 going away"
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        with open(base + ".rcpt", "w") as f:
            f.write("\n".join(envelope.rcpt_tos) + "\n")
        if self.limit and self.count >= self.limit:
            asyncio.get_event_loop().call_soon(self.done.set)
        return "250 kept"


def main():
    folder, limit = sys.argv[1], int(sys.argv[2])
    probe = socket.socket()
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]
    probe.close()
    handler = Keep(folder, limit)
    controller = Controller(handler, hostname="127.0.0.1", port=port)
    controller.start()
    with open(os.path.join(folder, "port.tmp"), "w") as f:
        f.write(str(port))
    os.rename(os.path.join(folder, "port.tmp"), os.path.join(folder, "port"))
    import time
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        if handler.limit and handler.count >= handler.limit:
            time.sleep(0.2)  # the last answer on its way
            break
        time.sleep(0.05)
    controller.stop()
    with open(os.path.join(folder, "gone"), "w") as f:
        f.write(str(handler.count))


if __name__ == "__main__":
    main()
