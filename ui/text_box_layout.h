#pragma once

class QPlainTextEdit;

// The text boxes' layout of their text. This Qt's own lays a document of one paragraph out at
// once on every change of its font or margin, where it leaves longer documents to be laid out
// when next drawn or measured; a rescale changes the font, the margin and the width in turn,
// and so laid a long paste on one line out once for each. This one leaves that paragraph too,
// so that a rescale that sets the box's size last lays the text out once.
namespace text_box_layout {

// Gives `box`, before it holds any text, the layout.
void Install(QPlainTextEdit* box);

// Sets the margin around the text of `box` to `pixels`, laid out when next needed.
void SetMargin(QPlainTextEdit* box, double pixels);

}  // namespace text_box_layout
