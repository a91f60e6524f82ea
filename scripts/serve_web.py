#!/usr/bin/env python3
"""Serves a folder (the built web site) on 127.0.0.1 only; says where, or why it cannot."""
import http.server
import os
import socketserver
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".mo": "application/octet-stream",
        ".js": "text/javascript",
    }

    def end_headers(self):
        # Nothing is fetched from any other host.
        self.send_header("Content-Security-Policy",
                         "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self' data: blob:")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = False


def main():
    if len(sys.argv) != 3:
        print("usage: serve_web.py FOLDER PORT", file=sys.stderr)
        return 2
    folder, port_text = sys.argv[1], sys.argv[2]
    if not port_text.isdigit() or not 1024 <= int(port_text) <= 65535:
        print(f"pelmora: PELMORA_WEB_PORT={port_text[:40]!r} is not a port number from 1024 to 65535", file=sys.stderr)
        return 2
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print(f"pelmora: {folder} holds no built site (index.html)", file=sys.stderr)
        return 1
    port = int(port_text)
    os.chdir(folder)
    try:
        server = Server(("127.0.0.1", port), Handler)
    except OSError as e:
        print(f"pelmora: cannot serve on 127.0.0.1:{port}: {e.strerror}; choose another with PELMORA_WEB_PORT",
              file=sys.stderr)
        return 1
    print(f"pelmora: the web version is at http://127.0.0.1:{port}/ (Ctrl-C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
