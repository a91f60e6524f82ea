#!/usr/bin/env python3
"""Serves a folder (the built web site) on 127.0.0.1 only; says where, or why it cannot. A file's
precompressed copy beside it (FILE.br, FILE.gz) goes out instead, with Content-Encoding, when the
request accepts that encoding. A file named after its contents (NAME.HASH.EXT, 16 hex digits) may
be kept by the browser for good; every other one is revalidated at each use. A precompressed copy
asked for by its own name goes out as the compressed file it is. Quiet: a client that leaves
mid-answer is no error; an idle connection is closed after PELMORA_WEB_IDLE_SECONDS (20), at most
256 are served at once (more wait to be accepted), and answers go out without waiting on the
client's delayed acknowledgements."""
import datetime
import email.utils
import http.server
import os
import re
import socket
import socketserver
import sys
import threading
import urllib.parse
from http import HTTPStatus

# Preferred first: what the build writes beside each site file.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
# A precompressed copy fetched by its own name: what it is, not what it holds.
COMPRESSED_TYPES = {".br": "application/octet-stream", ".gz": "application/gzip"}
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


def idle_seconds():
    """How long a connection may send nothing before it is closed."""
    try:
        value = float(os.environ.get("PELMORA_WEB_IDLE_SECONDS", "20"))
    except ValueError:
        value = 20.0
    return value if 0.1 <= value <= 3600 else 20.0


class Handler(http.server.SimpleHTTPRequestHandler):
    # Connections kept open between requests, as any static host does, but not for ever.
    protocol_version = "HTTP/1.1"
    timeout = idle_seconds()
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
        compressed = COMPRESSED_TYPES.get(os.path.splitext(path)[1])
        self.send_header("Content-type", compressed or self.guess_type(path))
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
    # A normal backlog (the default is 5).
    request_queue_size = 128
    # Connections served at once; the accept loop waits for a free one beyond that.
    slots = threading.BoundedSemaphore(256)

    def process_request(self, request, client_address):
        self.slots.acquire()
        # Headers and a small body leave at once instead of waiting on a delayed acknowledgement.
        try:
            request.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        except OSError:
            pass
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.slots.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.slots.release()

    def handle_error(self, request, client_address):
        # A client that went away or went quiet is the normal end of a connection; anything
        # else is one line, never a traceback.
        error = sys.exc_info()[1]
        if isinstance(error, (ConnectionError, TimeoutError, socket.timeout)):
            return
        print(f"pelmora: serving {client_address[0]}: {type(error).__name__}: {error}", file=sys.stderr)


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
