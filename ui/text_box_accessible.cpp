#include "text_box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLatin1String>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace {

class TextBox : public QAccessibleWidget,
                public QAccessibleTextInterface,
                public QAccessibleEditableTextInterface {
 public:
  explicit TextBox(QPlainTextEdit* box)
      : QAccessibleWidget(box, QAccessible::EditableText), before(box->toPlainText()) {
    // After the toolkit's own handler of the change, which reports it: until then `before`
    // is the text as it was.
    QObject::connect(box->document(), &QTextDocument::contentsChange, box,
                     [this] { before = Box()->toPlainText(); });
  }

  // What the change at `position` removed, `length` characters or as many as there were.
  QString Removed(int position, int length) const { return before.mid(position, length); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.selectableText = true;
    state.multiLine = true;
    state.readOnly = Box()->isReadOnly();
    state.editable = !Box()->isReadOnly();
    return state;
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return Box()->toPlainText();
    return QAccessibleWidget::text(type);
  }

  // Text.
  int characterCount() const override { return Box()->document()->characterCount() - 1; }

  QString text(int start, int end) const override {
    start = Within(start);
    end = Within(end);
    return start < end ? Box()->toPlainText().mid(start, end - start) : QString();
  }

  int cursorPosition() const override { return Box()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = Box()->textCursor();
    cursor.setPosition(Within(position));
    Box()->setTextCursor(cursor);
  }

  int selectionCount() const override { return Box()->textCursor().hasSelection() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    const QTextCursor cursor = Box()->textCursor();
    *start = *end = 0;
    if (index != 0 || !cursor.hasSelection()) return;
    *start = cursor.selectionStart();
    *end = cursor.selectionEnd();
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index != 0) return;
    QTextCursor cursor = Box()->textCursor();
    cursor.clearSelection();
    Box()->setTextCursor(cursor);
  }
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    Box()->setTextCursor(Span(start, end));
  }

  // Where the box draws the character, in screen coordinates.
  QRect characterRect(int offset) const override {
    offset = Within(offset);
    QRect caret = Box()->cursorRect(At(offset));
    const int next = offset + 1;
    int width = 0;
    if (next <= characterCount()) {
      const QRect after = Box()->cursorRect(At(next));
      if (after.top() == caret.top()) width = after.left() - caret.left();
    }
    if (width <= 0) width = QFontMetrics(Box()->font()).averageCharWidth();
    caret.setWidth(width);
    return QRect(Box()->viewport()->mapToGlobal(caret.topLeft()), caret.size());
  }

  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inside = Box()->viewport()->mapFromGlobal(point);
    if (!Box()->viewport()->rect().contains(inside)) return -1;
    return Box()->cursorForPosition(inside).position();
  }

  void scrollToSubstring(int start, int end) override {
    QTextCursor cursor = Box()->textCursor();
    Box()->setTextCursor(At(Within(end)));
    Box()->ensureCursorVisible();
    Box()->setTextCursor(At(Within(start)));
    Box()->ensureCursorVisible();
    Box()->setTextCursor(cursor);
  }

  QString attributes(int offset, int* start, int* end) const override {
    (void)offset;
    *start = 0;
    *end = characterCount();
    return QString();
  }

  // Lines as the box lays them out; the rest as the toolkit finds them in the text.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override {
    if (boundary != QAccessible::LineBoundary) {
      return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }
    Line(Within(offset), start, end);
    return text(*start, *end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override {
    if (boundary != QAccessible::LineBoundary) {
      return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
    }
    Line(Within(offset), start, end);
    if (*start == 0) {
      *end = 0;
      return QString();
    }
    Line(*start - 1, start, end);
    return text(*start, *end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override {
    if (boundary != QAccessible::LineBoundary) {
      return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
    }
    Line(Within(offset), start, end);
    if (*end >= characterCount()) {
      *start = *end = characterCount();
      return QString();
    }
    Line(*end, start, end);
    return text(*start, *end);
  }

  // Editable text.
  void deleteText(int start, int end) override { Span(start, end).removeSelectedText(); }
  void insertText(int offset, const QString& text) override { At(Within(offset)).insertText(text); }
  void replaceText(int start, int end, const QString& text) override {
    Span(start, end).insertText(text);
  }

 private:
  QPlainTextEdit* Box() const { return static_cast<QPlainTextEdit*>(widget()); }
  int Within(int offset) const { return std::clamp(offset, 0, characterCount()); }
  QTextCursor At(int offset) const {
    QTextCursor cursor(Box()->document());
    cursor.setPosition(offset);
    return cursor;
  }
  QTextCursor Span(int start, int end) const {
    QTextCursor cursor = At(Within(start));
    cursor.setPosition(Within(end), QTextCursor::KeepAnchor);
    return cursor;
  }
  // The line the box shows `offset` on, its line break included.
  void Line(int offset, int* start, int* end) const {
    const QTextBlock block = Box()->document()->findBlock(offset);
    // Measuring the position lays its paragraph out, if the box has not yet.
    Box()->cursorRect(At(offset));
    const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
    if (!line.isValid()) {
      *start = block.position();
      *end = std::min(block.position() + block.length(), characterCount());
      return;
    }
    *start = block.position() + line.textStart();
    const bool last = line.lineNumber() == block.layout()->lineCount() - 1;
    *end = std::min(last ? block.position() + block.length() : *start + line.textLength(),
                    characterCount());
  }

  QString before;
};

QAccessible::UpdateHandler passed_on = nullptr;
void Filter(QAccessibleEvent* event);

void PassOn(QAccessibleEvent* event) {
  if (passed_on != nullptr) {
    passed_on(event);
    return;
  }
  // The toolkit's own way on to the platform, which it takes while no filter is installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(Filter);
}

// The boxes' text-removed events get the text that was removed.
void Filter(QAccessibleEvent* event) {
  const bool removal =
      event->type() == QAccessible::TextRemoved || event->type() == QAccessible::TextUpdated;
  auto* box = removal ? qobject_cast<QPlainTextEdit*>(event->object()) : nullptr;
  auto* face = box ? dynamic_cast<TextBox*>(event->accessibleInterface()) : nullptr;
  if (face == nullptr) {
    PassOn(event);
  } else if (event->type() == QAccessible::TextRemoved) {
    const auto* told = static_cast<QAccessibleTextRemoveEvent*>(event);
    QAccessibleTextRemoveEvent fixed(
        box, told->changePosition(),
        face->Removed(told->changePosition(), static_cast<int>(told->textRemoved().size())));
    PassOn(&fixed);
  } else {
    const auto* told = static_cast<QAccessibleTextUpdateEvent*>(event);
    QAccessibleTextUpdateEvent fixed(
        box, told->changePosition(),
        face->Removed(told->changePosition(), static_cast<int>(told->textRemoved().size())),
        told->textInserted());
    PassOn(&fixed);
  }
}

}  // namespace

namespace text_box_accessible {

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  auto* box = qobject_cast<QPlainTextEdit*>(object);
  if (box == nullptr || class_name != QLatin1String("QPlainTextEdit")) return nullptr;
  return new TextBox(box);
}

void Install() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    passed_on = QAccessible::installUpdateHandler(Filter);
    return true;
  }();
  (void)installed;
}

}  // namespace text_box_accessible
