#!/usr/bin/env bash
# Lighthouse (from npm, its version pinned) against Debian's Chromium on the browser build, served
# as `scripts/web.sh --serve` serves it: the performance, accessibility, best-practices and SEO
# scores and the load's figures, RUNS runs of each preset: desktop, mobile, and mobile turned on
# its side (mobile's screen is upright, where the page asks for the tablet to be turned and the
# game waits; turned, the game itself starts). Lighthouse is installed into build-lighthouse/
# once; its reports are left in build-lighthouse/reports/.
#
# usage: bash bench/lighthouse.sh [SITE] [RUNS]     (build-web/site and 3 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
site="${1:-build-web/site}"
runs="${2:-3}"
tools=build-lighthouse
[ -f "$site/index.html" ] || { echo "$site has no index.html: build it with bash scripts/web.sh" >&2; exit 2; }
command -v chromium >/dev/null || { echo "Debian's chromium is missing: bash scripts/setup.sh web-test" >&2; exit 2; }
if [ ! -x "$tools/node_modules/.bin/lighthouse" ]; then
    npm install --prefix "$tools" --no-audit --no-fund --loglevel=error lighthouse@12.8.2 >/dev/null
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 scripts/web_server.py "$site" "$port" &
server=$!
trap 'kill "$server"' EXIT
flags="--headless=new --use-angle=swiftshader --enable-unsafe-swiftshader --no-first-run"
if [ "$(id -u)" -eq 0 ]; then flags="$flags --no-sandbox"; fi  # Chromium's sandbox refuses root

mkdir -p "$tools/reports"
for preset in desktop mobile landscape; do
    for run in $(seq "$runs"); do
        report="$tools/reports/$preset-$run.json"
        preset_flag=()
        if [ "$preset" = desktop ]; then preset_flag=(--preset=desktop); fi
        if [ "$preset" = landscape ]; then
            preset_flag=(--screenEmulation.mobile --screenEmulation.width=823 --screenEmulation.height=412
                --screenEmulation.deviceScaleFactor=1.75)
        fi
        CHROME_PATH=$(command -v chromium) "$tools/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/" \
            "${preset_flag[@]}" --only-categories=performance,accessibility,best-practices,seo \
            --output=json --output-path="$report" --chrome-flags="$flags" --quiet
        python3 - "$preset" "$run" "$report" <<'PY'
import json, sys
preset, run, path = sys.argv[1:]
r = json.load(open(path))
score = lambda c: round(100 * (r['categories'][c]['score'] or 0))
ms = lambda a: r['audits'][a]['numericValue']
failed = [a['id'] for c in r['categories'].values() if c['id'] != 'performance' for ref in c['auditRefs']
          for a in [r['audits'][ref['id']]] if ref['weight'] and a['score'] is not None and a['score'] < 1]
print('%-9s run %s: performance %3d  accessibility %3d  best practices %3d  SEO %3d | FCP %5.0f ms  LCP %5.0f ms  '
      'TBT %5.0f ms  CLS %.3f  SI %5.0f ms  sent %4.0f kB%s'
      % (preset, run, score('performance'), score('accessibility'), score('best-practices'), score('seo'),
         ms('first-contentful-paint'), ms('largest-contentful-paint'), ms('total-blocking-time'),
         ms('cumulative-layout-shift'), ms('speed-index'), ms('total-byte-weight') / 1000,
         ('  failing: ' + ', '.join(failed)) if failed else ''))
PY
    done
done
