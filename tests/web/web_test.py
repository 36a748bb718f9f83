#!/usr/bin/env python3
"""The browser build in headless Chromium: the demo tour played by script in the page, the front
menu -> room selection -> loading screen by real touches, the study cleaned by taps alone and by
the one switch alone (the play modes from the address), the settings kept over a reload, the
end picture after leaving, and a start with the network off after one visit. Browser screenshots
are compared with the native program's offscreen screenshots of the same script and seed.

usage: web_test.py SITE NATIVE_PROGRAM OUT_FOLDER
"""

import base64
import io
import json
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageStat

from browser import Browser, Site

# Mean absolute difference per colour channel (0-255) a browser picture may have from the native
# one. The browser and the window rasterise the same SVG files and font with different
# rasterisers, so edges and text differ by a pixel's shade; a wrong or missing sprite costs more.
SCRIPTED_LIMIT = 5.0
# Touch-driven stages are taken at real time, so clouds, pulsing buttons and bursts of stars are
# elsewhere: the same scene a moment later differs by up to about 10 (natively, the menu and the
# menu again differ by 8.4), another scene by 60 or more.
TOUCHED_LIMIT = 20.0
SEED = '1'
HERE = pathlib.Path(__file__).resolve().parent


def difference(a, b):
    """Mean absolute difference per RGB channel, after scaling `a` to `b`'s size."""
    a = a.convert('RGB')
    b = b.convert('RGB')
    if a.size != b.size:
        a = a.resize(b.size, Image.BILINEAR)
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


def magenta(picture):
    """Whether the picture shows the magenta placeholder of a missing picture (16 pixels or more of
    it: no sprite of the game is that colour)."""
    r, g, b = picture.convert('RGB').split()
    pure = ImageChops.multiply(ImageChops.multiply(r.point(lambda v: 255 if v > 235 else 0),
                                                   b.point(lambda v: 255 if v > 235 else 0)),
                               g.point(lambda v: 255 if v < 20 else 0))
    return pure.histogram()[255] >= 16


def native_run(program, args, out):
    result = subprocess.run([program, '--headless', '--seed', SEED, '--prefs', str(out / 'settings.json')] + args,
                            capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        raise AssertionError('native run %s failed:\n%s' % (args, result.stderr[-3000:]))
    return result.stdout


def positions(program, out, scene, frames):
    """World positions of the live objects after `frames` frames of `scene`, natively."""
    text = native_run(program, ['--scene', scene, '--frames', str(frames), '--dump'], out)
    found = {}

    def walk(node):
        if isinstance(node, dict):
            if 'name' in node and 'position' in node:
                found.setdefault(node['name'], node['position'])
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    walk(json.loads(text[text.index('{'):]))
    return found


def page_point(world):
    """A world point on the 1280x720 page: the camera shows 7.2 units of height, centred."""
    return 640 + world[0] * 100, 360 - world[1] * 100


class Checks:
    def __init__(self, out):
        self.out = out
        self.rows = []
        self.failures = []

    def compare(self, stage, web_png, native_file, limit):
        web = Image.open(io.BytesIO(web_png))
        web.save(self.out / 'web' / stage)
        d = difference(web, Image.open(native_file))
        self.rows.append((stage, d, limit))
        if d > limit:
            self.failures.append('%s differs from the native screenshot by %.2f (limit %.1f)' % (stage, d, limit))

    def expect(self, ok, what):
        print(('ok     ' if ok else 'FAILED ') + what)
        if not ok:
            self.failures.append(what)


def main():
    site_dir, program, out = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    shutil.rmtree(out, ignore_errors=True)
    (out / 'web').mkdir(parents=True)
    (out / 'native').mkdir()
    # The test plays go beside the shipped ones; the offline copy does not keep them.
    for play in (HERE / 'plays').glob('*.play'):
        shutil.copy(play, site_dir / 'plays' / play.name)
    checks = Checks(out)

    print('== native screenshots of the tour (seed %s)' % SEED)
    native_run(program, ['--play', str(site_dir / 'plays' / 'tour.play'), '--screenshots', str(out / 'native')], out)
    menu = positions(program, out, 'MainMenu', 120)
    selection = positions(program, out, 'Selection', 60)

    site = Site(str(site_dir))
    try:
        with Browser() as b:
            print('== the demo tour, played by script in the page')
            started = time.time()
            b.open(site.url + 'index.html?play=tour&seed=' + SEED)
            result = b.wait_for('Module.sparkle.result', 600, 'the tour')
            checks.expect(result == 'play passed', 'tour: %s (%.0f s)' % (result, time.time() - started))
            stats = b.evaluate('Module.sparkle.stats')
            for room in ('Bedroom', 'Study', 'Living', 'Kitchen', 'Bathroom'):
                checks.expect(room in stats, 'tour: the %s was played' % room)
            shots = b.evaluate('Module.sparkle.shots')
            for name in sorted(shots):
                png = base64.b64decode(shots[name].split(',', 1)[1])
                checks.compare(name, png, out / 'native' / name, SCRIPTED_LIMIT)
            checks.expect(len(shots) == len(list((out / 'native').glob('*.png'))) - 1,
                          'tour: as many screenshots as natively (%d)' % len(shots))

            print('== front menu -> room selection -> loading screen by touch, while pictures still decode')
            b.open(site.url + 'index.html?seed=' + SEED)
            b.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the front menu')
            checks.expect(not b.evaluate('Module.sparkle.picturesReady'),
                          'decoding: the front menu was drawn before every picture was decoded')
            time.sleep(2)
            checks.compare('touch_menu.png', b.screenshot(), out / 'native' / 'menu.png', TOUCHED_LIMIT)
            b.touch(*page_point(menu['playButton']))
            checks.expect(b.evaluate('Module.sparkle.audio.context.state') == 'running',
                          'touch: the first tap unlocked the sound')
            b.wait_for('Module.sparkle.scene === "Selection"', 10, 'the room selection after a tap on play')
            time.sleep(1)
            checks.compare('touch_selection.png', b.screenshot(), out / 'native' / 'selection.png', TOUCHED_LIMIT)
            b.touch(*page_point(selection['bedroomButton']))
            b.wait_for('Module.sparkle.scene === "Loading"', 10, 'the loading screen after a tap on the bedroom')
            time.sleep(1)
            checks.compare('touch_loading.png', b.screenshot(), out / 'native' / 'loading.png', TOUCHED_LIMIT)
            b.wait_for('Module.sparkle.picturesReady', 60, 'every picture decoded')
            placeholders = [line for line in b.console if 'placeholder' in line or 'missing file' in line]
            checks.expect(not placeholders, 'decoding: no picture was missing while they decoded %s' % placeholders)
            for stage in ('touch_menu.png', 'touch_selection.png', 'touch_loading.png'):
                checks.expect(not magenta(Image.open(out / 'web' / stage)),
                              'decoding: no placeholder drawn in %s' % stage)

            print('== the study cleaned by taps alone, and by one switch alone')
            for play, mode in (('taps_study', 'taps=1'), ('switch_study', 'switch=1')):
                started = time.time()
                b.open(site.url + 'index.html?play=%s&%s&seed=%s' % (play, mode, SEED))
                result = b.wait_for('Module.sparkle.result', 600, play)
                checks.expect(result == 'play passed', '%s: %s (%.0f s)' % (play, result, time.time() - started))

            print('== settings kept over a reload')
            b.open(site.url + 'index.html?play=sound_off')
            checks.expect(b.wait_for('Module.sparkle.result', 60, 'sound_off') == 'play passed', 'settings: sound switched off')
            b.open(site.url + 'index.html?play=sound_kept')
            checks.expect(b.wait_for('Module.sparkle.result', 60, 'sound_kept') == 'play passed',
                          'settings: still off after a reload: ' + str(b.evaluate('Module.sparkle.result')))

            print('== leaving through the exit dialog')
            b.open(site.url + 'index.html?play=leave')
            checks.expect(b.wait_for('Module.sparkle.result', 60, 'leave') == 'play passed', 'leave: the dialog said yes')
            checks.expect(b.wait_for('getComputedStyle(document.getElementById("end")).display === "flex"', 5,
                                     'the end picture'), 'leave: the end picture shows')
            (out / 'web' / 'end.png').write_bytes(b.screenshot())

            print('== offline after one visit')
            files = len(json.loads((site_dir / 'sw.js').read_text().split('const FILES = ', 1)[1].split(';', 1)[0]))
            kept = b.wait_for('navigator.serviceWorker.ready.then(() => caches.keys())'
                              '.then((k) => k.length ? caches.open(k[0]).then((c) => c.keys()).then((r) => r.length) : 0)'
                              '.then((n) => n >= %d && n)' % files, 60, 'the offline copy')
            checks.expect(kept >= files, 'offline: %d files kept' % kept)
            port = b.evaluate('location.port')
            site.stop()
            site = None
            with socket.socket() as probe:
                checks.expect(probe.connect_ex(('127.0.0.1', int(port))) != 0, 'offline: the server is gone')
            b.open('http://127.0.0.1:%s/index.html' % port)
            b.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the front menu with the network off')
            checks.expect(b.evaluate('!!navigator.serviceWorker.controller'),
                          'offline: the front menu started from the offline copy')
            time.sleep(1.5)
            (out / 'web' / 'offline_menu.png').write_bytes(b.screenshot())

        print('== a high-DPI screen')
        site = Site(str(site_dir))
        with Browser(scale=2) as b:
            b.open(site.url + 'index.html?offline=0')
            b.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the front menu at twice the pixels')
            size = b.evaluate('[canvas.width, canvas.height, innerWidth, innerHeight]')
            checks.expect(size == [2560, 1440, 1280, 720], 'high DPI: the canvas has the screen\'s pixels %s' % size)
    finally:
        if site:
            site.stop()

    print('== browser screenshots against native ones (mean absolute difference per channel, 0-255)')
    for stage, d, limit in checks.rows:
        print('%-28s %6.2f  (limit %.1f)%s' % (stage, d, limit, '' if d <= limit else '  TOO DIFFERENT'))
    if checks.failures:
        print('\n'.join(['', 'failed:'] + checks.failures))
        return 1
    print('every browser check passed; pictures are in %s' % out)
    return 0


if __name__ == '__main__':
    sys.exit(main())
