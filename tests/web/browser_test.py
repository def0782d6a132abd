#!/usr/bin/python3
"""The web edition in Chromium, driven through chromium-driver as a person and a screen
reader would: served from a private 127.0.0.1 port and opened from disk.

browser_test.py --site DIR --fixtures DIR --layout LAYOUT_JSON [--shots DIR]

DIR holds the home page and web/, the edition, as the build lays them out."""

import argparse
import functools
import http.server
import json
import os
import re
import signal
import struct
import sys
import tempfile
import threading
import unittest
import urllib.parse

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ARGS = None
# The whole run, browser start included; CTest's own limit is a little longer.
TIME_LIMIT = 240
WAIT = 20

DESIGN = (868, 572)  # the window at 96 dpi, in CSS pixels
# The page keeps room for a scrollbar beside it, as wide as a desktop Chromium's.
DESKTOP = (DESIGN[0] + 15, DESIGN[1])
ZOOMED = (434, 286)  # the same window at 200 %
PHONE = (360, 640)
PHONES = ((390, 844), PHONE)

STANDARD_HEADING = "Standard State name abbreviations"
SEARCH_HEADING = "State abbreviations embedded in names"
STANDARD_BUTTON = "Search for embedded abbreviations"
SEARCH_BUTTON = "Show standard state abbreviations list"


def png_size(path):
    """A PNG file's width and height, from its header."""
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])


def read_lines(name):
    with open(os.path.join(ARGS.fixtures, name), encoding="utf-8") as f:
        return f.read().splitlines()


def design_rects():
    """The window's designed rectangles, in CSS pixels at 96 dpi, as the window's own table
    gives them at its design resolution."""
    with open(ARGS.layout, encoding="utf-8") as f:
        design = json.load(f)
    dpi = design["designDpi"]
    return {name: [v * 96 / dpi for v in values] for name, values in design["rects"].items()}


# A host's own policy, as one that knows nothing of WebAssembly sends it: under /strict/ the
# site is served with it.
HOST_POLICY = "default-src 'self'"


# From disk Chromium refuses the page's font preloads, which only a network needs; the faces
# themselves load there all the same (test_window_laid_out_as_designed_in_its_faces).
# Chromium gives the source as "URL -" or, where it knows the line, as "URL LINE".
PRELOADS_FROM_DISK = (r"^file://\S+ (?:-|\d+(?::\d+)?) Access to font at 'file://\S+\.woff2' "
                      r"from origin 'null'|"
                      r"^file://\S+\.woff2 (?:-|\d+(?::\d+)?) Failed to load resource: net::ERR_FAILED")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the site and remembers every path asked for."""

    requests = []

    def log_message(self, format, *args):  # noqa: A002 (the base class's name)
        pass

    def do_GET(self):
        QuietHandler.requests.append(self.path)
        self.strict = self.path.startswith("/strict/")
        if self.strict:
            self.path = self.path[len("/strict"):]
        super().do_GET()

    def end_headers(self):
        if getattr(self, "strict", False):
            self.send_header("Content-Security-Policy", HOST_POLICY)
        super().end_headers()


def start_server():
    handler = functools.partial(QuietHandler, directory=ARGS.site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser(prefs=None):
    options = webdriver.ChromeOptions()
    if prefs:
        options.add_experimental_option("prefs", prefs)
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-default-apps", "--mute-audio",
                 "--force-device-scale-factor=1", "--lang=en-US",
                 f"--window-size={DESKTOP[0]},{DESKTOP[1]}",
                 "--user-data-dir=" + tempfile.mkdtemp(prefix="statepairs-web-")):
        options.add_argument(flag)
    # Chromium's sandbox refuses to start as root; anyone else keeps it.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(WAIT)
    driver.set_script_timeout(WAIT)
    return driver


# Colours as the browser computes them, and the WCAG 2.1 contrast ratio.
PAINT_JS = r"""
const parse = c => (c.match(/[\d.]+/g) || []).map(Number);
const opaque = c => { const p = parse(c); return p.length === 3 || (p.length === 4 && p[3] > 0); };
function behind(e) {
  for (; e; e = e.parentElement) {
    const bg = getComputedStyle(e).backgroundColor;
    if (opaque(bg)) return parse(bg).slice(0, 3);
  }
  return parse(getComputedStyle(document.documentElement).backgroundColor).slice(0, 3);
}
"""


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    x, y = sorted((luminance(a), luminance(b)))
    return (y + 0.05) / (x + 0.05)


class Page:
    """The edition loaded in the browser, and what a user and a screen reader find there."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def load(self, size=DESKTOP, mobile=False, zoom=1):
        # A zoomed page is a page of fewer CSS pixels, each drawn larger.
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": size[0], "height": size[1], "deviceScaleFactor": zoom, "mobile": mobile})
        self.driver.get(self.url)
        # The core fills the list when its script has run; the page holds the same lines
        # before, so what is waited for is the press being wired.
        WebDriverWait(self.driver, WAIT).until(
            lambda d: d.execute_script("return document.readyState") == "complete")
        return self

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def heading(self):
        return self.element("DisplayLbl").text

    def wait_heading(self, text):
        WebDriverWait(self.driver, WAIT).until(lambda d: self.heading() == text)

    def ax_nodes(self):
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return {n["nodeId"]: n for n in nodes}

    @staticmethod
    def value(node, key):
        return (node.get(key) or {}).get("value", "")

    def ax_find(self, nodes, role, name=None):
        return [n for n in nodes.values() if not n.get("ignored") and
                self.value(n, "role") == role and (name is None or self.value(n, "name") == name)]

    def ax_text(self, nodes, node):
        """The text a screen reader reads for a node: its static texts, in order."""
        if self.value(node, "role") == "StaticText":
            return self.value(node, "name")
        return "".join(self.ax_text(nodes, nodes[c]) for c in node.get("childIds", [])
                       if c in nodes)

    def ax_list_lines(self):
        nodes = self.ax_nodes()
        lists = self.ax_find(nodes, "list")
        assert len(lists) == 1, f"one list expected, found {len(lists)}"
        items = [nodes[c] for c in lists[0].get("childIds", []) if c in nodes]
        return self.value(lists[0], "name"), [
            self.ax_text(nodes, item) for item in items if self.value(item, "role") == "listitem"]

    def press_by_mouse(self):
        ActionChains(self.driver).move_to_element(self.element("SearchBtn")).click().perform()

    def press_by_key(self, key):
        self.element("SearchBtn").send_keys(key)

    def focused(self):
        return self.driver.execute_script(
            "const e = document.activeElement;"
            "return e.closest('#StaticText1') ? 'StaticText1' : e.closest('#Memo2') ? 'Memo2'"
            "  : e.id;")

    def text_contrasts(self):
        """Each text's colour against what is painted behind it, as (part, ratio)."""
        found = self.driver.execute_script(PAINT_JS + """
            const parts = ['SearchBtn', 'Memo1', 'DisplayLbl', 'Memo2', 'StaticText1'];
            const shown = id => {
              const e = document.getElementById(id);
              return id === 'Memo2' ? e.firstElementChild : id === 'StaticText1' ? e.firstChild : e;
            };
            return parts.map(id => {
              const e = shown(id);
              return [id, parse(getComputedStyle(e).color).slice(0, 3), behind(e)];
            });""")
        return [(part, ratio(text, page), text, page) for part, text, page in found]

    def focus_contrast(self):
        """The focus ring of the focused part against the page around it."""
        ring, page, style = self.driver.execute_script(PAINT_JS + """
            const e = document.activeElement;
            const s = getComputedStyle(e);
            return [parse(s.outlineColor).slice(0, 3), behind(e.parentElement),
                    s.outlineStyle + ' ' + s.outlineWidth];""")
        return ratio(ring, page), style

    def overflow(self):
        """Parts that reach past the page's sides, and the page's own sideways scroll."""
        return self.driver.execute_script("""
            const width = document.documentElement.clientWidth;
            const cut = ['SearchBtn', 'Memo1', 'DisplayLbl', 'Memo2', 'StaticText1']
              .map(id => [id, document.getElementById(id).getBoundingClientRect()])
              .filter(([id, r]) => r.left < 0 || r.right > width + 0.5 || r.width === 0 ||
                                   r.height === 0)
              .map(([id, r]) => id + ' ' + JSON.stringify(r));
            const memo = document.getElementById('Memo1');
            if (memo.scrollWidth > memo.clientWidth) cut.push('Memo1 text cut sideways');
            const scroll = document.documentElement.scrollWidth - width;
            return [cut, scroll];""")

    def crowded(self):
        """Texts that overflow their boxes, and parts that cover one another."""
        return self.driver.execute_script("""
            const parts = ['SearchBtn', 'Memo1', 'DisplayLbl', 'Memo2', 'StaticText1']
              .map(id => [id, document.getElementById(id)]);
            const found = [];
            for (const e of [...parts.map(([, e]) => e), document.querySelector('#StaticText1 a')]) {
              if (e.scrollWidth > e.clientWidth + 1 && !['Memo1', 'Memo2'].includes(e.id))
                found.push(`${e.id || e.tagName} ${e.scrollWidth} wide in ${e.clientWidth}`);
              if (e.scrollHeight > e.clientHeight + 1 && !['Memo1', 'Memo2'].includes(e.id))
                found.push(`${e.id || e.tagName} ${e.scrollHeight} high in ${e.clientHeight}`);
            }
            const boxes = parts.map(([id, e]) => [id, e.getBoundingClientRect()]);
            for (const [i, [a, r]] of boxes.entries())
              for (const [b, q] of boxes.slice(i + 1))
                if (Math.min(r.right, q.right) - Math.max(r.left, q.left) > 0.5 &&
                    Math.min(r.bottom, q.bottom) - Math.max(r.top, q.top) > 0.5)
                  found.push(`${a} covers ${b}`);
            return found;""")

    def screenshot(self, name):
        if ARGS.shots:
            os.makedirs(ARGS.shots, exist_ok=True)
            self.driver.save_screenshot(os.path.join(ARGS.shots, name + ".png"))


class Edition(unittest.TestCase):
    """The page served over http and opened from disk, in a browser of the class's own."""

    driver = None
    server = None
    prefs = None

    @classmethod
    def setUpClass(cls):
        cls.server = start_server()
        cls.origin = f"http://127.0.0.1:{cls.server.server_address[1]}"
        cls.driver = start_browser(cls.prefs)
        cls.sources = {
            "http": cls.origin + "/web/index.html",
            "file": "file://" + urllib.parse.quote(os.path.join(ARGS.site, "web", "index.html")),
        }

    @classmethod
    def tearDownClass(cls):
        if cls.driver:
            cls.driver.quit()
        if cls.server:
            cls.server.shutdown()

    # Console errors a check expects, as a pattern.
    expected_errors = None

    def setUp(self):
        self.expected_errors = None
        self.scheme("light")
        self.driver.get_log("browser")
        self.driver.get_log("performance")

    def tearDown(self):
        # Whatever the check, the page logged no error and asked nothing of another origin.
        errors = [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"
                  and not (self.expected_errors and re.search(self.expected_errors, e["message"]))
                  and not re.search(PRELOADS_FROM_DISK, e["message"])]
        outside = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] != "Network.requestWillBeSent":
                continue
            url = message["params"]["request"]["url"]
            site = "file://" + urllib.parse.quote(ARGS.site)
            if not (url.startswith(self.origin + "/") or url.startswith(site + "/")):
                outside.append(url)
        for handle in self.driver.window_handles[1:]:
            self.driver.switch_to.window(handle)
            self.driver.close()
        self.driver.switch_to.window(self.driver.window_handles[0])
        self.assertEqual(errors, [], "console errors")
        self.assertEqual(outside, [], "requests outside the site")

    def scheme(self, look):
        features = {"light": [{"name": "prefers-color-scheme", "value": "light"},
                              {"name": "forced-colors", "value": "none"}],
                    "dark": [{"name": "prefers-color-scheme", "value": "dark"},
                             {"name": "forced-colors", "value": "none"}],
                    "forced": [{"name": "prefers-color-scheme", "value": "dark"},
                               {"name": "forced-colors", "value": "active"}]}[look]
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})

    def open(self, source):
        return Page(self.driver, self.sources[source]).load()


class EditionTest(Edition):
    """Every check runs on the page served over http and on the page opened from disk."""

    def test_lists_as_a_screen_reader_reads_them(self):
        standard, results = read_lines("standard_lines.txt"), read_lines("result_lines.txt")
        for source in self.sources:
            with self.subTest(source=source):
                page = self.open(source)
                self.assertEqual(page.ax_list_lines(), (STANDARD_HEADING, standard))
                page.press_by_mouse()
                page.wait_heading(SEARCH_HEADING)
                self.assertEqual(page.ax_list_lines(), (SEARCH_HEADING, results))
                page.press_by_mouse()
                page.wait_heading(STANDARD_HEADING)
                self.assertEqual(page.ax_list_lines(), (STANDARD_HEADING, standard))

    def test_every_part_has_its_role_and_name(self):
        credit = "© 2026 The State Pairs authors"
        for source in self.sources:
            with self.subTest(source=source):
                page = self.open(source)
                nodes = page.ax_nodes()
                # The browser drops the title's trailing spaces, as every title bar does.
                for role, name in (("RootWebArea",
                                    "Find State abbreviaitions embedded in state names"),
                                   ("main", "Puzzle and results"),
                                   ("button", STANDARD_BUTTON),
                                   ("textbox", "Puzzle statement"),
                                   ("heading", STANDARD_HEADING),
                                   ("list", STANDARD_HEADING),
                                   ("status", "")):
                    with self.subTest(role=role):
                        self.assertEqual(len(page.ax_find(nodes, role, name)), 1,
                                         [(Page.value(n, "role"), Page.value(n, "name"))
                                          for n in nodes.values() if not n.get("ignored")])
                puzzle = page.ax_find(nodes, "textbox")[0]
                self.assertTrue(any(p["name"] == "editable" for p in puzzle.get("properties", [])))
                self.assertTrue(page.element("Memo1").get_property("value").startswith(
                    "A surprising number of U.S. state names"))
                link = page.element("StaticText1").find_element(By.TAG_NAME, "a")
                shown = link.text
                self.assertEqual(shown, credit + " · Home page: " + link.get_property("href"))
                # Named by what it shows, for a reader who says what is seen to press it.
                self.assertEqual([Page.value(n, "name") for n in page.ax_find(nodes, "link")],
                                 [shown])

    def test_presses_by_mouse_space_and_enter_alternate_and_are_announced(self):
        for source in self.sources:
            with self.subTest(source=source):
                page = self.open(source)
                status = page.element("Announcement")
                self.assertEqual(status.get_attribute("role"), "status")
                self.assertEqual(status.text, "")
                for press in (page.press_by_mouse, lambda: page.press_by_key(Keys.SPACE),
                              lambda: page.press_by_key(Keys.ENTER)):
                    before = page.heading()
                    after = SEARCH_HEADING if before == STANDARD_HEADING else STANDARD_HEADING
                    press()
                    page.wait_heading(after)
                    button = SEARCH_BUTTON if after == SEARCH_HEADING else STANDARD_BUTTON
                    self.assertEqual(page.element("SearchBtn").text, button)
                    nodes = page.ax_nodes()
                    # The new list, and what the button now does.
                    announced = [page.ax_text(nodes, n) for n in page.ax_find(nodes, "status")]
                    self.assertEqual(announced, [f"{after}. Button: {button}"])
                    self.assertEqual(page.driver.execute_script(
                        "return document.getElementById('Memo2').scrollTop"), 0)

    def test_tab_reaches_button_puzzle_list_and_link_in_turn(self):
        for source in self.sources:
            with self.subTest(source=source):
                page = self.open(source)
                self.assertEqual(page.focused(), "SearchBtn")
                order = []
                for _ in range(4):
                    ActionChains(page.driver).send_keys(Keys.TAB).perform()
                    order.append(page.focused())
                self.assertEqual(order, ["Memo1", "Memo2", "StaticText1", ""])
                ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
                    Keys.SHIFT).perform()
                self.assertEqual(page.focused(), "StaticText1")

    def test_tab_into_the_list_reads_its_first_line_and_the_keys_scroll_it(self):
        for source in self.sources:
            with self.subTest(source=source):
                page = self.open(source)
                page.press_by_mouse()
                page.wait_heading(SEARCH_HEADING)
                page.element("Memo1").click()
                ActionChains(page.driver).send_keys(Keys.TAB).perform()
                # A screen reader is then on the first line: its next line, the first Down,
                # is the second.
                nodes = page.ax_nodes()
                focused = [n for n in nodes.values() if Page.value(n, "role") != "RootWebArea"
                           and any(p["name"] == "focused" and p["value"]["value"]
                                   for p in n.get("properties", []))]
                self.assertEqual([(Page.value(n, "role"), page.ax_text(nodes, n))
                                  for n in focused],
                                 [("listitem", read_lines("result_lines.txt")[0])])
                for _ in range(3):
                    ActionChains(page.driver).send_keys(Keys.ARROW_DOWN).perform()
                WebDriverWait(page.driver, WAIT).until(lambda d: d.execute_script(
                    "return document.getElementById('Memo2').scrollTop") > 0)
                self.assertEqual(page.driver.execute_script("return scrollY"), 0)

    def test_every_text_and_focus_ring_reads_in_each_look(self):
        for look in ("light", "dark", "forced"):
            self.scheme(look)
            for source in self.sources:
                with self.subTest(source=source):
                    page = self.open(source)
                    with self.subTest(look=look):
                        for part, measured, text, behind in page.text_contrasts():
                            self.assertGreaterEqual(measured, 4.5, f"{part}: {text} on {behind}")
                        if look == "dark":
                            self.assertLess(luminance(page.text_contrasts()[1][3]), 0.1,
                                            "the puzzle keeps a light page in the dark look")
                        self.assertEqual(page.focused(), "SearchBtn")
                        for step in range(4):
                            if step:
                                ActionChains(page.driver).send_keys(Keys.TAB).perform()
                            ring, style = page.focus_contrast()
                            self.assertNotIn("none", style, page.focused())
                            self.assertGreaterEqual(ring, 3.0, page.focused())
                        if source == "http":
                            page.element("SearchBtn").send_keys(Keys.SPACE)
                            page.wait_heading(SEARCH_HEADING)
                            page.screenshot(look)

    def test_window_laid_out_as_designed_in_its_faces(self):
        design = design_rects()
        for source in self.sources:
            with self.subTest(source=source):
                page = self.open(source)
                placed = page.driver.execute_script("""
                    const origin = document.querySelector('.window').getBoundingClientRect();
                    const at = {};
                    for (const id of ['StaticText1', 'Panel1', 'DisplayLbl', 'SearchBtn', 'Memo1',
                                      'Memo2']) {
                      const r = document.getElementById(id).getBoundingClientRect();
                      at[id] = [r.left - origin.left, r.top - origin.top, r.width, r.height];
                    }
                    at.ClientArea = [0, 0, origin.width, origin.height];
                    return at;""")
                for name, want in design.items():
                    with self.subTest(part=name):
                        got = placed[name]
                        # Inside the panel; the heading is sized to its text.
                        if name not in ("ClientArea", "Panel1", "StaticText1"):
                            panel = placed["Panel1"]
                            got = [got[0] - panel[0], got[1] - panel[1]] + got[2:]
                        count = 2 if name == "DisplayLbl" else 4
                        for g, w in zip(got[:count], want[:count]):
                            self.assertAlmostEqual(g, w, delta=0.5, msg=f"{got} against {want}")
                faces = page.driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    document.fonts.ready.then(() => done([...document.fonts]
                        .filter(f => f.status === 'loaded')
                        .map(f => `${f.family} ${f.weight} ${f.style}`).sort()));""")
                self.assertEqual(faces, [
                    "Comic Neue normal normal", "Liberation Sans bold italic",
                    "Liberation Sans bold normal", "Liberation Sans normal normal"])
                # Each asked for with the page, not once the style sheet is read: on a slow
                # network the faces then come with the first paint.
                if source == "file":
                    continue
                fetched, preloaded = page.driver.execute_script("""
                    return [performance.getEntriesByType('resource').map(r => r.name)
                              .filter(n => n.endsWith('.woff2')).sort(),
                            [...document.querySelectorAll('link[rel=preload][as=font]')]
                              .map(l => l.href).sort()];""")
                self.assertEqual(len(fetched), 4)
                self.assertEqual(preloaded, fetched)

    def test_letters_typed_past_the_pages_own_come_in_the_designed_face(self):
        # The puzzle box's face is cut to the page's own letters for the first paint; the
        # rest of Latin comes once the reader's text needs it.
        page = self.open("http")
        puzzle = page.element("Memo1")
        puzzle.send_keys(Keys.END, " São Tomé")
        loaded = """return [...document.fonts].filter(f => f.status === 'loaded' &&
            f.family === 'Liberation Sans' && f.weight === 'normal').map(f => f.unicodeRange)"""
        try:
            WebDriverWait(page.driver, WAIT).until(
                lambda d: len(d.execute_script(loaded)) == 2)
        except TimeoutException:
            self.fail(f"the puzzle box's faces loaded: {page.driver.execute_script(loaded)}")
        self.assertIn("São Tomé", puzzle.get_property("value"))

    def test_nothing_is_cut_off_at_double_zoom_or_on_a_phone(self):
        for name, size, mobile, zoom in (("zoom-200", ZOOMED, False, 2),
                                         ("phone-360", PHONE, True, 1)):
            with self.subTest(name):
                page = Page(self.driver, self.sources["http"]).load(size, mobile, zoom)
                cut, sideways = page.overflow()
                self.assertEqual(cut, [])
                self.assertLessEqual(sideways, 0)
                page.press_by_key(Keys.SPACE)
                page.wait_heading(SEARCH_HEADING)
                page.screenshot(name)
        cut, sideways = Page(self.driver, self.sources["http"]).load().overflow()
        self.assertEqual(cut, [])
        self.assertLessEqual(sideways, 0)

    def test_whole_puzzle_shows_at_phone_widths_in_engines_without_content_sizing(self):
        # WebKit cannot size a text box by its content; the page must not need it.
        for size in PHONES:
            with self.subTest(size=size):
                page = Page(self.driver, self.sources["http"]).load(size, mobile=True)
                page.driver.execute_script(
                    "document.styleSheets[0].insertRule("
                    "'#Memo1 { field-sizing: fixed !important }', 0)")
                scrolled, shown = page.driver.execute_script(
                    "const m = document.getElementById('Memo1');"
                    "return [m.scrollHeight, m.clientHeight];")
                self.assertLessEqual(scrolled, shown, "the puzzle scrolls inside its box")
                page.screenshot(f"phone-{size[0]}")

    def test_says_where_the_button_is_when_the_core_cannot_start(self):
        for case, url, before in (
                ("host-policy", self.origin + "/strict/web/index.html", None),
                ("no-webassembly", self.sources["http"], "delete window.WebAssembly;")):
            with self.subTest(case):
                self.expected_errors = r"WebAssembly|wasm|Aborted"
                added = before and self.driver.execute_cdp_cmd(
                    "Page.addScriptToEvaluateOnNewDocument", {"source": before})
                try:
                    page = Page(self.driver, url).load()
                finally:
                    if added:
                        self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                                    {"identifier": added["identifier"]})
                button = page.element("SearchBtn")
                self.assertFalse(button.is_enabled())
                said = {"host-policy": "'wasm-unsafe-eval'",
                        "no-webassembly": "does not run WebAssembly"}[case]
                self.assertIn("The puzzle cannot start", button.text)
                self.assertIn(said, button.text)
                self.assertEqual(page.crowded(), [])
                link = page.element("StaticText1").find_element(By.TAG_NAME, "a")
                self.assertTrue(link.text.endswith(link.get_property("href")), link.text)
                page.screenshot(case)

    def test_says_why_without_javascript(self):
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        try:
            for source in self.sources:
                with self.subTest(source=source):
                    page = self.open(source)
                    why = page.element("NoScript")
                    self.assertTrue(why.is_displayed())
                    self.assertIn("needs JavaScript", why.text)
                    self.assertFalse(page.element("SearchBtn").is_enabled())
                    self.assertEqual(page.crowded(), [])
                    if source == "http":
                        page.screenshot("no-script")
        finally:
            self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": False})

    def test_opens_at_its_top_at_any_zoom_with_the_button_first(self):
        for zoom in (1, 2, 3):
            with self.subTest(zoom=zoom):
                page = Page(self.driver, self.sources["http"]).load(
                    (DESKTOP[0] // zoom, DESKTOP[1] // zoom), zoom=zoom)
                self.assertEqual(page.focused(), "SearchBtn")
                self.assertEqual(page.driver.execute_script("return scrollY"), 0)
                # Space presses the button at once, without a scroll.
                ActionChains(page.driver).send_keys(Keys.SPACE).perform()
                page.wait_heading(SEARCH_HEADING)

    def test_installs_and_works_offline_after_one_visit(self):
        web = os.path.join(ARGS.site, "web")
        with open(os.path.join(web, "manifest.webmanifest"), encoding="utf-8") as f:
            manifest = json.load(f)
        self.assertEqual((manifest["name"], manifest["display"]), ("State Pairs", "standalone"))
        # Relative, so that the page installs from whatever folder it is hosted in.
        for key in ("start_url", "scope"):
            self.assertFalse(re.match(r"[a-z]+:|/", manifest[key]), manifest[key])
        icons = {(icon["sizes"], icon.get("purpose", "any")) for icon in manifest["icons"]}
        self.assertLessEqual({("192x192", "any"), ("512x512", "maskable")}, icons)
        for icon in manifest["icons"]:
            self.assertEqual("x".join(map(str, png_size(os.path.join(web, icon["src"])))),
                             icon["sizes"])
        page = self.open("http")
        # Linked once the page has painted.
        WebDriverWait(self.driver, WAIT).until(
            lambda d: d.find_elements(By.CSS_SELECTOR, 'link[rel="manifest"]'))
        touch = page.driver.find_element(By.CSS_SELECTOR, 'link[rel="apple-touch-icon"]')
        self.assertEqual(png_size(os.path.join(web, touch.get_attribute("href").rsplit(
            "/web/", 1)[1])), (180, 180))
        themes = page.driver.find_elements(By.CSS_SELECTOR, 'meta[name="theme-color"]')
        self.assertEqual(len(themes), 2)
        self.assertEqual(page.driver.execute_cdp_cmd("Page.getAppManifest", {})["errors"], [])
        self.assertEqual(page.driver.execute_cdp_cmd(
            "Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        WebDriverWait(self.driver, WAIT).until(
            lambda d: d.execute_script("return !!navigator.serviceWorker.controller"))
        kept = "return caches.keys().then(names => Promise.all(names.map(name => " \
            "caches.open(name).then(c => c.keys()).then(r => [name, r.map(q => q.url)]))))"
        try:
            self.driver.execute_cdp_cmd("Network.enable", {})
            self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            asked = len(QuietHandler.requests)
            page = self.open("http")
            page.press_by_mouse()
            page.wait_heading(SEARCH_HEADING)
            self.assertEqual(len(page.driver.execute_async_script(
                "document.fonts.ready.then(() => arguments[0]([...document.fonts]"
                ".filter(f => f.status === 'loaded')))")), 4)
            self.assertEqual(QuietHandler.requests[asked:], [])
            # One cache, named by the release, of the edition's own files only.
            caches = page.driver.execute_script(kept)
            self.assertEqual(len(caches), 1, caches)
            self.assertTrue(caches[0][0].startswith("statepairs-web-1."), caches[0][0])
            self.assertEqual([u for u in caches[0][1] if not u.startswith(self.origin + "/web/")],
                             [])
        finally:
            self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            self.driver.execute_async_script(
                "navigator.serviceWorker.getRegistrations().then(all => Promise.all("
                "all.map(r => r.unregister()))).then(() => caches.keys()).then(names => "
                "Promise.all(names.map(n => caches.delete(n)))).then(() => arguments[0]())")

    def test_home_page_has_its_landmark_and_reachable_commands(self):
        self.driver.get(self.origin + "/index.html")
        page = Page(self.driver, self.origin + "/index.html")
        nodes = page.ax_nodes()
        self.assertEqual(len(page.ax_find(nodes, "main")), 1)
        blocks = self.driver.find_elements(By.TAG_NAME, "pre")
        self.assertTrue(blocks)
        # Each reached by Tab, among the page's links.
        reached = set()
        for _ in range(len(blocks) + 5):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            reached.add(self.driver.execute_script(
                "return [...document.querySelectorAll('pre')].indexOf(document.activeElement)"))
        self.assertEqual(reached - {-1}, set(range(len(blocks))))
        named = [Page.value(n, "name") for n in page.ax_find(nodes, "group")]
        self.assertEqual(len([name for name in named if name]), len(blocks))
        for url in (self.origin + "/index.html", self.sources["http"]):
            self.driver.get(url)
            self.assertTrue(self.driver.find_element(
                By.CSS_SELECTOR, 'meta[name="description"]').get_attribute("content"))

    def test_credit_line_opens_the_home_page_in_a_new_tab(self):
        for source in self.sources:
            with self.subTest(source=source):
                page = self.open(source)
                link = page.element("StaticText1").find_element(By.TAG_NAME, "a")
                self.assertEqual(link.get_attribute("target"), "_blank")
                self.assertIn("noopener", link.get_attribute("rel").split())
                home = self.sources[source].rsplit("/web/", 1)[0] + "/index.html"
                self.assertEqual(link.get_property("href"), home)
                link.send_keys(Keys.ENTER)
                WebDriverWait(self.driver, WAIT).until(lambda d: len(d.window_handles) == 2)
                self.driver.switch_to.window(self.driver.window_handles[1])
                WebDriverWait(self.driver, WAIT).until(lambda d: d.title == "State Pairs")
                self.assertEqual(self.driver.current_url, home)
                # A page opened without an opener cannot reach back into the puzzle.
                self.assertIsNone(self.driver.execute_script("return window.opener"))
                self.driver.close()
                self.driver.switch_to.window(self.driver.window_handles[0])

    def test_stores_nothing_and_runs_under_its_strict_policy(self):
        for source in self.sources:
            with self.subTest(source=source):
                page = self.open(source)
                page.press_by_mouse()
                page.wait_heading(SEARCH_HEADING)
                policy = page.driver.find_element(
                    By.CSS_SELECTOR, 'meta[http-equiv="Content-Security-Policy"]')
                self.assertIn("script-src 'self' 'wasm-unsafe-eval';",
                              policy.get_attribute("content"))
                self.assertFalse(page.driver.find_elements(By.CSS_SELECTOR, "script:not([src])"))
                self.assertFalse(page.driver.find_elements(By.CSS_SELECTOR, "style, [style]"))
                stored = page.driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    const count = s => { try { return s.length; } catch (e) { return 0; } };
                    const dbs = indexedDB.databases ? indexedDB.databases() : Promise.resolve([]);
                    dbs.catch(() => []).then(list => done([document.cookie,
                        count(localStorage), count(sessionStorage), list.length]));""")
                self.assertEqual(stored, ["", 0, 0, 0])
        served = {urllib.parse.urlsplit(p).path for p in QuietHandler.requests}
        self.assertIn("/web/statepairs.js", served)
        self.assertFalse({p for p in served if re.search(r"\.wasm$", p)})


class LargerTextTest(Edition):
    """The page as a reader who sets larger text finds it: a minimum font size of 24 px, and
    the default text size doubled, as text-only zoom to 200 % does."""

    prefs = {"webkit": {"webprefs": {"minimum_font_size": 24}}}

    def tearDown(self):
        self.driver.execute_cdp_cmd("Page.setFontSizes", {"fontSizes": {"standard": 16,
                                                                        "fixed": 13}})
        super().tearDown()

    def test_no_text_overflows_its_box_or_covers_another(self):
        for name, standard, text_size in (("minimum-24", 16, 24), ("text-200", 32, 32)):
            self.driver.execute_cdp_cmd("Page.setFontSizes", {
                "fontSizes": {"standard": standard, "fixed": 13 * standard // 16}})
            for size, mobile in (((1920, 1080), False), ((1280, 800), False), ((390, 844), True),
                                 (PHONE, True)):
                with self.subTest(name, size=size):
                    page = Page(self.driver, self.sources["http"]).load(size, mobile)
                    self.assertEqual(page.driver.execute_script(
                        "return getComputedStyle(document.getElementById('SearchBtn')).fontSize"),
                        f"{text_size}px", "the text takes the reader's size")
                    self.assertEqual(page.crowded(), [])
                    cut, sideways = page.overflow()
                    self.assertEqual(cut, [])
                    self.assertLessEqual(sideways, 0)
                    page.screenshot(f"{name}-{size[0]}")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--layout", required=True, help="the window's layout, as layout_json writes it")
    parser.add_argument("--shots")
    ARGS, rest = parser.parse_known_args()
    ARGS.site = os.path.abspath(ARGS.site)

    def too_long(*_):
        print(f"browser test: more than {TIME_LIMIT} s, stopped", file=sys.stderr)
        if EditionTest.driver:
            EditionTest.driver.quit()
        os._exit(1)
    signal.signal(signal.SIGALRM, too_long)
    signal.alarm(TIME_LIMIT)
    try:
        program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    except TimeoutException as e:
        print("browser test: gave up waiting:", e, file=sys.stderr)
        return 1
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
