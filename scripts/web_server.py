#!/usr/bin/env python3
"""Serves the browser build's site folder on 127.0.0.1 as a static host should (docs/web.md): the
precompressed copy the browser accepts (Brotli, else gzip), a year's cache for the files named by
their contents, revalidation (an ETag, answered by 304 while it holds) for the rest. Only files
inside the site folder are served, and no folder listings.

usage: web_server.py SITE [PORT]
"""

import http.server
import os
import pathlib
import re
import sys
import threading
import urllib.parse

TYPES = {
    '.html': 'text/html; charset=utf-8', '.css': 'text/css; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
    '.data': 'application/octet-stream', '.svg': 'image/svg+xml', '.png': 'image/png',
    '.webmanifest': 'application/manifest+json', '.json': 'application/json', '.play': 'text/plain; charset=utf-8',
}
CONTENT_NAMED = re.compile(r'\.[0-9a-f]{16}\.[a-z]+$')
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


def cache_control(name):
    if CONTENT_NAMED.search(name):
        return 'public, max-age=31536000, immutable'
    if name.startswith('icons/'):
        return 'public, max-age=86400'
    return 'no-cache'  # the page, the worker, the manifest, plays: always asked again


def accepted(header):
    """The codings an Accept-Encoding header takes (any with q=0 left out)."""
    out = set()
    for part in header.split(','):
        coding, _, q = part.strip().partition(';')
        if q.strip().replace(' ', '') in ('q=0', 'q=0.0', 'q=0.00', 'q=0.000'):
            continue
        out.add(coding.strip().lower())
    return out


def make_handler(root):
    root = pathlib.Path(root).resolve()

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = 'HTTP/1.1'

        def log_message(self, *args):
            pass

        def do_HEAD(self):
            self.serve(body=False)

        def do_GET(self):
            self.serve(body=True)

        def resolve(self):
            """The site's file this request names, or None."""
            path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
            name = path.lstrip('/') or 'index.html'
            if name.endswith('/'):
                name += 'index.html'
            if '\0' in name or any(part in ('', '.', '..') or part.startswith('.') for part in name.split('/')):
                return None, None
            file = (root / name).resolve()
            if root not in file.parents or not file.is_file() or file.suffix in ('.gz', '.br'):
                return None, None
            return name, file

        def serve(self, body):
            name, file = self.resolve()
            if not file:
                self.send_error(404)
                return
            headers = {'Content-Type': TYPES.get(file.suffix, 'application/octet-stream'),
                       'Cache-Control': cache_control(name), 'X-Content-Type-Options': 'nosniff'}
            sent = file
            if any(file.with_name(file.name + ext).is_file() for _, ext in ENCODINGS):
                headers['Vary'] = 'Accept-Encoding'
                codings = accepted(self.headers.get('Accept-Encoding', ''))
                for coding, ext in ENCODINGS:
                    if coding in codings and file.with_name(file.name + ext).is_file():
                        sent = file.with_name(file.name + ext)
                        headers['Content-Encoding'] = coding
                        break
            stat = sent.stat()
            headers['ETag'] = '"%x-%x-%s"' % (stat.st_mtime_ns, stat.st_size, headers.get('Content-Encoding', 'identity'))
            if headers['ETag'] in [t.strip() for t in self.headers.get('If-None-Match', '').split(',')]:
                self.send_response(304)
                for key in ('ETag', 'Cache-Control', 'Vary'):
                    if key in headers:
                        self.send_header(key, headers[key])
                self.send_header('Content-Length', '0')
                self.end_headers()
                return
            data = sent.read_bytes()
            headers['Content-Length'] = str(len(data))
            self.send_response(200)
            for key, value in headers.items():
                self.send_header(key, value)
            self.end_headers()
            if body:
                self.wfile.write(data)
                self.server.count(name, len(data))

    return Handler


class Server(http.server.ThreadingHTTPServer):
    """Keeps count of the bytes of the bodies it sends, by file (the benchmark's first visit)."""

    def __init__(self, address, handler):
        super().__init__(address, handler)
        self.lock = threading.Lock()
        self.sent = {}

    def count(self, name, size):
        with self.lock:
            self.sent[name] = self.sent.get(name, 0) + size


def server(root, port=0):
    """A threaded server of `root` on 127.0.0.1 (`port` 0: any free one)."""
    return Server(('127.0.0.1', port), make_handler(root))


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    if not os.path.isfile(os.path.join(site, 'index.html')):
        sys.exit('%s has no index.html: build it with bash scripts/web.sh' % site)
    with server(site, port) as s:
        try:
            s.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == '__main__':
    main()
