#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The program's text boxes (QPlainTextEdit) as screen readers read them. This Qt's own
// interface for them puts every line of a paragraph at the paragraph's top, one paragraph
// over the other, and finds no offset under a point, so a screen reader's review reads a box
// as one line; its text-removed events carry spaces in place of the text removed, one
// character too many when the whole text is replaced; and it hands the cursor offsets past
// the end, which it warns of. This interface measures each line where the box draws it,
// keeps within the text, and the events it passes on carry the text that was removed.
namespace text_box_accessible {

// Installs the interface's factory and the event filter, once.
void Install();

// The factory, for QAccessible::installFactory.
QAccessibleInterface* Factory(const QString& class_name, QObject* object);

}  // namespace text_box_accessible
