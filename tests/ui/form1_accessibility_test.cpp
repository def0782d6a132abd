#include <gtest/gtest.h>

#include <QAccessible>
#include <QList>
#include <QPlainTextEdit>
#include <QRect>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>
#include <limits>
#include <vector>

#include "home_page.h"

#include "form1_fixture.h"

namespace {

// The window as a screen reader meets it.

// Every control as tools and screen readers find it: by its object name, and by its role and
// accessible name among the window's accessible descendants.
struct NamedControl {
  const char* object_name;
  QAccessible::Role role;
  QString accessible_name;
  bool pressable;
};

// Made once the application runs: the home page's address is found from it.
std::vector<NamedControl> NamedControls() {
  return {
      {"StaticText1", QAccessible::Button,
       CreditText() + QString::fromUtf8(" · Home page: ") + HomePageText(), true},
      // Unnamed: a name would be spoken, and it shows none.
      {"Panel1", QAccessible::Pane, "", false},
      {"SearchBtn", QAccessible::Button, "Search for embedded abbreviations", true},
      {"Memo1", QAccessible::EditableText, "Puzzle statement", false},
      {"Memo2", QAccessible::EditableText, "Standard State name abbreviations", false},
      {"DisplayLbl", QAccessible::StaticText, "Standard State name abbreviations", false},
  };
}

// The descendants of `face` with `role` and `name`, as a screen reader walking the tree meets them.
QList<QAccessibleInterface*> Descendants(QAccessibleInterface* face, QAccessible::Role role,
                                         const QString& name) {
  QList<QAccessibleInterface*> found;
  for (int k = 0; k < face->childCount(); ++k) {
    QAccessibleInterface* child = face->child(k);
    if (child == nullptr) continue;
    if (child->role() == role && child->text(QAccessible::Name) == name) found << child;
    found << Descendants(child, role, name);
  }
  return found;
}

TEST_F(Form1Test, ControlsCarryTheirNames) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), "Find State abbreviaitions embedded in state names  ");
  for (const NamedControl& c : NamedControls()) {
    SCOPED_TRACE(c.object_name);
    const QList<QWidget*> named = form->findChildren<QWidget*>(c.object_name);
    ASSERT_EQ(named.size(), 1);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(named.first());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), c.role);
    EXPECT_EQ(face->text(QAccessible::Name), c.accessible_name);
    EXPECT_EQ(Descendants(window, c.role, c.accessible_name).count(face), 1);
    const QAccessibleActionInterface* actions = face->actionInterface();
    EXPECT_EQ(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
              c.pressable);
  }
}

// A screen reader reads the text boxes line by line: each line where the box draws it, one
// under the other, found again at its place on screen, and every offset asked for, however
// far past the text, answered without a warning.
TEST_F(Form1Test, TextBoxesReadLineByLine) {
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler before = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& message) { warnings << message; });
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
    SCOPED_TRACE(box->objectName().toStdString());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    ASSERT_NE(text, nullptr);
    const int count = text->characterCount();
    EXPECT_EQ(count, box->toPlainText().size());
    int start = 0;
    int previous_top = std::numeric_limits<int>::min();
    for (const QString& shown : box->toPlainText().split(QLatin1Char('\n')).mid(0, 4)) {
      int line_start = -1;
      int line_end = -1;
      const QString line =
          text->textAtOffset(start, QAccessible::LineBoundary, &line_start, &line_end);
      EXPECT_EQ(line_start, start);
      EXPECT_EQ(line.chopped(line.endsWith(QLatin1Char('\n')) ? 1 : 0), shown);
      const QRect first = text->characterRect(start);
      EXPECT_GT(first.top(), previous_top) << shown.toStdString();
      EXPECT_EQ(first.top(),
                box->viewport()
                    ->mapToGlobal(
                        box->cursorRect(QTextCursor(box->document()->findBlock(start))).topLeft())
                    .y());
      if (!shown.isEmpty()) {
        EXPECT_EQ(text->offsetAtPoint(first.center()), start);
      }
      previous_top = first.top();
      start = line_end;
    }
    int end_start = -1;
    int end_end = -1;
    for (int past : {count, count + 1, count + 100}) {
      EXPECT_FALSE(text->characterRect(past).isEmpty());
      EXPECT_EQ(text->text(0, past), box->toPlainText());
      text->textAtOffset(past, QAccessible::LineBoundary, &end_start, &end_end);
      EXPECT_EQ(end_end, count);
    }
  }
  qInstallMessageHandler(before);
  EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Form1Test, HeadingLabelsTheListInsideTheProgramsWindow) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ui->Memo2);
  QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(ui->DisplayLbl);
  const auto labels = list->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.first().first, heading);
}

}  // namespace
