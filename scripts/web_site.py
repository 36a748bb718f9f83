#!/usr/bin/env python3
"""Finishes the browser build's site folder (scripts/web.sh has put the files in): names the
game's files by their contents, fills in the page's file list and the offline copy's, and writes
a gzip and a Brotli copy beside every file worth compressing (docs/web.md).

usage: web_site.py SITE
"""

import gzip
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys

# Named by their contents: a new build at the same address can never be mixed with an old copy
# of them, and a host may keep them for a year. The page, the offline copy's worker and the
# manifest keep their names (the browser asks for them by name) and must be revalidated.
CONTENT_NAMED = ['sparkle-house.wasm', 'sparkle-data.data', 'sparkle-data.js', 'sparkle-more.data',
                 'sparkle-house.js']
ROOT = pathlib.Path(__file__).resolve().parent.parent
COMPRESSED = ('.html', '.css', '.js', '.wasm', '.data', '.svg', '.webmanifest', '.play')


def digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


def content_name(site, name):
    path = site / name
    stem, dot, ext = name.partition('.')
    named = '%s.%s.%s' % (stem, digest(path.read_bytes()), ext)
    path.rename(site / named)
    return named


def compress(path):
    data = path.read_bytes()
    # No name or time in the header: an unchanged file compresses to the same bytes.
    path.with_name(path.name + '.gz').write_bytes(gzip.compress(data, 9, mtime=0))
    if shutil.which('brotli'):
        subprocess.run(['brotli', '-q', '11', '-f', '-n', '-o', str(path) + '.br', str(path)], check=True)
        path.with_name(path.name + '.br').chmod(0o644)


def main():
    site = pathlib.Path(sys.argv[1])
    # The file packager stamps its loader with a random package id; the package's own hash keeps
    # an unchanged build byte for byte the same.
    loader = site / 'sparkle-data.js'
    package = digest((site / 'sparkle-data.data').read_bytes())
    loader.write_text(re.sub(r'"package_uuid": "[^"]*"', '"package_uuid": "%s"' % package, loader.read_text()))

    files = {name: content_name(site, name) for name in CONTENT_NAMED}
    built = {'files': files, 'scripts': [files['sparkle-data.js'], files['sparkle-house.js']]}
    page = site / 'page.js'
    page.write_text(page.read_text().replace('@BUILT@', json.dumps(built)))
    files['page.js'] = content_name(site, 'page.js')
    # The loading picture is the game's icon drawn in the page itself: it shows with the page's
    # first paint, with no request of its own.
    icon = (ROOT / 'assets' / 'icon' / 'sparkle-house.svg').read_text().strip()
    house = re.sub(r'^<svg [^>]*>', '<svg class="house" viewBox="0 0 256 256" aria-hidden="true">', icon)
    index = site / 'index.html'
    index.write_text(index.read_text().replace('src="page.js"', 'src="%s"' % files['page.js'])
                     .replace('@HOUSE@', house))

    # The offline copy keeps every file; its version changes whenever one does.
    kept = sorted(str(p.relative_to(site)) for p in site.rglob('*') if p.is_file())
    version = hashlib.sha256()
    for f in kept:
        version.update(f.encode() + b'\0' + (site / f).read_bytes())
    worker = ROOT / 'web' / 'sw.js'
    (site / 'sw.js').write_text(worker.read_text().replace('@VERSION@', version.hexdigest()[:16])
                                .replace('@FILES@', json.dumps(['./'] + kept)))

    for path in sorted(site.rglob('*')):
        if path.is_file() and path.suffix in COMPRESSED:
            compress(path)


if __name__ == '__main__':
    main()
