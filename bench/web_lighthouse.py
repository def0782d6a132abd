#!/usr/bin/python3
"""Lighthouse's mobile scores of the web edition and the home page beside it, in Debian's
Chromium: performance, accessibility, best practices and SEO, and every audit that did not
pass. The site is served from a private 127.0.0.1 port as a static host serves it, text
compressed. Lighthouse is the npm package pinned in bench/lighthouse/package-lock.json,
installed into BUILD_DIR/lighthouse by `npm ci`; nothing downloads a browser. Prints figures
and writes each report beside them (REPORT.report.html and .json); never fails on a score.

usage: bench/web_lighthouse.py [BUILD_DIR]   (default: build/web)"""

import functools
import gzip
import http.server
import io
import json
import os
import shutil
import subprocess
import sys
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
CATEGORIES = ("performance", "accessibility", "best-practices", "seo")
METRICS = ("first-contentful-paint", "largest-contentful-paint", "speed-index",
           "total-blocking-time", "cumulative-layout-shift")
# Lighthouse's own launcher adds its usual flags (no background networking, no first-run
# pages, no component updates, no sync) to these.
CHROME_FLAGS = ["--headless=new", "--disable-gpu", "--disable-background-networking"]
if os.geteuid() == 0:  # Chromium's sandbox refuses to start as root
    CHROME_FLAGS.append("--no-sandbox")


class Host(http.server.SimpleHTTPRequestHandler):
    """A static host: text compressed with gzip for a browser that takes it."""
    TEXT = (".html", ".css", ".js", ".svg", ".webmanifest", ".txt", ".ico")

    def log_message(self, *args):
        pass

    def send_head(self):
        path = self.translate_path(self.path)
        if (not path.endswith(self.TEXT) or not os.path.isfile(path) or
                "gzip" not in self.headers.get("Accept-Encoding", "")):
            return super().send_head()
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), mtime=0)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)


def install(build):
    """Lighthouse as the lock file pins it, in BUILD_DIR/lighthouse."""
    where = os.path.join(build, "lighthouse")
    os.makedirs(where, exist_ok=True)
    for name in ("package.json", "package-lock.json"):
        shutil.copy(os.path.join(HERE, "lighthouse", name), where)
    subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--loglevel=error"], cwd=where,
                   check=True, env={**os.environ, "PUPPETEER_SKIP_DOWNLOAD": "1"})
    return where


def audit(where, url, name):
    report = os.path.join(where, name)
    subprocess.run([os.path.join(where, "node_modules", ".bin", "lighthouse"), url,
                    "--form-factor=mobile", "--output=json", "--output=html",
                    "--output-path=" + report, "--quiet",
                    "--chrome-flags=" + " ".join(CHROME_FLAGS)],
                   check=True, env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"})
    with open(report + ".report.json", encoding="utf-8") as f:
        result = json.load(f)
    print(f"\n{name}: {url} (Lighthouse {result['lighthouseVersion']}, "
          f"{result['configSettings']['formFactor']})")
    print("  " + ", ".join(f"{c} {round(result['categories'][c]['score'] * 100)}"
                           for c in CATEGORIES))
    print("  " + ", ".join(f"{m} {result['audits'][m]['displayValue']}" for m in METRICS))
    for category in CATEGORIES:
        for ref in result["categories"][category]["auditRefs"]:
            found = result["audits"][ref["id"]]
            if found["scoreDisplayMode"] in ("binary", "numeric", "metricSavings") and \
                    found["score"] is not None and found["score"] < 1:
                why = found.get("displayValue") or found.get("explanation") or ""
                print(f"  not passed, {category}: {ref['id']} ({found['score']}) "
                      f"{found['title']}{': ' + why if why else ''}")
    print(f"  report: {report}.report.html")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/web"
    site = next(os.path.join(build, d) for d in sorted(os.listdir(build))
                if d.startswith("statepairs-web-") and os.path.isdir(os.path.join(build, d)))
    where = install(build)
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Host, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    origin = f"http://127.0.0.1:{server.server_address[1]}"
    try:
        audit(where, origin + "/web/index.html", "edition")
        audit(where, origin + "/index.html", "home-page")
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
