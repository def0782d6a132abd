// What a reader finds on the page, measured inside it; each engine's driver evaluates this file
// and then calls one of its functions. Plain script, no module: WebDriver, WebDriver BiDi, the
// DevTools protocol and a WebKit view all evaluate it as it is.
var statepairsChecks = (() => {
  const PARTS = ['SearchBtn', 'Memo1', 'DisplayLbl', 'Memo2', 'StaticText1'];
  const SLACK = 0.5;  // CSS pixels of rounding between engines

  const rect = e => e.getBoundingClientRect();
  const shown = e => {
    const r = rect(e);
    return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
  };
  const textRect = e => {
    const range = document.createRange();
    range.selectNodeContents(e);
    return range.getBoundingClientRect();
  };
  // A face's ascent and descent may reach a little past its line; a line more may not.
  const within = (inner, outer, em) =>
    inner.left >= outer.left - SLACK && inner.right <= outer.right + SLACK &&
    inner.top >= outer.top - 0.2 * em && inner.bottom <= outer.bottom + 0.2 * em;
  const meets = (a, b) =>
    Math.min(a.right, b.right) - Math.max(a.left, b.left) > SLACK &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > SLACK;
  const show = r => `${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)}x` +
    `${Math.round(r.height)}`;

  // Each part's text, and the box it must stay inside: the credit line's is the footer.
  function texts() {
    const link = document.querySelector('#StaticText1 a');
    return [
      ['SearchBtn', document.getElementById('SearchBtn'), document.getElementById('SearchBtn')],
      ['DisplayLbl', document.getElementById('DisplayLbl'), document.getElementById('DisplayLbl')],
      ['StaticText1', document.getElementById('StaticText1'), link],
    ];
  }

  // Every way the layout fails its reader: text past its box (or clipped by it), a part
  // drawn over another, the page scrolling sideways, the puzzle hidden inside its own box.
  function layoutProblems() {
    const problems = [];
    for (const [name, box, text] of texts()) {
      const inner = textRect(text);
      const outer = rect(box);
      if (!within(inner, outer, parseFloat(getComputedStyle(text).fontSize)))
        problems.push(`${name} text ${show(inner)} past ${show(outer)}`);
      // Clipped inside its own box (an inline box clips nothing).
      if (getComputedStyle(text).display !== 'inline' &&
          (text.scrollWidth > text.clientWidth + 1 || text.scrollHeight > text.clientHeight + 1))
        problems.push(`${name} text clipped: ${text.scrollWidth}x${text.scrollHeight} in ` +
                      `${text.clientWidth}x${text.clientHeight}`);
    }
    const boxes = PARTS.map(id => [id, rect(document.getElementById(id))]);
    const heading = textRect(document.getElementById('DisplayLbl'));
    boxes.forEach(([a, ra], i) => {
      boxes.slice(i + 1).forEach(([b, rb]) => {
        if (meets(ra, rb)) problems.push(`${a} ${show(ra)} covers ${b} ${show(rb)}`);
      });
      if (a !== 'DisplayLbl' && meets(heading, ra))
        problems.push(`heading text ${show(heading)} over ${a} ${show(ra)}`);
    });
    const puzzle = document.getElementById('Memo1');
    if (puzzle.scrollHeight > puzzle.clientHeight + 1)
      problems.push(`puzzle hidden in its box: ${puzzle.scrollHeight} against ` +
                    `${puzzle.clientHeight}`);
    if (puzzle.scrollWidth > puzzle.clientWidth + 1) problems.push('puzzle cut sideways');
    const page = document.documentElement;
    if (page.scrollWidth > page.clientWidth + 1)
      problems.push(`page scrolls sideways: ${page.scrollWidth} in ${page.clientWidth}`);
    return problems;
  }

  // WCAG 2.1 contrast of each part's text against what is painted behind it.
  function contrasts() {
    const parse = c => (c.match(/[\d.]+/g) || []).map(Number);
    const opaque = c => {
      const p = parse(c);
      return p.length === 3 || (p.length === 4 && p[3] > 0);
    };
    const behind = e => {
      for (; e; e = e.parentElement) {
        const bg = getComputedStyle(e).backgroundColor;
        if (opaque(bg)) return parse(bg).slice(0, 3);
      }
      return parse(getComputedStyle(page).backgroundColor).slice(0, 3);
    };
    const page = document.documentElement;
    const luminance = rgb => {
      const [r, g, b] = rgb.map(c => {
        c /= 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const ratio = (a, b) => {
      const [x, y] = [luminance(a), luminance(b)].sort((p, q) => p - q);
      return (y + 0.05) / (x + 0.05);
    };
    const own = id => {
      const e = document.getElementById(id);
      return id === 'Memo2' ? e.firstElementChild : id === 'StaticText1' ? e.firstElementChild : e;
    };
    return {
      page: luminance(behind(document.getElementById('Panel1'))),
      parts: PARTS.map(id => {
        const e = own(id);
        const measured = ratio(parse(getComputedStyle(e).color).slice(0, 3), behind(e));
        return [id, Math.round(measured * 100) / 100];
      }),
    };
  }

  // What the page shows and which part has the focus.
  function state() {
    const button = document.getElementById('SearchBtn');
    const active = document.activeElement;
    return {
      heading: document.getElementById('DisplayLbl').textContent,
      button: button ? button.textContent : null,
      buttonUsable: !!button && !button.disabled && shown(button) &&
        button.getAttribute('aria-disabled') !== 'true',
      items: [...document.querySelectorAll('#Memo2 li')].map(li => li.textContent),
      scrollY: window.scrollY,
      focused: active && active.closest('#StaticText1') ? 'StaticText1' : active && active.id,
      text: document.body.innerText,
      width: document.documentElement.clientWidth,
      height: document.documentElement.clientHeight,
    };
  }

  // The text the page holds for a browser that runs no script, and how much of it is drawn.
  function noscript() {
    const found = [...document.querySelectorAll('noscript')];
    return found.map(e => [e.textContent.replace(/<[^>]*>/g, ' ').replace(/\s+/g, ' ').trim(),
                           [...e.children].some(shown)]);
  }

  // The panel's text, line by line.
  const panelLines = () => document.getElementById('Panel1').innerText.split('\n')
    .filter(line => line.trim());

  // Where the puzzle may not start: 'works' once a press has switched the list to the given
  // heading, else the first line of the panel that the working page does not show.
  function told(usual, heading) {
    if (document.getElementById('DisplayLbl').textContent === heading) return 'works';
    return panelLines().find(line => !usual.includes(line)) || null;
  }

  // The page is settled: its faces are in and a frame has been drawn with them.
  function settled(done) {
    document.fonts.ready.then(() => requestAnimationFrame(() => requestAnimationFrame(
      () => done(true))));
  }

  return { layoutProblems, contrasts, state, noscript, panelLines, told, settled };
})();
