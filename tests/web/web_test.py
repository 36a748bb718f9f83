#!/usr/bin/env python3
"""The browser build in headless Chromium: the demo tour played by script in the page, the front
menu -> room selection -> loading screen and its interstitial ad by real touches (the first one
starting the sound and full screen, with no autoplay override), the study cleaned by taps alone and by the one switch
alone (the play modes from the address), the settings kept over a reload, the end picture after
leaving, a start with the network off after one visit, the loading picture, an upright tablet,
a browser without WebAssembly, a new build reaching an installed copy, and a room waiting for
the second asset package. Browser screenshots are compared with the native program's offscreen
screenshots of the same script and seed.

usage: web_test.py SITE NATIVE_PROGRAM OUT_FOLDER
"""

import base64
import io
import json
import os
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
ROOT = HERE.parent.parent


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


def tablet_checks(checks, site, out):
    print('== the loading picture, on a slow network')
    with Browser(1280, 800, scale=2) as b:
        b.send('Network.enable')
        b.send('Network.emulateNetworkConditions', offline=False, latency=150,
               downloadThroughput=250000, uploadThroughput=100000)
        b.open(site.url + 'index.html?offline=0')
        shown = b.poll('!document.getElementById("loading").classList.contains("gone") && '
                       'getComputedStyle(document.getElementById("fill")).width', 5)
        time.sleep(1.5)
        picture = Image.open(io.BytesIO(b.screenshot()))
        picture.save(out / 'web' / 'loading_picture.png')
        light = sum(ImageStat.Stat(picture.convert('RGB')).mean) / 3
        checks.expect(shown and light > 150, 'loading: a light picture shows while the game loads (mean %.0f)' % light)
        b.wait_for('Module.sparkle.scene === "MainMenu"', 90, 'the front menu after a slow load')
        checks.expect(b.evaluate('document.getElementById("loading").classList.contains("gone")'),
                      'loading: the picture goes with the first frame')

    print('== an upright tablet')
    with Browser(800, 1280, scale=2) as b:
        b.open(site.url + 'index.html?offline=0')
        b.wait_for('typeof Module._sparkle_cover === "function" && Module.sparkle.marks.runtime', 60, 'the game')
        time.sleep(1.5)
        checks.expect(b.evaluate('!document.getElementById("turn").classList.contains("hidden")'),
                      'portrait: the picture asks to turn the tablet')
        checks.expect(b.evaluate('Module.sparkle.scene') is None, 'portrait: the game waits under it')
        b.screen(1280, 800, 2)
        b.wait_for('Module.sparkle.scene === "MainMenu"', 30, 'the front menu once turned')
        checks.expect(b.evaluate('document.getElementById("turn").classList.contains("hidden")'),
                      'portrait: turned on its side, the picture goes and the game starts')
        time.sleep(1)
        (out / 'web' / 'turned.png').write_bytes(b.screenshot())
        b.screen(800, 1280, 2)
        time.sleep(0.5)
        stats = b.evaluate('JSON.stringify(Module.sparkle.stats)')
        time.sleep(1)
        checks.expect(b.evaluate('JSON.stringify(Module.sparkle.stats)') == stats,
                      'portrait: upright again, the game pauses under the picture')
        (out / 'web' / 'portrait.png').write_bytes(b.screenshot())

    print('== a browser without WebAssembly')
    with Browser() as b:
        b.before_every_page('delete window.WebAssembly;')
        b.open(site.url + 'index.html?offline=0')
        text = b.poll('!document.getElementById("fault").classList.contains("hidden") && '
                      'document.getElementById("fault").textContent', 10)
        checks.expect(text and 'WebAssembly' in text, 'no WebAssembly: the grown-up is told (%r)' % text)
        (out / 'web' / 'no_webassembly.png').write_bytes(b.screenshot())

    print('== the module without tail calls')
    wasm = next(pathlib.Path(site.folder).glob('sparkle-house.*.wasm'))
    result = subprocess.run(['node', '--no-experimental-wasm-return-call', '-e',
                             'WebAssembly.compile(require("fs").readFileSync(process.argv[1]))'
                             '.then(() => console.log("compiled"), (e) => { console.log(e.message); process.exit(1); })',
                             str(wasm)], capture_output=True, text=True, timeout=120)
    checks.expect(result.returncode == 0, 'no tail calls: %s compiles where WebAssembly has none (%s)'
                  % (wasm.name, (result.stdout + result.stderr).strip()[-300:]))


def second_package_checks(checks, site, out, menu, selection, loading):
    """A room waits for the second package: while its download is refused, the loading screen's
    next button leaves the loading screen running; once the network gives it, the bedroom starts
    with every picture."""
    print('== a room waits for the second package')
    with Browser() as b:
        b.send('Network.enable')
        b.send('Network.setBlockedURLs', urls=['*sparkle-more.*'])
        b.open(site.url + 'index.html?offline=0&log=all&seed=' + SEED)
        b.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the front menu')
        time.sleep(2)
        b.touch(*page_point(menu['playButton']))
        b.wait_for('Module.sparkle.scene === "Selection"', 10, 'the room selection')
        time.sleep(1)
        b.touch(*page_point(selection['bedroomButton']))
        b.wait_for('Module.sparkle.scene === "Loading"', 10, 'the loading screen')
        time.sleep(4)  # its next button shows after 3 s
        b.touch(*page_point(loading['nextButton']))
        time.sleep(2)
        checks.expect(b.evaluate('Module.sparkle.scene') == 'Loading' and
                      "scene 'Bedroom' waits for its files" in b.console,
                      'second package: the bedroom waits for it, the loading screen runs on (%s)'
                      % b.evaluate('Module.sparkle.scene'))
        checks.expect(any("rooms' files did not come" in line for line in b.console),
                      'second package: a refused download is said and asked again')
        b.send('Network.setBlockedURLs', urls=[])
        b.wait_for('Module.sparkle.scene === "Bedroom"', 60, 'the bedroom once the second package came')
        time.sleep(1)
        shot = b.screenshot()
        (out / 'web' / 'bedroom_after_wait.png').write_bytes(shot)
        missing = [line for line in b.console if 'placeholder' in line or 'missing file' in line or 'not found under' in line]
        checks.expect(not missing and not magenta(Image.open(io.BytesIO(shot))),
                      'second package: the bedroom starts with all its files %s' % missing[:3])


def build_site(site, assets):
    """scripts/web.sh's site from `assets` into `site`; the offline copy's version."""
    env = dict(os.environ, SPARKLE_WEB_SITE=str(site), SPARKLE_WEB_ASSETS=str(assets))
    result = subprocess.run(['bash', 'scripts/web.sh'], cwd=ROOT, env=env, capture_output=True, text=True, timeout=900)
    if result.returncode != 0:
        raise AssertionError('scripts/web.sh failed:\n' + result.stderr[-3000:])
    return (site / 'sw.js').read_text().split("const VERSION = '", 1)[1].split("'", 1)[0]


def green_share(png):
    """The share of the picture's pixels in the plain green of the changed menu background."""
    picture = Image.open(io.BytesIO(png)).convert('RGB')
    r, g, b = picture.split()
    green = ImageChops.multiply(ImageChops.multiply(r.point(lambda v: 255 if v < 40 else 0),
                                                    b.point(lambda v: 255 if v < 40 else 0)),
                                g.point(lambda v: 255 if 150 < v < 230 else 0))
    return green.histogram()[255] / (picture.size[0] * picture.size[1])


def update_checks(checks, out):
    """A new build at the same address reaches a copy that was played before: build, play, change
    one picture, build, reload twice; the new picture shows, also with the network off."""
    print('== a new build reaches an installed copy')
    work = pathlib.Path(tempfile.mkdtemp(prefix='sparkle-update-'))
    try:
        assets, site_dir = work / 'assets', work / 'site'
        shutil.copytree(ROOT / 'assets', assets)
        first = build_site(site_dir, assets)
        site = Site(str(site_dir))
        try:
            with Browser() as b:
                b.open(site.url + 'index.html')
                b.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the front menu')
                b.wait_for('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)', 30,
                           'the offline copy')
                checks.expect(build_site(site_dir, assets) == first, 'update: an unchanged build keeps its version')
                (assets / 'sprites' / 'menu' / 'background.svg').write_text(
                    '<svg xmlns="http://www.w3.org/2000/svg" width="1280" height="720" viewBox="0 0 1280 720">'
                    '<rect width="1280" height="720" fill="#00b400"/></svg>')
                checks.expect(build_site(site_dir, assets) != first, 'update: a changed picture makes a new version')
                b.reload()
                b.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the front menu after one reload')
                offered = b.poll('!document.getElementById("update").classList.contains("hidden")', 30)
                checks.expect(offered, 'update: the front menu offers the new version once its files are kept')
                b.reload()
                b.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the front menu after two reloads')
                time.sleep(1)
                shot = b.screenshot()
                (out / 'web' / 'updated_menu.png').write_bytes(shot)
                share = green_share(shot)
                checks.expect(share > 0.2, 'update: the new picture shows after two reloads (%.0f%% of the screen)'
                              % (100 * share))
                site.stop()
                site = None
                b.reload()
                b.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the new front menu with the network off')
                time.sleep(1)
                shot = b.screenshot()
                checks.expect(green_share(shot) > 0.2, 'update: with the network off the new version starts')
        finally:
            if site:
                site.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)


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
    loading = positions(program, out, 'Loading', 240)

    site = Site(str(site_dir))
    try:
        with Browser() as b:
            print('== the demo tour, played by script in the page')
            started = time.time()
            b.open(site.url + 'index.html?play=tour&ads=on&seed=' + SEED)  # with ads, as natively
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
            # With ads, as natively: the banner and the loading screen's interstitial must come with
            # their pictures, never as the placeholder.
            b.open(site.url + 'index.html?ads=on&seed=' + SEED)
            b.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the front menu')
            checks.expect(not b.evaluate('Module.sparkle.picturesReady'),
                          'decoding: the front menu was drawn before every picture was decoded')
            time.sleep(2)
            checks.compare('touch_menu.png', b.screenshot(), out / 'native' / 'menu.png', TOUCHED_LIMIT)
            context = 'Module.sparkle.audio.context && Module.sparkle.audio.context.state'
            checks.expect(b.evaluate(context) != 'running', 'touch: no sound before the first tap')
            b.touch(*page_point(menu['playButton']))
            # Only the tap's end counts as an activation: it starts the sound and full screen.
            running = b.poll('(%s) === "running"' % context, 3)
            checks.expect(running, 'touch: the first tap started the sound (AudioContext %s)' % b.evaluate(context))
            played = b.poll('Module.sparkle.audio.played', 5)
            checks.expect(played, 'touch: sounds played after the first tap (%s)' % played)
            level = b.poll('Module.sparkle.audio.level()', 5)
            checks.expect(level, 'touch: the sound is heard (peak level %s)' % level)
            checks.expect(b.evaluate('!!document.fullscreenElement'), 'touch: the first tap entered full screen')
            b.wait_for('Module.sparkle.scene === "Selection"', 10, 'the room selection after a tap on play')
            time.sleep(1)
            checks.compare('touch_selection.png', b.screenshot(), out / 'native' / 'selection.png', TOUCHED_LIMIT)
            b.touch(*page_point(selection['bedroomButton']))
            b.wait_for('Module.sparkle.scene === "Loading"', 10, 'the loading screen after a tap on the bedroom')
            time.sleep(1)
            checks.compare('touch_loading.png', b.screenshot(), out / 'native' / 'loading.png', TOUCHED_LIMIT)
            time.sleep(3)  # the loading screen's wait ends: the interstitial
            (out / 'web' / 'touch_interstitial.png').write_bytes(b.screenshot())
            b.wait_for('Module.sparkle.picturesReady', 60, 'every picture decoded')
            plain = [line for line, kind in zip(b.console, b.console_kinds) if kind not in ('warning', 'error')]
            checks.expect(not plain, 'console: only warnings and errors by default %s' % plain[:5])
            placeholders = [line for line in b.console if 'placeholder' in line or 'missing file' in line]
            checks.expect(not placeholders, 'decoding: no picture was missing while they decoded %s' % placeholders)
            for stage in ('touch_menu.png', 'touch_selection.png', 'touch_loading.png', 'touch_interstitial.png'):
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
            print('== the full log on request')
            b.open(site.url + 'index.html?offline=0&log=all')
            b.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the front menu with the full log')
            checks.expect('log' in b.console_kinds, 'console: ?log=all gives the game\'s plain lines too')

        tablet_checks(checks, site, out)
        second_package_checks(checks, site, out, menu, selection, loading)
        update_checks(checks, out)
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
