"""Headless Chromium driven through the DevTools protocol: pages, script evaluation, real touch
input and screenshots, for the browser build's tests and benchmarks."""

import base64
import contextlib
import json
import os
import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent.parent / 'scripts'))
import web_server  # noqa: E402


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class Site:
    """The built site served on 127.0.0.1 from a thread, as scripts/web.sh --serve serves it;
    stop() takes the network away."""

    def __init__(self, folder):
        self.folder = folder
        self.server = web_server.server(folder)
        self.url = 'http://127.0.0.1:%d/' % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


class Browser:
    """One headless Chromium with one page. The profile folder survives reloads (storage, the
    offline copy) for as long as the browser runs."""

    def __init__(self, width=1280, height=720, scale=1, flags=()):
        self.profile = tempfile.mkdtemp(prefix='sparkle-chromium-')
        port = free_port()
        args = ['chromium', '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                '--remote-debugging-port=%d' % port, '--user-data-dir=' + self.profile,
                '--window-size=%d,%d' % (width, height), '--hide-scrollbars', '--mute-audio',
                '--no-first-run', '--no-default-browser-check', *flags, 'about:blank']
        if os.geteuid() == 0:  # Chromium will not run as root inside its sandbox
            args.insert(1, '--no-sandbox')
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.console = []
        self.console_kinds = []  # 'log', 'warning', 'error', … of each console line
        self._id = 0
        deadline = time.time() + 30
        while True:
            try:
                with urllib.request.urlopen('http://127.0.0.1:%d/json/list' % port, timeout=2) as r:
                    pages = [t for t in json.load(r) if t['type'] == 'page']
                if pages:
                    break
            except OSError:
                pass
            if time.time() > deadline or self.process.poll() is not None:
                self.close()
                raise RuntimeError('chromium did not start')
            time.sleep(0.2)
        self.ws = websocket.create_connection(pages[0]['webSocketDebuggerUrl'], timeout=60, suppress_origin=True)
        self.send('Runtime.enable')
        self.send('Page.enable')
        # The page gets exactly this viewport (headless windows keep room for a toolbar).
        self.screen(width, height, scale)

    def close(self):
        with contextlib.suppress(Exception):
            self.ws.close()
        self.process.terminate()
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.process.wait(10)
        if self.process.poll() is None:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def send(self, method, **params):
        self._id += 1
        self.ws.send(json.dumps({'id': self._id, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get('method') == 'Runtime.consoleAPICalled':
                self.console.append(' '.join(str(a.get('value', a.get('description', ''))) for a in message['params']['args']))
                self.console_kinds.append(message['params']['type'])
            if message.get('method') == 'Runtime.exceptionThrown':
                details = message['params']['exceptionDetails']
                self.console.append('uncaught: ' + details.get('exception', {}).get('description', details.get('text', '')))
            if message.get('id') == self._id:
                if 'error' in message:
                    raise RuntimeError('%s: %s' % (method, message['error']))
                return message.get('result', {})

    def evaluate(self, expression):
        result = self.send('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in result:
            raise RuntimeError('%s: %s' % (expression, result['exceptionDetails']))
        return result['result'].get('value')

    def open(self, url):
        self.console.clear()
        self.console_kinds.clear()
        self.send('Page.navigate', url=url)

    def reload(self):
        self.console.clear()
        self.console_kinds.clear()
        self.send('Page.reload', ignoreCache=False)

    def before_every_page(self, script):
        """Runs `script` in every page opened from now on, before the page's own scripts."""
        self.send('Page.addScriptToEvaluateOnNewDocument', source=script)

    def screen(self, width, height, scale=1):
        """Gives the page a screen of this size, as a tablet turned or a window resized does."""
        self.send('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=scale,
                  mobile=False, screenOrientation={'type': 'portraitPrimary' if height > width else 'landscapePrimary',
                                                   'angle': 0 if height > width else 90})

    def poll(self, expression, timeout):
        """The first true value of `expression` within `timeout` seconds, else None."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            with contextlib.suppress(RuntimeError):
                value = self.evaluate(expression)
                if value:
                    return value
            time.sleep(0.1)
        return None

    def wait_for(self, expression, timeout, what):
        value = self.poll(expression, timeout)
        if value is None:
            raise AssertionError('%s: not within %g s (console: %s)' % (what, timeout, self.console[-20:]))
        return value

    def touch(self, x, y, frames=6):
        """A finger put down at page point (x, y) and lifted, as a touch screen sends it."""
        point = [{'x': x, 'y': y, 'id': 1, 'radiusX': 4, 'radiusY': 4, 'force': 1}]
        self.send('Input.dispatchTouchEvent', type='touchStart', touchPoints=point)
        time.sleep(frames / 60)
        self.send('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])

    def screenshot(self):
        return base64.b64decode(self.send('Page.captureScreenshot', format='png')['data'])
