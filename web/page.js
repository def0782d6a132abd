// The page's own script, run before the core starts.
(() => {
  // The box around the puzzle keeps a copy of its text, by which one column sizes it.
  const puzzle = document.getElementById('Memo1');
  puzzle.addEventListener('input', () => { puzzle.parentElement.dataset.text = puzzle.value; });
})();
