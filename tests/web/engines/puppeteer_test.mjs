// The web edition in Firefox (WebDriver BiDi) or Chromium (the DevTools protocol), driven
// through puppeteer-core as a reader would use it, each reader's setting made as that browser
// makes it. The browsers are Debian's; nothing here downloads one.
//
//   node puppeteer_test.mjs --browser firefox|chromium --site DIR --fixtures DIR --shots DIR
//     --modules DIR (where npm ci installed package.json's packages)
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';

const { values: ARGS } = parseArgs({
  options: {
    browser: { type: 'string' }, site: { type: 'string' }, fixtures: { type: 'string' },
    shots: { type: 'string' }, modules: { type: 'string' },
  },
});
const HERE = path.dirname(fileURLToPath(import.meta.url));
const CHECKS = fs.readFileSync(path.join(HERE, 'page_checks.js'), 'utf8');
const require = createRequire(path.join(path.resolve(ARGS.modules), 'package.json'));
const puppeteer = require('puppeteer-core');
const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const WAIT = 10000;

const EXPECTED = JSON.parse(fs.readFileSync(path.join(HERE, 'expected.json'), 'utf8'));
const size = ([width, height]) => ({ width, height });
const DESIGN = size(EXPECTED.design);
const LARGE_TEXT = size(EXPECTED.largeText);
const PHONE = size(EXPECTED.phones[0]);
const lines = name => fs.readFileSync(path.join(ARGS.fixtures, name), 'utf8').split('\n')
  .filter((line, i, all) => i < all.length - 1 || line);

// Each reader's setting: Firefox's own preferences at its start, Chromium's profile
// preference, or what the DevTools protocol sets on the page.
const ENGINES = {
  firefox: {
    launch: settings => ({
      browser: 'firefox',
      executablePath: '/usr/bin/firefox-esr',
      protocol: 'webDriverBiDi',
      extraPrefsFirefox: {
        // 0 dark, 1 light: the page's own scheme, whatever the machine's.
        'layout.css.prefers-color-scheme.content-override': settings.dark ? 0 : 1,
        ...(settings.minFont && { 'font.minimum-size.x-western': settings.minFont }),
        // The system's text size, applied as text-only zoom.
        ...(settings.textScale && { 'ui.textScaleFactor': settings.textScale,
                                    'browser.display.os-zoom-behavior': 2 }),
        ...(settings.noScript && { 'javascript.enabled': false }),
      },
    }),
    page: async () => {},
  },
  chromium: {
    launch: settings => {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'statepairs-chromium-'));
      profiles.push(profile);
      if (settings.minFont) {
        fs.mkdirSync(path.join(profile, 'Default'));
        fs.writeFileSync(path.join(profile, 'Default', 'Preferences'), JSON.stringify(
          { webkit: { webprefs: { minimum_font_size: settings.minFont } } }));
      }
      return {
        executablePath: '/usr/bin/chromium',
        userDataDir: profile,
        args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--disable-default-apps',
               '--force-device-scale-factor=1', '--lang=en-US',
               // Its sandbox refuses to start as root; anyone else keeps it.
               ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
      };
    },
    page: async (page, settings) => {
      await page.emulateMediaFeatures([
        { name: 'prefers-color-scheme', value: settings.dark ? 'dark' : 'light' }]);
      if (settings.noScript) await page.setJavaScriptEnabled(false);
    },
  },
};
const engine = ENGINES[ARGS.browser];
assert.ok(engine, `--browser is one of ${Object.keys(ENGINES)}`);

let server;
let origin;
const browsers = new Map();
const profiles = [];

before(async () => {
  server = spawn('/usr/bin/python3', [path.join(HERE, 'serve.py'), ARGS.site],
                 { stdio: ['pipe', 'pipe', 'inherit'] });
  const port = await new Promise(
    resolve => server.stdout.once('data', d => resolve(String(d).trim())));
  origin = `http://127.0.0.1:${port}`;
});

after(async () => {
  for (const browser of browsers.values()) await browser.close();
  for (const profile of profiles) fs.rmSync(profile, { recursive: true, force: true });
  server.stdin.end();
});

// One browser for each combination of settings, started when first needed.
async function browserWith(settings) {
  const key = JSON.stringify(settings);
  if (!browsers.has(key)) {
    browsers.set(key, await puppeteer.launch({ headless: true, ...engine.launch(settings) }));
  }
  return browsers.get(key);
}

const sources = () => ({
  http: `${origin}/web/index.html`,
  file: pathToFileURL(path.join(ARGS.site, 'web', 'index.html')).href,
});

// From disk Chromium refuses the page's font preloads, which only a network needs; the faces
// themselves still load.
const preloadFromDisk = m =>
  /^Access to font at 'file:\S+\.woff2' from origin 'null'/.test(m.text()) ||
  (m.text() === 'Failed to load resource: net::ERR_FAILED' &&
   /^file:.*\.woff2$/.test(m.location()?.url ?? ''));

// A new tab with the page loaded and settled, and the page's errors as they come.
async function open(url, { settings = {}, viewport = DESIGN } = {}) {
  const browser = await browserWith(settings);
  const page = await browser.newPage();
  page.errors = [];
  page.on('console', m => {
    if (m.type() === 'error' && !preloadFromDisk(m)) page.errors.push(m.text());
  });
  page.on('pageerror', e => page.errors.push(String(e)));
  await engine.page(page, settings);
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load', timeout: WAIT });
  if (!settings.noScript) await settled(page);
  return page;
}

// One of page_checks.js's functions, evaluated in the page.
async function call(page, name) {
  return page.evaluate(`${CHECKS}; statepairsChecks.${name}()`);
}

async function settled(page) {
  return page.evaluate(`${CHECKS}; new Promise(statepairsChecks.settled)`);
}

async function shoot(page, name) {
  fs.mkdirSync(ARGS.shots, { recursive: true });
  await page.screenshot({ path: path.join(ARGS.shots, `${ARGS.browser}-${name}.png`) });
}

async function waitHeading(page, text) {
  await page.waitForFunction(
    t => document.getElementById('DisplayLbl').textContent === t, { timeout: WAIT }, text);
}

async function done(page, { errorsAllowed = false } = {}) {
  const errors = page.errors;
  await page.close();
  if (!errorsAllowed) assert.deepEqual(errors, [], 'console errors');
}

test('lists: both read, the button pressed by click, Space and Enter', async t => {
  const standard = lines('standard_lines.txt');
  const results = lines('result_lines.txt');
  for (const [source, url] of Object.entries(sources())) {
    await t.test(source, async () => {
      const page = await open(url);
      assert.deepEqual((await call(page, 'state')).items, standard);
      await page.click('#SearchBtn');
      await waitHeading(page, EXPECTED.searchHeading);
      assert.deepEqual((await call(page, 'state')).items, results);
      await page.focus('#SearchBtn');
      await page.keyboard.press(' ');
      await waitHeading(page, EXPECTED.standardHeading);
      assert.deepEqual((await call(page, 'state')).items, standard);
      await page.keyboard.press('Enter');
      await waitHeading(page, EXPECTED.searchHeading);
      assert.deepEqual((await call(page, 'state')).items, results);
      await done(page);
    });
  }
});

// The phone as its browser shows the page: a narrow viewport, a touch screen where the
// engine can say so.
for (const [width, height] of EXPECTED.phones) {
  test(`phone ${width}x${height}: the whole puzzle in view, nothing cut or covered`, async () => {
    const page = await open(sources().http, { viewport: {
      width, height, ...(ARGS.browser === 'chromium' && { isMobile: true, hasTouch: true }) } });
    assert.equal(await page.evaluate('innerWidth'), width);
    if (width === PHONE.width) await shoot(page, `phone-${width}`);
    assert.deepEqual(await call(page, 'layoutProblems'), []);
    await done(page);
  });
}

const font = EXPECTED.minimumFont;
const textSettings = [[`minimum font ${font} px`, `min-font-${font}`, { minFont: font }]];
// Chromium has no text-only zoom of its own.
if (ARGS.browser === 'firefox') {
  const percent = EXPECTED.textZoom * 100;
  textSettings.push([`text size ${percent} %`, `text-zoom-${percent}`, { textScale: percent }]);
}
for (const [name, shot, settings] of textSettings) {
  const title = `${name} on a large screen and on a phone: no text past its box or over another`;
  test(title, async t => {
    for (const viewport of [LARGE_TEXT, PHONE]) {
      await t.test(`${viewport.width}x${viewport.height}`, async () => {
        const page = await open(sources().http, { settings, viewport });
        if (viewport === LARGE_TEXT) await shoot(page, shot);
        assert.deepEqual(await call(page, 'layoutProblems'), []);
        await done(page);
      });
    }
  });
}

test('dark: a dark page, every text readable on it', async () => {
  const page = await open(sources().http, { settings: { dark: true } });
  await page.click('#SearchBtn');
  await waitHeading(page, EXPECTED.searchHeading);
  await shoot(page, 'dark');
  const { page: luminance, parts } = await call(page, 'contrasts');
  assert.ok(luminance < 0.1, `page luminance ${luminance}`);
  for (const [part, ratio] of parts) assert.ok(ratio >= 4.5, `${part}: ${ratio}`);
  await done(page);
});

// A host's own policy refuses the WebAssembly: pressed, the button either works (a fallback)
// or the panel has said that the policy is why it cannot, and the button no longer looks ready.
test('host policy without wasm: the page says it cannot start, or works', async () => {
  const working = await open(sources().http);
  const usual = await call(working, 'panelLines');
  await done(working);
  const page = await open(`${origin}/csp/web/index.html`);
  await shoot(page, 'host-csp');
  const before = await call(page, 'state');
  if (before.buttonUsable) await page.click('#SearchBtn');
  await page.evaluate(CHECKS);  // statepairsChecks, for the polling below
  const told = await page.waitForFunction(`statepairsChecks.told(${JSON.stringify(usual)}, ` +
    `${JSON.stringify(EXPECTED.searchHeading)})`, { timeout: WAIT }).then(
    h => h.jsonValue(), e => { if (e.name !== 'TimeoutError') throw e; return null; });
  assert.ok(told, 'nothing changed: a dead page that looks alive');
  if (told !== 'works') {
    assert.ok(!(before.buttonUsable && before.button === EXPECTED.standardButton),
              `"${told}" shown, but the button still looks ready to press`);
    assert.ok(told.includes(EXPECTED.policyReason), `"${told}" does not name the policy`);
  }
  await done(page, { errorsAllowed: true });
});

test('JavaScript off: the page says the puzzle needs it', async () => {
  const page = await open(sources().http, { settings: { noScript: true } });
  const found = await call(page, 'noscript');
  assert.ok(found.length > 0, 'no noscript');
  for (const [text, drawn] of found) {
    assert.ok(text && drawn, `noscript "${text}" not drawn`);
    assert.ok((await call(page, 'state')).text.includes(text.slice(0, 40)), `"${text}" not read`);
  }
  await done(page, { errorsAllowed: true });
});

// A zoomed page is a page of fewer CSS pixels, each drawn larger.
const zoomed = `zoom ${EXPECTED.zoom * 100} %: the page opens at its top, keyboard on the button`;
test(zoomed, async () => {
  const page = await open(sources().http, { viewport: {
    width: DESIGN.width / EXPECTED.zoom, height: DESIGN.height / EXPECTED.zoom,
    deviceScaleFactor: EXPECTED.zoom } });
  assert.equal((await call(page, 'state')).scrollY, 0);
  // The keyboard starts on the button: focused at load, or the first Tab's stop.
  if ((await call(page, 'state')).focused !== 'SearchBtn') await page.keyboard.press('Tab');
  assert.equal((await call(page, 'state')).focused, 'SearchBtn');
  await done(page);
});

test('axe-core: no violations', async t => {
  for (const [name, url] of [['edition', sources().http], ['home page', `${origin}/index.html`]]) {
    await t.test(name, async () => {
      const page = await open(url);
      const violations = await page.evaluate(`${AXE}; axe.run(document).then(r => r.violations
        .map(v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', ')))`);
      assert.deepEqual(violations, []);
      await done(page);
    });
  }
});

if (ARGS.browser === 'chromium') {
  test('installable: the browser finds no fault with its manifest', async () => {
    const page = await open(sources().http);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.map(e => e.errorId), []);
    await done(page);
  });

  test('offline: after one visit the page loads and works with no network', async () => {
    const page = await open(sources().http);
    // The worker has taken the page's files in; a page without one never gets there.
    const ready = await Promise.race([
      page.evaluate('navigator.serviceWorker.ready.then(() => true)'),
      new Promise(resolve => setTimeout(resolve, 5000, false))]);
    assert.ok(ready, 'no service worker ready after one visit');
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load', timeout: WAIT });
    await settled(page);
    await page.click('#SearchBtn');
    await waitHeading(page, EXPECTED.searchHeading);
    assert.deepEqual((await call(page, 'state')).items, lines('result_lines.txt'));
    await page.setOfflineMode(false);
    await done(page);
  });
}
