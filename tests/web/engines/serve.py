#!/usr/bin/python3
"""Serves the site from a private 127.0.0.1 port, as a static host would: the site at /, and
the same files under /csp/ with the policy a host may send of its own.

serve.py SITE_DIR      prints the port, then serves until its standard input closes."""

import functools
import http.server
import sys
import threading

HOST_POLICY = "default-src 'self'"
POLICY_PREFIX = "/csp/"


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass

    def translate_path(self, path):
        if path.startswith(POLICY_PREFIX):
            path = path[len(POLICY_PREFIX) - 1:]
        return super().translate_path(path)

    def end_headers(self):
        if self.path.startswith(POLICY_PREFIX):
            self.send_header("Content-Security-Policy", HOST_POLICY)
        # Every load is a first visit, unless a check asks otherwise of the browser.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def start(site):
    """A server on its own thread; its port is server.server_address[1]."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Handler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


if __name__ == "__main__":
    server = start(sys.argv[1])
    print(server.server_address[1], flush=True)
    sys.stdin.read()
    server.shutdown()
    server.server_close()
