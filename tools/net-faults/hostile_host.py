#!/usr/bin/env python3
"""A hostile web host on loopback for tools/net-faults.sh.

Every address is /FAULT/SERVICE[/...]; the FAULT says how the host misbehaves, whatever the
SERVICE. Each request is appended to the hit log as "FAULT SERVICE" so the suite can tell that
the game really asked. The host listens on 127.0.0.1 and 127.0.0.2 ("another host" of the
redirect fault). Usage: hostile_host.py PORT HITLOG
"""
import os
import socket
import struct
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

HUGE_BYTES = 64 * 1024 * 1024
NESTING = 100_000
SLOW_SECONDS = 60


def nested_json():
    """Deep arrays under a key: the outermost shape a reader expects, the depth it does not."""
    return b'{"value":' + b"[" * NESTING + b"]" * NESTING + b"}"


def nested_object_json():
    return b'{"a":' * NESTING + b"1" + b"}" * NESTING


def nested_xml():
    return b"<?xml version=\"1.0\"?>" + b"<a>" * NESTING + b"</a>" * NESTING


def promo_feed(port, fault):
    """A well-formed feed whose pictures are all served by FAULT."""
    base = f"http://127.0.0.1:{port}/{fault}/image"
    games = "".join(f' mgImgLink{n}="{base}/poster{n}.png"' for n in (1, 2, 3))
    links = "".join(
        f' mgLinkto{n}="https://play.google.com/store/apps/details?id=com.example.g{n}"'
        for n in (1, 2, 3))
    icons = "".join(f' iconimg{n}="{base}/icon{n}.png"' for n in (1, 2, 3))
    icon_links = "".join(
        f' iconLinkto{n}="https://play.google.com/store/apps/details?id=com.example.g{n}"'
        for n in (1, 2, 3))
    return (f'<?xml version="1.0" encoding="utf-8"?>\n<promotion><games>'
            f"<moregames{games}{links}/><iconpromo{icons}{icon_links}/>"
            f"</games></promotion>\n").encode()


class HostileHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    hit_log = None
    hit_lock = threading.Lock()

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.misbehave()

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)
        self.misbehave()

    def record(self, fault, service):
        with self.hit_lock, open(self.hit_log, "a", encoding="utf-8") as log:
            log.write(f"{fault} {service}\n")

    def misbehave(self):
        parts = self.path.strip("/").split("/")
        fault = parts[0] if parts else ""
        service = parts[1] if len(parts) > 1 else ""
        self.record(fault, service)
        handler = getattr(self, "fault_" + fault.replace("-", "_"), None)
        if handler is None:
            self.answer(404, b"no such fault\n")
            return
        handler(service)

    def answer(self, status, body, content_type="application/octet-stream", extra=()):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in extra:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def body_of_type(self, service, body):
        kind = "application/xml" if service in ("promo",) else "application/json"
        self.answer(200, body, kind)

    # --- the faults -------------------------------------------------------------------------

    def fault_valid_feed(self, service):
        """A sound feed whose pictures come from the fault named after it (/valid-feed/FAULT)."""
        self.answer(200, promo_feed(self.server.server_port, service), "application/xml")

    def fault_stall(self, service):
        """Accepts the request and says nothing for a minute."""
        time.sleep(SLOW_SECONDS)

    def fault_drip(self, service):
        """Headers at once, then one byte of body every half second for a minute."""
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(SLOW_SECONDS * 2))
        self.end_headers()
        try:
            for _ in range(SLOW_SECONDS * 2):
                self.wfile.write(b" ")
                self.wfile.flush()
                time.sleep(0.5)
        except OSError:
            pass

    def fault_drop(self, service):
        """Closes the connection without a word."""
        self.close_connection = True
        self.connection.shutdown(socket.SHUT_RDWR)

    def fault_reset(self, service):
        """Answers the request with a TCP reset."""
        self.close_connection = True
        self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.connection.close()

    def fault_garbage(self, service):
        """A 200 whose body is random bytes, control characters and escapes included."""
        self.body_of_type(service, b"\x1b[2J\x07\r\nforged log line\n" + os.urandom(4096))

    def fault_huge(self, service):
        """A 200 of 64 MB with no length given, streamed until the reader gives up."""
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True
        chunk = b"[" + b"0," * 32767 + b"0]"
        try:
            for _ in range(HUGE_BYTES // len(chunk)):
                self.wfile.write(chunk)
        except OSError:
            pass

    def fault_huge_declared(self, service):
        """A 200 that declares 10 GB up front."""
        self.send_response(200)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(10 * 1024**3))
        self.end_headers()
        self.close_connection = True
        try:
            for _ in range(64):
                self.wfile.write(b"0" * 65536)
        except OSError:
            pass

    def fault_nested(self, service):
        """A 200 of an object holding 100,000 nested arrays (JSON), or elements (XML)."""
        self.body_of_type(service, nested_xml() if service == "promo" else nested_json())

    def fault_nested_objects(self, service):
        """A 200 of 100,000 nested objects (JSON), or elements (XML)."""
        self.body_of_type(service, nested_xml() if service == "promo" else nested_object_json())

    def fault_redirect_file(self, service):
        """A redirect to a file on this machine."""
        self.answer(302, b"", extra=[("Location", "file:///etc/passwd")])

    def fault_redirect_host(self, service):
        """A redirect to another host, which answers garbage."""
        port = self.server.server_port
        self.answer(302, b"", extra=[("Location", f"http://127.0.0.2:{port}/garbage/{service}")])

    def fault_redirect_loop(self, service):
        """A redirect to itself, forever."""
        self.answer(302, b"", extra=[("Location", self.path)])

    def fault_throttle(self, service):
        """A 429 asking for a wait of 2^63 - 1 seconds."""
        self.answer(429, b"{}", "application/json",
                    extra=[("Retry-After", "9223372036854775807")])


class DualStackServer(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    port = int(sys.argv[1])
    HostileHandler.hit_log = sys.argv[2]
    servers = [DualStackServer((address, port), HostileHandler)
               for address in ("127.0.0.1", "127.0.0.2")]
    for server in servers[1:]:
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print("ready", flush=True)
    servers[0].serve_forever()


if __name__ == "__main__":
    main()
