#!/usr/bin/python3
"""The web edition's cost: its files, raw, gzip- and brotli-compressed, and its first
contentful paint against a static page of the same texts, style and fonts with no script (the
build's baseline.html), each loaded cold: a fresh browser and profile for every load, served
from a private 127.0.0.1 port; the ratio of the medians and, as a machine whose load drifts
disturbs it less, the median of the ratios round by round. Prints figures; never fails on them.

With --slow-3g, each load goes over Chromium's Slow 3G (2 s latency, 50 KB/s down): the
edition alone, its first paint, the button coming alive and the designed faces' arrival.

usage: bench/web_bench.py [--slow-3g] [BUILD_DIR] [ROUNDS]   (defaults: build/web, 10)"""

import functools
import gzip
import http.server
import os
import shutil
import statistics
import sys
import tempfile
import threading

import brotli
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait


def sizes(site):
    rows = []
    for folder, _, files in sorted(os.walk(site)):
        for name in sorted(files):
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                data = f.read()
            rows.append((os.path.relpath(path, site), len(data),
                         len(gzip.compress(data, compresslevel=9, mtime=0)),
                         len(brotli.compress(data, quality=11))))
    return rows


def serve(directory):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Quiet, directory=directory))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


SLOW_3G = {"offline": False, "latency": 2000, "downloadThroughput": 50 * 1024,
           "uploadThroughput": 50 * 1024}

# Watches from the document's start for the button to come alive (the core enables it once
# it has started).
WATCH_JS = """
new MutationObserver((changes, observer) => {
  const button = document.getElementById('SearchBtn');
  if (button && !button.disabled) {
    window.statepairsAlive = performance.now();
    observer.disconnect();
  }
}).observe(document, {subtree: true, childList: true, attributes: true});"""

# When the button came alive and the last designed face arrived, in ms from the navigation.
ALIVE_JS = """
const done = arguments[arguments.length - 1];
const alive = () => window.statepairsAlive === undefined ? setTimeout(alive, 50) :
  document.fonts.ready.then(() => done([window.statepairsAlive,
    Math.max(...performance.getEntriesByType('resource')
      .filter(r => r.name.endsWith('.woff2')).map(r => r.responseEnd))]));
alive();"""


def cold_load(url, network=None):
    """First contentful paint, load event and script heap of one load in a new browser, and
    over a slowed network when and how soon the button came alive and the faces arrived."""
    profile = tempfile.mkdtemp(prefix="statepairs-bench-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--window-size=868,572", "--force-device-scale-factor=1",
                 "--enable-precise-memory-info", "--user-data-dir=" + profile):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(120)
    try:
        if network:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", network)
            driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_JS})
            driver.set_script_timeout(120)
        driver.get(url)
        if network:
            WebDriverWait(driver, 120).until(lambda d: d.execute_script(
                "return performance.getEntriesByName('first-contentful-paint').length") == 1)
            paint = driver.execute_script(
                "return performance.getEntriesByName('first-contentful-paint')[0].startTime")
            alive, faces = driver.execute_async_script(ALIVE_JS)
            return paint, alive, faces
        WebDriverWait(driver, 20).until(lambda d: d.execute_script(
            "return performance.getEntriesByName('first-contentful-paint').length") == 1)
        return driver.execute_script("""
            const nav = performance.getEntriesByType('navigation')[0];
            return [performance.getEntriesByName('first-contentful-paint')[0].startTime,
                    nav.loadEventEnd || nav.domContentLoadedEventEnd,
                    performance.memory ? performance.memory.usedJSHeapSize : 0];""")
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def slow_3g(site, rounds):
    with tempfile.TemporaryDirectory() as served:
        shutil.copytree(site, os.path.join(served, "site"))
        server = serve(os.path.join(served, "site"))
        url = f"http://127.0.0.1:{server.server_address[1]}/web/index.html"
        loads = [cold_load(url, SLOW_3G) for _ in range(rounds)]
        server.shutdown()
    paint, alive, faces = (statistics.median(column) for column in zip(*loads))
    print(f"Slow 3G, {rounds} cold loads, medians: first contentful paint {paint:.0f} ms, "
          f"button alive {alive:.0f} ms, designed faces arrived {faces:.0f} ms")


def main():
    args = sys.argv[1:]
    slow = "--slow-3g" in args
    args = [a for a in args if a != "--slow-3g"]
    build = args[0] if args else "build/web"
    rounds = int(args[1]) if len(args) > 1 else 10
    site = next(os.path.join(build, d) for d in sorted(os.listdir(build))
                if d.startswith("statepairs-web-") and os.path.isdir(os.path.join(build, d)))

    rows = sizes(site)
    print(f"{'file':45} {'raw':>9} {'gzip':>9} {'brotli':>9}")
    edition = [r for r in rows if r[0].startswith("web/")]
    for name, *size in rows + [("web/ together", *map(sum, list(zip(*edition))[1:])),
                               ("all together", *map(sum, list(zip(*rows))[1:]))]:
        print(f"{name:45} " + " ".join(f"{s:9}" for s in size))

    if slow:
        slow_3g(site, rounds)
        return

    with tempfile.TemporaryDirectory() as served:
        copy = os.path.join(served, "site")
        shutil.copytree(site, copy)
        shutil.copy(os.path.join(build, "gen", "baseline.html"), os.path.join(copy, "web"))
        server = serve(copy)
        origin = f"http://127.0.0.1:{server.server_address[1]}/web/"
        pages = {"edition": origin + "index.html", "static": origin + "baseline.html"}
        found = {name: [] for name in pages}
        cold_load(pages["static"])  # the browser's own files, read once from disk
        for round_number in range(rounds):
            # Taking turns, the first of each round changing, so neither always goes first.
            order = list(pages) if round_number % 2 == 0 else list(reversed(pages))
            for name in order:
                found[name].append(cold_load(pages[name]))
        server.shutdown()

    print(f"\n{rounds} cold loads each, medians:")
    median = {}
    for name, loads in found.items():
        paint, loaded, heap = (statistics.median(column) for column in zip(*loads))
        median[name] = paint
        print(f"{name:8} first contentful paint {paint:6.1f} ms, load {loaded:6.1f} ms, "
              f"script heap {heap / 1024:6.0f} KiB")
    print(f"first contentful paint, edition / static: {median['edition'] / median['static']:.2f}")
    # Round by round, which a machine whose load drifts over the run disturbs less.
    paired = statistics.median(e[0] / s[0] for e, s in zip(found["edition"], found["static"]))
    print(f"first contentful paint, edition / static, paired by round: {paired:.2f}")


if __name__ == "__main__":
    main()
