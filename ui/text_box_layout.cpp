#include "text_box_layout.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>

namespace {

class TextBoxLayout : public QPlainTextDocumentLayout {
 public:
  using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

 protected:
  void documentChanged(int from, int removed, int added) override {
    const QTextDocument* text = document();
    // The whole document restyled, not edited: an edit adds less than the document holds.
    const bool restyled = from == 0 && removed == 0 && added == text->characterCount();
    if (restyled && text->blockCount() == 1) {
      text->firstBlock().clearLayout();
      emit update();
      return;
    }
    QPlainTextDocumentLayout::documentChanged(from, removed, added);
  }
};

}  // namespace

namespace text_box_layout {

void Install(QPlainTextEdit* box) {
  QTextDocument* text = box->document();
  text->setDocumentLayout(new TextBoxLayout(text));
  // As the box set the one it made.
  text->documentLayout()->setPaintDevice(box->viewport());
}

void SetMargin(QPlainTextEdit* box, double pixels) {
  // The document reports a new margin as a change of all its text: unheard, or the box would
  // say its text changed, screen readers would be told it was all replaced, and what watches
  // the text (the emoji faces' watch, the keycaps' highlighter) would go over all of it again.
  const QSignalBlocker unheard(box->document());
  box->document()->setDocumentMargin(pixels);
}

}  // namespace text_box_layout
