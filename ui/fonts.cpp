#include "fonts.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCursor>
#include <QTextDocument>
#include <QtGlobal>
#include <algorithm>
#include <memory>

#include "shaping.h"

namespace fonts {
namespace {

const QStringList& Installed() {
  static const QStringList installed = QFontDatabase::families();
  return installed;
}

// The first of `families` that is installed, else the first. Qt would try the missing ones
// through fontconfig's substitutes, a slow search that held the first paint up
// (bench/RESULTS.md).
QString FirstInstalled(const QStringList& families) {
  for (const QString& family : families) {
    if (Installed().contains(family)) return family;
  }
  return families.first();
}

// The colour emoji faces installed, only those for the reason above.
QStringList EmojiFaces() {
  static const QStringList faces = [] {
    QStringList installed;
    for (const char* face : {"Noto Color Emoji", "Segoe UI Emoji"}) {
      if (Installed().contains(QLatin1String(face))) installed << QLatin1String(face);
    }
    return installed;
  }();
  return faces;
}

QFont Font(const QStringList& families, double points) {
  QFont font;
  font.setFamily(FirstInstalled(families));
  font.setPointSizeF(points);
  // Left to merge fallback fonts: both text boxes take whatever a user types or pastes, and
  // the credit line shows a folder's name, in any script. Qt looks for a fallback font only
  // when a character is missing from the chosen one, which the program's own texts never
  // are. Unshaped, as the program's own texts need no shaping: what comes from outside is
  // shaped where it shows (shaping.h).
  return shaping::Off(font);
}

QtMessageHandler passed_to = nullptr;

// Qt asks the chosen face first for every script, and says so on standard error when the
// face lacks the script's shaping tables, once for each face, script and size, before it
// draws the text in a face that has them. Every face lacks some script, so a paste of
// Devanagari, say, would print a line for each of them; the text itself is drawn right.
void DropScriptNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg &&
      message.trimmed().startsWith(QLatin1String("OpenType support missing for"))) {
    return;
  }
  passed_to(type, context, message);
}

// Draws each keycap (a digit, # or *, an optional U+FE0F, then U+20E3) in the colour face
// alone. That face has a glyph for the whole sequence but none for U+FE0F, which the toolkit
// would then take from another face, and so shape the digit and the key apart: a digit and
// an empty key. Without merging, the face shapes the three together.
class KeycapsWhole : public QSyntaxHighlighter {
 public:
  KeycapsWhole(QTextDocument* document, const QString& face) : QSyntaxHighlighter(document) {
    keycap.setFontFamilies(QStringList{face});
    keycap.setFontStyleStrategy(QFont::NoFontMerging);
  }

 protected:
  void highlightBlock(const QString& text) override {
    for (qsizetype at = text.indexOf(QChar(0x20E3)); at >= 0;
         at = text.indexOf(QChar(0x20E3), at + 1)) {
      qsizetype start = at - 1;
      if (start >= 0 && text[start] == QChar(0xFE0F)) --start;
      const char16_t base = start >= 0 ? text[start].unicode() : 0;
      if (!((base >= u'0' && base <= u'9') || base == u'#' || base == u'*')) continue;
      setFormat(static_cast<int>(start), static_cast<int>(at - start + 1), keycap);
    }
  }

 private:
  QTextCharFormat keycap;
};

}  // namespace

void DrawEmojiWholeOnceEdited(QPlainTextEdit* box) {
  auto watch = std::make_shared<QMetaObject::Connection>();
  *watch = QObject::connect(
      box->document(), &QTextDocument::contentsChange, box, [box, watch](int at, int, int added) {
        // The program's own texts, the results among them, are plain Latin: only text from
        // outside that needs shaping names the colour face.
        QTextCursor range(box->document());
        range.setPosition(at);
        range.setPosition(std::min(at + added, box->document()->characterCount() - 1),
                          QTextCursor::KeepAnchor);
        if (!shaping::Needed(range.selectedText().replace(QChar::ParagraphSeparator, u' '))) {
          return;
        }
        QObject::disconnect(*watch);
        // Only the families and the shaping: the size still follows the window's font.
        QFont families;
        families.setFamilies(QStringList{box->font().family()} + EmojiFaces());
        box->setFont(shaping::On(families));
        if (!EmojiFaces().isEmpty()) new KeycapsWhole(box->document(), EmojiFaces().first());
      });
}

QFont Sans(double points) { return Font({"Arial", "Liberation Sans"}, points); }

QFont Heading(double points) { return Font({"Comic Sans MS", "Comic Neue"}, points); }

void KeepScriptNotesOffStandardError() {
  static const bool installed = [] {
    passed_to = qInstallMessageHandler(DropScriptNotes);
    return true;
  }();
  (void)installed;
}

}  // namespace fonts
