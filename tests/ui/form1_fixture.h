#pragma once

// What the window's tests share: a shown window to drive, and what each mode shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextCursor>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "controls.h"
#include "form1.h"
#include "modes.h"

// Readable failures: GoogleTest finds this by argument-dependent lookup.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QImage& image, std::ostream* out) {
  *out << image.width() << " by " << image.height() << " image";
}

// One fixture for the whole suite, whichever file holds the case: GoogleTest requires it.
class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm1>();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ui.emplace(*form);
  }

  std::unique_ptr<TForm1> form;
  std::optional<Controls> ui;
};

// What each mode shows: its flag, heading and button, and some of its 50 result lines.
struct ModeView {
  int tag;
  const char* heading;
  const char* button;
  std::vector<std::pair<int, const char*>> lines;
};

inline const ModeView kStandard = {
    statepairs::kStandardMode,
    "Standard State name abbreviations",
    "Search for embedded abbreviations",
    {{0, "Alabama=AL"}, {28, "New Hampshire=NH"}, {49, "Wyoming=WY"}}};
inline const ModeView kSearch = {statepairs::kSearchMode,
                                 "State abbreviations embedded in names",
                                 "Show standard state abbreviations list",
                                 {{0, "Alabama: AL, MA (2)"},
                                  {4, "California: CA, OR, IA (3)"},
                                  {6, "Connecticut: CO, NE, CT, UT (4)"},
                                  {15, "Kansas:  (0)"},
                                  {49, "Wyoming: WY, MI (2)"}}};

inline void ExpectMode(const TForm1& form, const ModeView& mode) {
  const Controls ui(form);
  EXPECT_EQ(form.Mode(), mode.tag);
  EXPECT_EQ(ui.DisplayLbl->text(), mode.heading);
  EXPECT_EQ(ui.SearchBtn->text(), mode.button);
  const QStringList lines = ui.Memo2->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 50);
  for (const auto& [index, line] : mode.lines) EXPECT_EQ(lines[index], line) << "line " << index;
}

inline void ExpectCaretAtStart(const QPlainTextEdit* memo) {
  EXPECT_EQ(memo->textCursor().position(), 0);
  EXPECT_FALSE(memo->textCursor().hasSelection());
}
