/*
 * Drives the shown window through mouse clicks and key events, then checks which mode it displays,
 * where the caret and focus are, and what the two text boxes hold. Each case gets a new window
 * from the fixture, so it starts in the standard mode and leaves nothing behind for the next one.
 * ExpectMode samples a few of the 50 result lines, so cases that need an exact match compare the
 * box's whole text themselves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <iterator>

#include "wait.h"

#include "form1_fixture.h"

namespace {

// Modes and the keyboard: what a press shows, and what keys and typing do.

TEST_F(Form1Test, FirstDisplayShowsTheStandardList) {
  // Compared whole, so the two spaces at the end count.
  EXPECT_EQ(form->windowTitle(), "Find State abbreviaitions embedded in state names  ");
  ExpectMode(*form, kStandard);
  ExpectCaretAtStart(ui->Memo2);
  EXPECT_EQ(QApplication::focusWidget(), ui->SearchBtn);

  // Blank lines count towards the 14, since the split keeps empty parts; some lines also end in a
  // space that must survive.
  const QStringList puzzle = ui->Memo1->toPlainText().split('\n');
  ASSERT_EQ(puzzle.size(), 14);
  EXPECT_EQ(puzzle[0], "A surprising number of U.S. state names contain multiple pairs of");
  EXPECT_EQ(puzzle[2], "example  ALABAMA contains two: AL and MA");
  EXPECT_EQ(puzzle[3], "");
  EXPECT_EQ(puzzle[7], "Source: The Orvendel Puzzle Calendar entry for May 30,2015.");
  EXPECT_EQ(puzzle[9], "Bonus question: Which two state names contain no state name ");
  EXPECT_EQ(puzzle[12], "The button below will alternate between searching for solutions ");
  EXPECT_EQ(puzzle[13], "and displaying the standard abbreviations for each state.");
}

TEST_F(Form1Test, EveryWayOfPressingToggles) {
  struct Press {
    const char* how;
    std::function<void(QPushButton*)> press;
  };
  const Press presses[] = {
      {"mouse", [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
      {"space", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Space); }},
      {"return", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Return); }},
      {"enter", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Enter); }},
  };
  for (const Press& p : presses) {
    SCOPED_TRACE(p.how);
    ui->SearchBtn->setFocus();
    p.press(ui->SearchBtn);
    ExpectMode(*form, kSearch);
    ExpectCaretAtStart(ui->Memo2);
    // The second press brings the standard list back, so the next way of pressing starts from the
    // same mode.
    p.press(ui->SearchBtn);
    ExpectMode(*form, kStandard);
  }
}

TEST_F(Form1Test, PressesAlternateAndRepeatExactly) {
  const QString initial = ui->Memo2->toPlainText();
  QTest::mouseClick(ui->SearchBtn, Qt::LeftButton);
  const QString first = ui->Memo2->toPlainText();
  QTest::mouseClick(ui->SearchBtn, Qt::LeftButton);
  ExpectMode(*form, kStandard);
  // The full text is compared here, which catches a change in lines that ExpectMode does not
  // sample.
  EXPECT_EQ(ui->Memo2->toPlainText(), initial);
  QTest::mouseClick(ui->SearchBtn, Qt::LeftButton);
  ExpectMode(*form, kSearch);
  EXPECT_EQ(ui->Memo2->toPlainText(), first);
}

// Neither box is read-only: what a user types or pastes there shows.
TEST_F(Form1Test, BothBoxesTakeTypedText) {
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
    SCOPED_TRACE(box->objectName().toStdString());
    box->setFocus();
    // The caret starts at position 0, where typing would put the text before the list and fail the
    // endsWith check.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "typed by the user");
    EXPECT_TRUE(box->toPlainText().endsWith("typed by the user"));
  }
}

// The results keep their scroll bar even when what they hold fits.
TEST_F(Form1Test, TheResultsKeepTheirScrollBarWhenShort) {
  ui->Memo2->setFocus();
  QTest::keyClick(ui->Memo2, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(ui->Memo2, Qt::Key_Delete);
  ASSERT_TRUE(ui->Memo2->toPlainText().isEmpty());
  // The bar was already showing while the list was long, so an immediate check could pass before
  // the emptied box is laid out again.
  Settle();
  EXPECT_TRUE(ui->Memo2->verticalScrollBar()->isVisible());
}

TEST_F(Form1Test, TypedTextIsGoneAfterAPress) {
  ui->Memo2->setFocus();
  ui->Memo2->moveCursor(QTextCursor::End);
  QTest::keyClicks(ui->Memo2, "typed by the user");
  ASSERT_TRUE(ui->Memo2->toPlainText().endsWith("typed by the user"));
  QTest::mouseClick(ui->SearchBtn, Qt::LeftButton);
  EXPECT_FALSE(ui->Memo2->toPlainText().contains("typed"));
  ExpectMode(*form, kSearch);
  ExpectCaretAtStart(ui->Memo2);
}

TEST_F(Form1Test, TabCyclesThroughTheControlsWithoutTyping) {
  const QString puzzle = ui->Memo1->toPlainText();
  const QString results = ui->Memo2->toPlainText();
  // The first two controls appear again at the end to prove the wrap: the fourth Tab goes from
  // StaticText1 back to SearchBtn, the fifth to Memo1.
  const QWidget* cycle[] = {ui->SearchBtn,   ui->Memo1,     ui->Memo2,
                            ui->StaticText1, ui->SearchBtn, ui->Memo1};
  ASSERT_EQ(QApplication::focusWidget(), cycle[0]);
  for (size_t k = 1; k < std::size(cycle); ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cycle[k]) << "after " << k << " tabs";
  }
  // Starts on the last entry, where the forward loop left the focus, and stops at k = 1, which
  // expects cycle[0]; the unsigned index never drops below zero.
  for (size_t k = std::size(cycle) - 1; k > 0; --k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), cycle[k - 1]) << "back to " << k - 1;
  }
  // A box that took Tab as input would hold an extra character here.
  EXPECT_EQ(ui->Memo1->toPlainText(), puzzle);
  EXPECT_EQ(ui->Memo2->toPlainText(), results);
}

}  // namespace
