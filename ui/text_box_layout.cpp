#include "text_box_layout.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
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

}  // namespace text_box_layout
