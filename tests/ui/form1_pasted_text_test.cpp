#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "home_page.h"
#include "wait.h"

#include "form1_fixture.h"

namespace {

// Text of any script, pasted into the boxes or in the credit line's folder, drawn whole.

// Text in the scripts a user may paste, none of it in the window's own fonts. Arabic letters
// must also join, each taking its initial, medial or final form.
struct Script {
  const char* name;
  QString text;
  bool joins;
};

const Script kScripts[] = {
    {"CJK", QString::fromUtf8("中文字体，日本語"), false},
    {"Arabic", QString::fromUtf8("مرحبا بالعالم"), false},
    {"Arabic letters joined", QString::fromUtf8("ببب"), true},
    {"Greek and Cyrillic", QString::fromUtf8("Ωμέγα Жизнь"), false},
    {"symbols", QString::fromUtf8("★☃✓♥→∑"), false},
};

// `text` with every character but spaces replaced by a Tangut ideograph, of a script the test
// fonts lack: what `text` looks like drawn as missing-glyph boxes. (A code point that is not
// assigned at all is drawn as nothing.)
QString Uncovered(const QString& text) {
  std::u32string boxes;
  for (const char32_t c : text.toUcs4()) boxes += QChar::isSpace(c) ? c : U'\U00017000';
  return QString::fromUcs4(boxes.data(), static_cast<qsizetype>(boxes.size()));
}

QList<QGlyphRun> LaidOut(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.glyphRuns();
}

bool HasMissingGlyphs(const QString& text, const QFont& font) {
  const QList<QGlyphRun> runs = LaidOut(text, font);
  return std::any_of(runs.begin(), runs.end(),
                     [](const QGlyphRun& run) { return run.glyphIndexes().contains(0u); });
}

// Every glyph of `text` laid out in `font` is a real one, from a font that has the character
// it stands for; and the script's own text is shaped.
void ExpectRealGlyphs(const QString& text, const QFont& font, const Script& script) {
  const QList<QGlyphRun> runs = LaidOut(text, font);
  ASSERT_FALSE(runs.isEmpty());
  for (const QGlyphRun& run : runs) {
    EXPECT_FALSE(run.glyphIndexes().contains(0u))
        << "missing glyphs in " << run.rawFont().familyName().toStdString();
  }
  for (const char32_t c : script.text.toUcs4()) {
    if (QChar::isSpace(c)) continue;
    EXPECT_TRUE(
        std::any_of(runs.begin(), runs.end(),
                    [c](const QGlyphRun& run) { return run.rawFont().supportsCharacter(c); }))
        << "U+" << std::hex << static_cast<unsigned>(c) << " in no font laid out";
  }
  if (script.joins) {
    QList<quint32> glyphs;
    for (const QGlyphRun& run : LaidOut(script.text, font)) glyphs << run.glyphIndexes();
    EXPECT_EQ(QSet<quint32>(glyphs.begin(), glyphs.end()).size(), glyphs.size())
        << "the letters keep their isolated form";
  }
}

// Pastes `text` over what `box` holds and gives the box's page as then painted.
QImage Pasted(QPlainTextEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QApplication::clipboard()->setText(text);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box->toPlainText(), text);
  return box->viewport()->grab().toImage();
}

// What a user pastes into either box is drawn in an installed font that has it. The fonts
// the tests need are among the test packages (scripts/packages.sh).
TEST_F(Form1Test, PastedTextOfAnyScriptIsDrawn) {
  // A caret that does not blink is painted the same in every grab.
  QApplication::setCursorFlashTime(0);
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
    for (const Script& script : kScripts) {
      SCOPED_TRACE(box->objectName().toStdString() + ", " + script.name);
      ASSERT_TRUE(HasMissingGlyphs(Uncovered(script.text), box->font()));
      const QImage boxes = Pasted(box, Uncovered(script.text));
      const QImage drawn = Pasted(box, script.text);
      EXPECT_NE(drawn, boxes) << "drawn as missing-glyph boxes";
      ExpectRealGlyphs(box->toPlainText(), box->document()->defaultFont(), script);
    }
  }
}

// The program's own texts, the results a press writes among them, and typed Latin keep the
// program's font: the colour emoji face is named for a box only once text that needs shaping
// arrives, as the toolkit lays the box out more slowly from then on.
TEST_F(Form1Test, OnlyTextThatNeedsShapingNamesTheEmojiFace) {
  const QString face = QStringLiteral("Noto Color Emoji");
  if (!QFontDatabase::families().contains(face)) {
    GTEST_SKIP() << "no " << qPrintable(face) << " installed";
  }
  QTest::mouseClick(ui->SearchBtn, Qt::LeftButton);
  QTest::mouseClick(ui->SearchBtn, Qt::LeftButton);
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
    SCOPED_TRACE(box->objectName().toStdString());
    box->setFocus();
    QTest::keyClicks(box, "typed");
    Pasted(box, QStringLiteral("pasted\nlines"));
    EXPECT_FALSE(box->font().families().contains(face)) << "named for the program's or Latin text";
    Pasted(box, QString::fromUtf8("ok \U0001F44D"));
    EXPECT_TRUE(box->font().families().contains(face)) << "not named for an emoji";
  }
}

// Emoji sequences pasted into either box are drawn whole, each as one glyph of one face: a
// thumb with its skin tone, a family joined by zero-width joiners, a flag. The test packages
// hold the colour face, and Symbola, which has the thumb but not the sequence and splits it
// when asked first; Wine runs are given no colour face, so the Windows suite skips it.
TEST_F(Form1Test, PastedEmojiSequencesStayWhole) {
#ifdef Q_OS_WIN
  const char* const face = "Segoe UI Emoji";
#else
  const char* const face = "Noto Color Emoji";
#endif
  if (!QFontDatabase::families().contains(face)) GTEST_SKIP() << "no " << face << " installed";
  const char* const sequences[] = {
      "\U0001F44D\U0001F3FD", "\U0001F469\u200D\U0001F469\u200D\U0001F467", "\U0001F1E9\U0001F1EA"};
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
    for (const char* sequence : sequences) {
      const QString text = QString::fromUtf8(sequence);
      SCOPED_TRACE(box->objectName().toStdString() + ", " + sequence);
      Pasted(box, text);
      QList<quint32> glyphs;
      QStringList faces;
      for (const QGlyphRun& run : LaidOut(box->toPlainText(), box->document()->defaultFont())) {
        glyphs << run.glyphIndexes();
        faces << run.rawFont().familyName();
      }
      EXPECT_EQ(glyphs.size(), 1) << faces.join(", ").toStdString();
      EXPECT_FALSE(glyphs.contains(0u)) << "a missing glyph";
    }
  }
}

// A keycap pasted into either box, among other text and with or without its U+FE0F, is drawn
// as one glyph of the colour face; digits and signs alone stay in the text face.
TEST_F(Form1Test, PastedKeycapsStayWhole) {
#ifdef Q_OS_WIN
  const QString face = QStringLiteral("Segoe UI Emoji");
#else
  const QString face = QStringLiteral("Noto Color Emoji");
#endif
  if (!QFontDatabase::families().contains(face)) GTEST_SKIP() << "no " << face.toStdString();
  struct Case {
    const char* text;
    qsizetype glyphs;
    qsizetype emoji_glyphs;
  };
  const Case cases[] = {
      {"1\uFE0F\u20E3", 1, 1}, {"a #\uFE0F\u20E3 b *\u20E3 9\uFE0F\u20E3", 9, 3}, {"1 # 2", 5, 0}};
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(box->objectName().toStdString() + ", " + c.text);
      Pasted(box, QString::fromUtf8(c.text));
      // Laid out as the box lays it out, in its font and with the formats it gives the text.
      const auto glyphs = [box, &face] {
        const QTextBlock block = box->document()->firstBlock();
        QTextLayout layout(block.text(), box->document()->defaultFont());
        layout.setFormats(block.layout()->formats());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        std::pair<qsizetype, qsizetype> counted{0, 0};
        for (const QGlyphRun& run : layout.glyphRuns()) {
          EXPECT_FALSE(run.glyphIndexes().contains(0u)) << "a missing glyph";
          counted.first += run.glyphIndexes().size();
          if (run.rawFont().familyName() == face) counted.second += run.glyphIndexes().size();
        }
        return counted;
      };
      const std::pair<qsizetype, qsizetype> expected{c.glyphs, c.emoji_glyphs};
      EXPECT_TRUE(WaitFor([&] { return glyphs() == expected; },
                          [&] {
                            return std::to_string(glyphs().first) + " glyphs, " +
                                   std::to_string(glyphs().second) + " of the colour face";
                          }));
    }
  }
}

// Emoji pasted among text into either box are drawn, and the text beside them, with a colour
// face of embedded bitmaps installed, as a user may install one on Windows too; so is a
// character no face has, whose search for a face goes through every face. Such a face gives
// the system's font engine no outline metrics. The Wine entry that shows it that face says
// so with EXPECT_COLOUR_BITMAP_FACE; elsewhere a machine without it skips.
TEST_F(Form1Test, PastedEmojiAreDrawnBesideABitmapColourFace) {
  const QString face = QStringLiteral("Noto Color Emoji");
  if (!QFontDatabase::families().contains(face)) {
    ASSERT_FALSE(qEnvironmentVariableIsSet("EXPECT_COLOUR_BITMAP_FACE")) << "no colour face";
    GTEST_SKIP() << "no " << face.toStdString();
  }
  const QString emoji = QString::fromUtf8("\U0001F44D\u2603");
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
    SCOPED_TRACE(box->objectName().toStdString());
    // No caret: a page differs from the empty one only by what is drawn on it.
    box->setCursorWidth(0);
    box->clear();
    const QImage empty = box->viewport()->grab().toImage();
    EXPECT_NE(Pasted(box, emoji), empty) << "the emoji are not drawn";
    EXPECT_NE(Pasted(box, emoji + " ok"), Pasted(box, emoji + "   "))
        << "the text after them is not drawn";
    const QList<QGlyphRun> runs = LaidOut(emoji + " ok", box->document()->defaultFont());
    for (const char32_t c : emoji.toUcs4()) {
      EXPECT_TRUE(
          std::any_of(runs.begin(), runs.end(),
                      [c](const QGlyphRun& run) { return run.rawFont().supportsCharacter(c); }))
          << "U+" << std::hex << static_cast<unsigned>(c) << " in no font laid out";
    }
    EXPECT_TRUE(HasMissingGlyphs(Uncovered(emoji), box->document()->defaultFont()));
    EXPECT_NE(Pasted(box, Uncovered(emoji)), empty) << "no missing-glyph boxes drawn";
  }
}

// What the process writes to its standard error while `action` runs.
template <class Action>
std::string StandardErrorOf(Action action) {
  std::fflush(stderr);
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  const int saved = dup(2);
  dup2(fileno(file), 2);
  action();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::string said;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) said += static_cast<char>(c);
  std::fclose(file);
  return said;
}

// Text in a script the window's face cannot shape, Devanagari here, is drawn in a face that
// can, without a word on standard error, on the first paste as on every other.
TEST_F(Form1Test, PastesLeaveStandardErrorQuiet) {
  const QString texts[] = {QString::fromUtf8("\u0928\u092E\u0938\u094D\u0924\u0947"),
                           QString::fromUtf8("ok \u0928\u092E\u0938\u094D\u0924\u0947 ok")};
  for (const QString& text : texts) {
    for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
      SCOPED_TRACE(box->objectName().toStdString() + ", " + text.toStdString());
      const std::string said = StandardErrorOf([&] {
        Pasted(box, text);
        box->viewport()->grab();
      });
      EXPECT_EQ(said, "");
      EXPECT_FALSE(HasMissingGlyphs(box->toPlainText(), box->document()->defaultFont()));
    }
  }
}

// The tooltip shown now, as a screen shows it: its label.
const QLabel* ShownTip() {
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == "qtooltip_label" && window->isVisible()) {
      return qobject_cast<const QLabel*>(window);
    }
  }
  return nullptr;
}

// The credit line names the folder the program is installed in, whatever its script, on the
// line and in the tooltip that holds the whole address.
TEST_F(Form1Test, TheCreditLineDrawsAFolderOfAnyScript) {
  for (const Script& script : kScripts) {
    SCOPED_TRACE(script.name);
    const auto line_under = [this](const QString& folder) {
      auto line = std::make_unique<CreditLine>(
          CreditText(), "/home/" + folder + "/share/doc/statepairs/index.html");
      line->setFont(ui->StaticText1->font());
      line->resize(ui->StaticText1->size());
      return line;
    };
    const auto line = line_under(script.text);
    ASSERT_TRUE(HasMissingGlyphs(Uncovered(script.text), line->font()));
    EXPECT_NE(line->grab().toImage(), line_under(Uncovered(script.text))->grab().toImage())
        << "drawn as missing-glyph boxes";
    ExpectRealGlyphs(line->text(), line->font(), script);

    line->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(line.get()));
    QToolTip::hideText();
    QHelpEvent hover(QEvent::ToolTip, line->rect().center(),
                     line->mapToGlobal(line->rect().center()));
    QApplication::sendEvent(line.get(), &hover);
    const QLabel* tip = ShownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), line->toolTip());
    ExpectRealGlyphs(tip->text(), tip->font(), script);
    QToolTip::hideText();
  }
}

}  // namespace
