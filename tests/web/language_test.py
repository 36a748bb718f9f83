#!/usr/bin/env python3
"""The browser build's voice language and seed line in headless Chromium, the page's language set
through the DevTools protocol: a first start speaks navigator.language and keeps it, a reload keeps
the choice whatever the browser says then, a stored choice (a grown-up's) wins, and a run without
a seed logs the one it drew.

usage: language_test.py SITE
"""

import json
import pathlib
import re
import sys
import time

from browser import Browser, Site

SETTINGS = 'sparkle-house/settings'  # web/page.js keeps the settings file under this key


def speak(browser, language):
    """The browser's language as a first start would find it (navigator.language)."""
    agent = browser.evaluate('navigator.userAgent')
    browser.send('Emulation.setUserAgentOverride', userAgent=agent, acceptLanguage=language)


def console_line(browser, pattern, timeout=60):
    """The first console line matching `pattern` after the last navigation."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        browser.evaluate('0')  # takes in the console messages sent so far
        for line in browser.console:
            if re.search(pattern, line):
                return line
        time.sleep(0.1)
    return None


def stored(browser):
    text = browser.evaluate('localStorage.getItem(%s)' % json.dumps(SETTINGS))
    return json.loads(text) if text else {}


def main():
    site = Site(str(pathlib.Path(sys.argv[1])))
    failures = []

    def expect(ok, what):
        print(('ok     ' if ok else 'FAILED ') + what)
        if not ok:
            failures.append(what)

    def started(browser, reload=False):
        # The page's console is quiet by default; log=all gives it the lines this test reads.
        browser.reload() if reload else browser.open(site.url + 'index.html?offline=0&log=all')
        browser.wait_for('Module.sparkle.scene === "MainMenu"', 60, 'the front menu')
        return console_line(browser, r'^voice language: ')

    try:
        with Browser() as b:
            speak(b, 'fr-FR')
            line = started(b)
            expect(line == 'voice language: fr', 'a first start speaks navigator.language fr-FR: %s' % line)
            seed = console_line(b, r'^random seed \d+ \(--seed plays this run again\)$', 5)
            expect(seed is not None, 'a run without a seed logs the one it drew: %s' % seed)
            b.wait_for('(JSON.parse(localStorage.getItem(%s) || "{}").Language || 0) === 3'
                       % json.dumps(SETTINGS), 10, 'the language kept in the storage')
            expect(stored(b).get('Language') == 3, 'the first choice is kept in the storage: %s' % stored(b))

            speak(b, 'de-DE')
            line = started(b, reload=True)
            expect(line == 'voice language: fr', 'after a reload in a German browser the choice stays: %s' % line)

            # A grown-up's choice in the corner is the stored number of the language (4: Spanish).
            settings = dict(stored(b), Language=4)
            b.evaluate('localStorage.setItem(%s, %s)' % (json.dumps(SETTINGS), json.dumps(json.dumps(settings))))
            line = started(b, reload=True)
            expect(line == 'voice language: es', 'a stored choice wins over navigator.language: %s' % line)
    finally:
        site.stop()
    if failures:
        print('\n'.join(['', 'failed:'] + failures))
        return 1
    print('every language check passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
