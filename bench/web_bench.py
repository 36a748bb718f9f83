#!/usr/bin/env python3
"""Speed and size of the browser build in headless Chromium (software GL):
- page load to the first drawn menu frame, with an empty cache and from the offline copy, and to
  every picture decoded (the rest decode in the background after the first frame); the first
  frame both by the page's own mark and by the first pixels read back from the canvas;
- the bytes of the two asset packages, and the bytes the server sends on a first visit (the page's
  loads and the offline copy's), by file;
- the work of one frame in each scene of the demo tour (its engine steps and its drawing, in the
  page's own clock), the busiest room named;
- the download size of the whole build: pictures, sounds, code and the rest.

usage: web_bench.py SITE
"""

import json
import pathlib
import statistics
import struct
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / 'tests' / 'web'))
from browser import Browser, Site  # noqa: E402


# After every animation frame (the game draws in them), the canvas is read back at 16x9 pixels
# until one of them is not black: the time the first frame really shows.
PIXEL_WATCH = '''
(() => {
  const small = document.createElement('canvas');
  small.width = 16; small.height = 9;
  const g = small.getContext('2d', { willReadFrequently: true });
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((t) => {
    callback(t);
    const canvas = document.getElementById('canvas');
    if (window.pixelsShownMs || !canvas || !canvas.width) return;
    g.drawImage(canvas, 0, 0, 16, 9);
    const px = g.getImageData(0, 0, 16, 9).data;
    for (let i = 0; i < px.length; i += 4)
      if (px[i] + px[i + 1] + px[i + 2] > 60) { window.pixelsShownMs = performance.now(); break; }
  });
})();
'''


def first_frame(url, browser):
    """The page's own mark of the first frame, and the first pixels read back from the canvas."""
    browser.open(url)
    mark = browser.wait_for('Module.sparkle.firstFrameMs', 60, 'the first frame')
    return mark, browser.wait_for('window.pixelsShownMs', 10, 'the first pixels')


def package_files(site):
    """The files of the first asset package (its loader's list) and of the second (its index)."""
    loader = next(p for p in site.glob('sparkle-data.*.js')).read_text()
    first = json.loads(loader[loader.index('{"files"'):loader.index(', "remote_package_size"')] + '}')['files']
    more = next(p for p in site.glob('sparkle-more.*.data') if p.suffix == '.data').read_bytes()
    return first, json.loads(more[4:4 + struct.unpack('<I', more[:4])[0]])


def package_split(site):
    """Bytes of pictures, sounds and other files inside the asset packages."""
    first, more = package_files(site)
    split = {'pictures': 0, 'sounds': 0, 'scenes and other assets': 0}
    for f in first + more:
        size = f['end'] - f['start']
        name = f.get('filename', f.get('path'))
        kind = ('pictures' if name.endswith('.svg') else
                'sounds' if name.endswith(('.wav', '.ogg')) else 'scenes and other assets')
        split[kind] += size
    return split


def first_visit(site_dir):
    """Bytes the server sends on a first visit: the page's loads and the offline copy's, by file."""
    site = Site(str(site_dir))
    try:
        with Browser() as b:
            b.open(site.url)
            b.wait_for('Module.sparkle.firstFrameMs', 60, 'the first frame')
            b.wait_for('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)', 60,
                       'the offline copy')
            time.sleep(1)
        return dict(site.server.sent)
    finally:
        site.stop()


def main():
    site_dir = pathlib.Path(sys.argv[1])
    sent = first_visit(site_dir)
    site = Site(str(site_dir))
    try:
        cold, decoded = [], []
        for _ in range(3):
            with Browser() as b:
                b.before_every_page(PIXEL_WATCH)
                cold.append(first_frame(site.url + 'index.html?offline=0', b))
                decoded.append(b.wait_for('Module.sparkle.picturesReady && Module.sparkle.marks.pictures', 60,
                                          'every picture'))
        with Browser() as b:
            b.before_every_page(PIXEL_WATCH)
            first_frame(site.url + 'index.html', b)
            b.wait_for('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller || '
                       'new Promise((r) => setTimeout(() => r(false), 500)))', 30, 'the offline copy')
            time.sleep(2)
            warm = [first_frame(site.url + 'index.html', b) for _ in range(3)]
            b.open(site.url + 'index.html?play=tour')
            b.wait_for('Module.sparkle.result', 600, 'the tour')
            stats = b.evaluate('Module.sparkle.stats')
    finally:
        site.stop()

    for what, runs in (('the page\'s mark', 0), ('pixels read back from the canvas', 1)):
        c, w = [r[runs] for r in cold], [r[runs] for r in warm]
        print('page load to the first drawn menu frame by %s: %.0f ms with an empty cache (median of %s), '
              '%.0f ms from the offline copy (median of %s)'
              % (what, statistics.median(c), [round(x) for x in c], statistics.median(w), [round(x) for x in w]))
    print('every picture decoded (empty cache): %.0f ms (median of %s)'
          % (statistics.median(decoded), [round(x) for x in decoded]))
    print('\nframe work per scene over the demo tour (ms; steps are 1/60 s of game time):')
    print('%-10s %8s %10s %10s %10s' % ('scene', 'steps', 'step', 'draw', 'frame'))
    rooms = {}
    for scene, s in sorted(stats.items()):
        step, draw = s['stepMs'] / s['steps'], s['drawMs'] / s['frames']
        print('%-10s %8d %10.3f %10.3f %10.3f' % (scene, s['steps'], step, draw, step + draw))
        if scene in ('Bedroom', 'Study', 'Kitchen', 'Living'):
            rooms[scene] = step + draw
    busiest = max(rooms, key=rooms.get)
    print('busiest room: %s, %.2f ms a frame' % (busiest, rooms[busiest]))

    first = next(p for p in site_dir.glob('sparkle-data.*.data.br'))
    more = next(p for p in site_dir.glob('sparkle-more.*.data.br'))
    print('\nthe first asset package: %d bytes as Brotli (%d files); the second: %d bytes (%d files)'
          % (first.stat().st_size, len(package_files(site_dir)[0]), more.stat().st_size, len(package_files(site_dir)[1])))
    print('bytes sent on a first visit: %d in all (%d files), the largest:' % (sum(sent.values()), len(sent)))
    for name, size in sorted(sent.items(), key=lambda kv: -kv[1])[:6]:
        print('  %9d  %s' % (size, name))

    files = [p for p in site_dir.rglob('*') if p.is_file() and p.parent.name != 'plays'
             and p.suffix not in ('.gz', '.br')]
    total = sum(p.stat().st_size for p in files)
    code = sum(p.stat().st_size for p in files if p.suffix in ('.wasm', '.js'))
    split = package_split(site_dir)
    rest = total - code - sum(split.values())
    print('\nsize uncompressed: %.2f MB in all: pictures %.2f MB, sounds %.2f MB, code %.2f MB '
          '(wasm and scripts), scenes and other assets %.2f MB, page, manifest and icons %.2f MB'
          % (total / 1e6, split['pictures'] / 1e6, split['sounds'] / 1e6, code / 1e6,
             split['scenes and other assets'] / 1e6, rest / 1e6))


if __name__ == '__main__':
    main()
