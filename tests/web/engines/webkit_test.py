#!/usr/bin/python3
"""The web edition in WebKit, the engine of Safari, as WebKitGTK has it: WebKitWebDriver
driving its MiniBrowser for clicks, keys and the browser's own dark and no-script settings,
and a WebKit view of this program's own (python3-gi) where a zoom level, text-only zoom or a
minimum font size must be set, which WebDriver cannot. Both on a private Xvfb.

webkit_test.py --site DIR --fixtures DIR --shots DIR --axe AXE_MIN_JS"""

import argparse
import json
import os
import signal
import subprocess
import sys
import unittest
import urllib.parse
import warnings

from selenium import webdriver  # noqa: E402
from selenium.common.exceptions import TimeoutException  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import serve  # noqa: E402

ARGS = None
TIME_LIMIT = 150  # the whole run; CTest's own limit is a little longer
WAIT = 10
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
with open(os.path.join(HERE, "expected.json"), encoding="utf-8") as f:
    EXPECTED = json.load(f)
with open(os.path.join(HERE, "page_checks.js"), encoding="utf-8") as f:
    CHECKS = f.read()


def read_lines(name):
    with open(os.path.join(ARGS.fixtures, name), encoding="utf-8") as f:
        return f.read().splitlines()


def start_xvfb():
    """A private X server; returns the process and its display."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1400x1000x24",
                             "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = ":" + f.readline().strip()
    return xvfb, display


def load_gtk():
    """GTK, once the display is there: it opens the display as it is imported."""
    global GLib, Gtk, WebKit2
    import gi
    gi.require_version("Gtk", "3.0")
    gi.require_version("WebKit2", "4.1")
    with warnings.catch_warnings():  # how this gi imports is its own concern
        warnings.simplefilter("ignore", ImportWarning)
        from gi.repository import GLib, Gtk, WebKit2


class View:
    """A WebKit view of a given size and settings, as a reader who set them sees the page."""

    def __init__(self, size, minimum_font=None, text_zoom=None, zoom=None):
        self.window = Gtk.Window()
        self.window.set_default_size(*size)
        self.view = WebKit2.WebView()
        settings = self.view.get_settings()
        if minimum_font:
            settings.set_minimum_font_size(minimum_font)
        if text_zoom:
            settings.set_zoom_text_only(True)
        self.view.set_zoom_level(text_zoom or zoom or 1)
        self.window.add(self.view)
        self.window.show_all()

    def _wait(self, start, finish):
        """Runs the main loop until an asynchronous call has answered."""
        loop = GLib.MainLoop()
        answer = {}

        def done(_source, result, *_):
            try:
                answer["value"] = finish(result)
            except GLib.Error as e:
                answer["error"] = e
            loop.quit()
        start(done)
        timer = GLib.timeout_add_seconds(WAIT, loop.quit)
        loop.run()
        if answer:  # else the timer has fired, and is gone
            GLib.source_remove(timer)
        if "error" in answer:
            raise AssertionError(f"WebKit view: {answer['error'].message}")
        if "value" not in answer:
            raise AssertionError(f"WebKit view: no answer in {WAIT} s")
        return answer["value"]

    def load(self, url):
        loop = GLib.MainLoop()

        def changed(_view, event):
            if event == WebKit2.LoadEvent.FINISHED:
                loop.quit()
        handler = self.view.connect("load-changed", changed)
        self.view.load_uri(url)
        timer = GLib.timeout_add_seconds(WAIT, loop.quit)
        loop.run()
        self.view.disconnect(handler)
        # A timer left behind would end a later wait early.
        if GLib.main_context_default().find_source_by_id(timer):
            GLib.source_remove(timer)
        self.call("new Promise(statepairsChecks.settled)")
        return self

    def call(self, expression):
        """An expression over page_checks.js's functions, its value as JSON would carry it."""
        value = self._wait(
            lambda done: self.view.call_async_javascript_function(
                f"{CHECKS}; return {expression};", -1, None, None, None, None, done),
            self.view.call_async_javascript_function_finish)
        return json.loads(value.to_json(0) or "null")

    def screenshot(self, name):
        surface = self._wait(
            lambda done: self.view.get_snapshot(WebKit2.SnapshotRegion.VISIBLE,
                                                WebKit2.SnapshotOptions.NONE, None, done),
            self.view.get_snapshot_finish)
        os.makedirs(ARGS.shots, exist_ok=True)
        surface.write_to_png(os.path.join(ARGS.shots, f"webkit-{name}.png"))

    def close(self):
        self.window.destroy()


def start_minibrowser(*flags):
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    for flag in ("--automation", *flags):
        options.add_argument(flag)
    # This selenium's WebKitGTK driver passes its options on in ways it has itself deprecated.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        driver = webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options)
    driver.set_page_load_timeout(WAIT)
    driver.set_script_timeout(WAIT)
    return driver


class WebKitTest(unittest.TestCase):
    xvfb = None
    server = None
    drivers = {}

    @classmethod
    def setUpClass(cls):
        cls.xvfb, os.environ["DISPLAY"] = start_xvfb()
        # On the X server above, even from a Wayland desktop.
        os.environ["GDK_BACKEND"] = "x11"
        load_gtk()
        cls.server = serve.start(ARGS.site)
        cls.origin = f"http://127.0.0.1:{cls.server.server_address[1]}"
        cls.sources = {
            "http": cls.origin + "/web/index.html",
            "file": "file://" + urllib.parse.quote(os.path.join(ARGS.site, "web", "index.html")),
        }

    @classmethod
    def tearDownClass(cls):
        for driver in cls.drivers.values():
            driver.quit()
        if cls.server:
            cls.server.shutdown()
            cls.server.server_close()
        if cls.xvfb:
            cls.xvfb.terminate()
            cls.xvfb.wait()

    def driver(self, *flags):
        """MiniBrowser with the browser's own settings flags, started when first needed."""
        if flags not in self.drivers:
            self.drivers[flags] = start_minibrowser(*flags)
        return self.drivers[flags]

    def open(self, url, *flags):
        driver = self.driver(*flags)
        driver.get(url)
        if "--enable-javascript=false" not in flags:
            driver.execute_async_script(
                CHECKS + "; statepairsChecks.settled(arguments[arguments.length - 1]);")
        return driver

    @staticmethod
    def call(driver, name):
        return driver.execute_script(f"{CHECKS}; return statepairsChecks.{name}();")

    @staticmethod
    def wait_heading(driver, text):
        WebDriverWait(driver, WAIT).until(
            lambda d: d.find_element(By.ID, "DisplayLbl").text == text)

    def screenshot(self, driver, name):
        os.makedirs(ARGS.shots, exist_ok=True)
        driver.save_screenshot(os.path.join(ARGS.shots, f"webkit-{name}.png"))

    def test_lists_both_read_the_button_pressed_by_click_space_and_enter(self):
        standard, results = read_lines("standard_lines.txt"), read_lines("result_lines.txt")
        for source, url in self.sources.items():
            with self.subTest(source=source):
                driver = self.open(url)
                self.assertEqual(self.call(driver, "state")["items"], standard)
                button = driver.find_element(By.ID, "SearchBtn")
                ActionChains(driver).move_to_element(button).click().perform()
                self.wait_heading(driver, EXPECTED["searchHeading"])
                self.assertEqual(self.call(driver, "state")["items"], results)
                button.send_keys(Keys.SPACE)
                self.wait_heading(driver, EXPECTED["standardHeading"])
                self.assertEqual(self.call(driver, "state")["items"], standard)
                button.send_keys(Keys.ENTER)
                self.wait_heading(driver, EXPECTED["searchHeading"])
                self.assertEqual(self.call(driver, "state")["items"], results)

    def in_view(self, size, shot=None, **settings):
        view = View(size, **settings).load(self.sources["http"])
        try:
            state = view.call("statepairsChecks.state()")
            self.assertEqual([state["width"], state["height"]],
                             [round(s / (settings.get("zoom") or 1)) for s in size])
            if shot:
                view.screenshot(shot)
            return view.call("statepairsChecks.layoutProblems()"), state
        finally:
            view.close()

    def test_zoom_the_page_opens_at_its_top_the_first_tab_on_the_button(self):
        _, state = self.in_view(EXPECTED["design"], zoom=EXPECTED["zoom"])
        self.assertEqual(state["scrollY"], 0)
        driver = self.open(self.sources["http"])
        # The keyboard starts on the button: focused at load, or the first Tab's stop.
        if self.call(driver, "state")["focused"] != "SearchBtn":
            ActionChains(driver).send_keys(Keys.TAB).perform()
        self.assertEqual(self.call(driver, "state")["focused"], "SearchBtn")

    def test_dark_a_dark_page_every_text_readable_on_it(self):
        driver = self.open(self.sources["http"], "--dark-mode")
        driver.find_element(By.ID, "SearchBtn").click()
        self.wait_heading(driver, EXPECTED["searchHeading"])
        self.screenshot(driver, "dark")
        contrasts = self.call(driver, "contrasts")
        self.assertLess(contrasts["page"], 0.1)
        for part, measured in contrasts["parts"]:
            self.assertGreaterEqual(measured, 4.5, part)

    def test_host_policy_without_wasm_the_page_says_it_cannot_start_or_works(self):
        # WebKitGTK lets WebAssembly run under such a policy in the first page a new web
        # process loads, and refuses it after: here the page under the policy comes second.
        driver = self.open(self.sources["http"])
        usual = self.call(driver, "panelLines")
        driver = self.open(self.origin + "/csp/web/index.html")
        self.screenshot(driver, "host-csp")
        before = self.call(driver, "state")
        if before["buttonUsable"]:
            driver.find_element(By.ID, "SearchBtn").click()
        try:
            said = WebDriverWait(driver, WAIT).until(lambda d: d.execute_script(
                CHECKS + "; return statepairsChecks.told(arguments[0], arguments[1]);",
                usual, EXPECTED["searchHeading"]))
        except TimeoutException:
            self.fail("nothing changed: a dead page that looks alive")
        if said != "works":
            self.assertFalse(before["buttonUsable"] and
                             before["button"] == EXPECTED["standardButton"],
                             f'"{said}" shown, but the button still looks ready to press')
            self.assertIn(EXPECTED["policyReason"], said, "the policy not named as the reason")

    def test_javascript_off_the_page_says_the_puzzle_needs_it(self):
        driver = self.open(self.sources["http"], "--enable-javascript=false")
        found = self.call(driver, "noscript")
        self.assertTrue(found, "no noscript")
        text = self.call(driver, "state")["text"]
        for said, drawn in found:
            self.assertTrue(said and drawn, f'noscript "{said}" not drawn')
            self.assertIn(said[:40], text)

    def axe_violations(self, url):
        with open(ARGS.axe, encoding="utf-8") as f:
            axe = f.read()
        return self.open(url).execute_async_script(axe + """;
            const done = arguments[arguments.length - 1];
            axe.run(document).then(r => done(r.violations.map(
              v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', '))));""")

    def test_axe_core_no_violations_on_the_edition(self):
        self.assertEqual(self.axe_violations(self.sources["http"]), [])

    def test_axe_core_no_violations_on_the_home_page(self):
        self.assertEqual(self.axe_violations(self.origin + "/index.html"), [])


def add_layout_tests():
    """One test for each view a reader may get: the phones, and a minimum font size and a
    text-only zoom on a large screen and on a phone; in each, the whole puzzle in view and no
    text past its box or over another."""
    font, zoom = EXPECTED["minimumFont"], round(EXPECTED["textZoom"] * 100)
    large, phone = EXPECTED["largeText"], EXPECTED["phones"][0]
    cases = [(f"phone_{w}x{h}", (w, h), {}, f"phone-{w}" if [w, h] == phone else None)
             for w, h in EXPECTED["phones"]]
    for name, shot, settings in ((f"minimum_font_{font}px", f"min-font-{font}",
                                  {"minimum_font": font}),
                                 (f"text_zoom_{zoom}", f"text-zoom-{zoom}",
                                  {"text_zoom": EXPECTED["textZoom"]})):
        cases += [(f"{name}_{w}x{h}", (w, h), settings, shot if [w, h] == large else None)
                  for w, h in (large, phone)]
    for name, size, settings, shot in cases:
        def check(self, size=size, settings=settings, shot=shot):
            problems, _ = self.in_view(size, shot, **settings)
            self.assertEqual(problems, [])
        setattr(WebKitTest, f"test_layout_{name}", check)


add_layout_tests()


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--shots", required=True)
    parser.add_argument("--axe", required=True, help="axe-core's axe.min.js")
    ARGS, rest = parser.parse_known_args()
    ARGS.site = os.path.abspath(ARGS.site)

    def too_long(*_):
        print(f"webkit test: more than {TIME_LIMIT} s, stopped", file=sys.stderr)
        for driver in WebKitTest.drivers.values():
            driver.quit()
        os._exit(1)
    signal.signal(signal.SIGALRM, too_long)
    signal.alarm(TIME_LIMIT)
    program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
