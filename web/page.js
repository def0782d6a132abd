// The page's own script, run before the core starts: what the page does whether or not the
// core can start, and what it says where the core cannot.
(() => {
  // The home page's address as its reader would write it: a page beside this one by its whole
  // address, which the page itself knows only once it is opened.
  const link = document.querySelector('#StaticText1 a');
  document.getElementById('HomePage').textContent = link.href;
  link.title = link.href;

  // The box around the puzzle keeps a copy of its text, by which one column sizes it.
  const puzzle = document.getElementById('Memo1');
  puzzle.addEventListener('input', () => { puzzle.parentElement.dataset.text = puzzle.value; });

  // Installable, and its files kept for use offline, where a browser can: over http(s). From
  // disk a browser refuses to read a manifest, and keeps no files. Both once the page has
  // loaded and painted, so as not to compete with it; without them it still works.
  if (location.protocol.startsWith('http')) {
    const install = () => {
      const manifest = document.createElement('link');
      manifest.rel = 'manifest';
      manifest.href = 'manifest.webmanifest';
      document.head.append(manifest);
      if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
    };
    addEventListener('load', () => requestAnimationFrame(() => setTimeout(install)));
  }

  // The core enables the button once it runs; by the end of parsing a button still disabled
  // is one that will never work, and says why.
  const cannotStart = () => {
    if (typeof WebAssembly !== 'object') {
      return 'The puzzle cannot start: this browser does not run WebAssembly.';
    }
    // A policy that forbids WebAssembly refuses even the smallest module: Chromium and Firefox
    // as it is compiled, WebKit only as it is instantiated.
    try {
      const empty = new WebAssembly.Module(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]));
      new WebAssembly.Instance(empty);
    } catch (refused) {
      // A host's policy, or a browser that knows no 'wasm-unsafe-eval' in the page's own.
      return 'The puzzle cannot start: WebAssembly may not run here. The site\'s ' +
             'Content-Security-Policy must allow \'wasm-unsafe-eval\', which older ' +
             'browsers do not know.';
    }
    return 'The puzzle cannot start: its program failed to load.';
  };
  document.addEventListener('DOMContentLoaded', () => {
    const button = document.getElementById('SearchBtn');
    if (!button.disabled) return;
    button.textContent = cannotStart();
    button.classList.add('cannot-start');
  });
})();
