#!/usr/bin/env python3
"""Serves a folder (the built web site) on 127.0.0.1 only; says where, or why it cannot. A file's
precompressed copy beside it (FILE.br, FILE.gz) goes out instead, with Content-Encoding, when the
request accepts that encoding. A file named after its contents (NAME.HASH.EXT, 16 hex digits) may
be kept by the browser for good; every other one is revalidated at each use."""
import datetime
import email.utils
import http.server
import os
import re
import socketserver
import sys
import urllib.parse
from http import HTTPStatus

# Preferred first: what the build writes beside each site file.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
# The build's names for files after their contents: a new build gives a changed file a new name.
CONTENT_NAMED = re.compile(r"/[a-z_-]+\.[0-9a-f]{16}\.[a-z]+$")


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        quality = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key.strip() == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            accepted.add(name.strip().lower())
    return accepted


class Handler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests, as any static host does.
    protocol_version = "HTTP/1.1"
    # This answer is a file named after its contents (sent with a lifetime of a year).
    keep = False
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
        # Only a file found is kept; an error answer never is.
        self.send_header("Cache-Control", "max-age=31536000, immutable" if self.keep else "no-cache")
        super().end_headers()

    def send_head(self):
        self.keep = False
        decoded = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path, errors="replace")
        if any(ord(c) < 0x20 or ord(c) == 0x7f for c in decoded):
            self.send_error(HTTPStatus.BAD_REQUEST, "Control characters in the path")
            return None
        path = self.translate_path(self.path)
        index = os.path.join(path, "index.html")
        if os.path.isdir(path) and decoded.endswith("/") and os.path.isfile(index):
            path = index
        if not os.path.isfile(path):
            return super().send_head()  # a redirect to the folder's "/", or 404
        encoding, sent = None, path
        if not path.endswith(tuple(suffix for _, suffix in ENCODINGS)):
            accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
            for name, suffix in ENCODINGS:
                if name in accepted and os.path.isfile(path + suffix):
                    encoding, sent = name, path + suffix
                    break
        self.keep = bool(CONTENT_NAMED.search(decoded))
        if self.not_modified(path):
            self.send_response(HTTPStatus.NOT_MODIFIED)
            self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        try:
            f = open(sent, "rb")
        except OSError:
            self.keep = False
            self.send_error(HTTPStatus.NOT_FOUND, "File not found")
            return None
        self.send_response(HTTPStatus.OK)
        self.send_header("Content-type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(os.stat(path).st_mtime))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if sent != path or any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS):
            self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return f

    def not_modified(self, path):
        """An If-Modified-Since no older than the file, as the standard handler answers it."""
        since = self.headers.get("If-Modified-Since")
        if not since or "If-None-Match" in self.headers:
            return False
        try:
            when = email.utils.parsedate_to_datetime(since)
        except (TypeError, IndexError, OverflowError, ValueError):
            return False
        if when.tzinfo is None:
            when = when.replace(tzinfo=datetime.timezone.utc)
        modified = datetime.datetime.fromtimestamp(int(os.stat(path).st_mtime), datetime.timezone.utc)
        return modified <= when

    def list_directory(self, path):
        # A folder without an index is not a page of the site.
        self.send_error(HTTPStatus.NOT_FOUND, "File not found")
        return None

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
