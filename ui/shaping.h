#pragma once

#include <QFont>
#include <QStringView>

// Where the window's text is shaped. The program's own texts are plain Latin, one glyph for
// each character, and are drawn without shaping; text from outside (typed, pasted, a folder's
// name) is shaped wherever it shows.
namespace shaping {

// Whether `text` needs shaping to be drawn right: it holds anything but Latin letters without
// combining marks, digits, punctuation and spaces. Without shaping the toolkit still shapes
// Devanagari and its kin, but Arabic letters do not join, combining marks are not placed and
// emoji sequences split.
bool Needed(QStringView text);

// `font` drawing each character as its own glyph: no kerning, and no shaper set up for its
// face. For the program's own texts: shaped, they held the first paint up (bench/RESULTS.md).
QFont Off(QFont font);

// `font` shaping its text. On a font that sets nothing else, it sets shaping alone, so that
// a widget given it still takes the rest from its parent.
QFont On(QFont font);

// `font` shaping `text` only where it needs it.
QFont For(QFont font, QStringView text);

}  // namespace shaping
