#pragma once

#include <QFont>

class QPlainTextEdit;

// The window's fonts, sized in points at the design's resolution.
namespace fonts {

// The font of the window and of every control that sets no other. The fonts here are for the
// program's own texts, and unshaped (shaping.h).
QFont Sans(double points);

// Has `box` draw emoji in a colour emoji face, where one is installed, once text that needs
// shaping reaches it from outside. For a character its face lacks, the toolkit takes the first
// face that has it, character by character, in the system's order; a text face with the emoji
// but none of their sequences (Symbola, Noto Sans Symbols2, Unifont) often comes before the
// colour face, and a thumb with a skin tone is then drawn as a thumb and a square. Named after
// the text face, the colour face is asked first and draws each sequence as one glyph. Not
// before: a second face makes the toolkit list its fallback faces when the font is first used,
// which held up the first paint, and the first press where the results' text named it
// (bench/RESULTS.md). From then on the box's text is shaped too (shaping.h). Keycaps (a digit,
// U+FE0F, U+20E3) are drawn in the colour face alone, as the toolkit would otherwise take
// their U+FE0F from another face and draw a digit and an empty key.
void DrawEmojiWholeOnceEdited(QPlainTextEdit* box);

// The heading's.
QFont Heading(double points);

// Keeps off standard error the toolkit's note that a face has no shaping tables for a script,
// which it prints each time it tries that face for text in that script, before drawing the
// text in a face that has them. Other messages go where they went before. Once is enough.
void KeepScriptNotesOffStandardError();

}  // namespace fonts
