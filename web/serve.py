#!/usr/bin/env python3
"""Serves the browser build to a browser on the same machine: python3 web/serve.py DIR PORT.

Bound to 127.0.0.1 alone; the WebAssembly goes out with its own type, which browsers need to
compile it while it arrives, and nothing is cached, so a rebuilt game is the one loaded."""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".replay": "text/plain; charset=utf-8",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, format, *args):
        pass  # quiet: tests read the browser's console, not the server's


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: serve.py DIR PORT")
    handler = functools.partial(Handler, directory=sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[2])), handler)
    print(f"serving {sys.argv[1]} on http://127.0.0.1:{sys.argv[2]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
