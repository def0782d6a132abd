#include "form1.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGlyphRun>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "about.h"
#include "controls.h"
#include "home_page.h"
#include "layout.h"
#include "local_file.h"
#include "modes.h"
#include "wait.h"
#include "window_frame.h"

// Readable failures: GoogleTest finds this by argument-dependent lookup.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
void PrintTo(const QImage& image, std::ostream* out) {
  *out << image.width() << " by " << image.height() << " image";
}

namespace {

using statepairs::kSearchMode;
using statepairs::kStandardMode;

// Stands in for the desktop's opener: records each address instead of launching anything.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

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

const ModeView kStandard = {kStandardMode,
                            "Standard State name abbreviations",
                            "Search for embedded abbreviations",
                            {{0, "Alabama=AL"}, {28, "New Hampshire=NH"}, {49, "Wyoming=WY"}}};
const ModeView kSearch = {kSearchMode,
                          "State abbreviations embedded in names",
                          "Show standard state abbreviations list",
                          {{0, "Alabama: AL, MA (2)"},
                           {4, "California: CA, OR, IA (3)"},
                           {6, "Connecticut: CO, NE, CT, UT (4)"},
                           {15, "Kansas:  (0)"},
                           {49, "Wyoming: WY, MI (2)"}}};

void ExpectMode(const TForm1& form, const ModeView& mode) {
  const Controls ui(form);
  EXPECT_EQ(form.Mode(), mode.tag);
  EXPECT_EQ(ui.DisplayLbl->text(), mode.heading);
  EXPECT_EQ(ui.SearchBtn->text(), mode.button);
  const QStringList lines = ui.Memo2->toPlainText().split('\n');
  ASSERT_EQ(lines.size(), 50);
  for (const auto& [index, line] : mode.lines) EXPECT_EQ(lines[index], line) << "line " << index;
}

void ExpectCaretAtStart(const QPlainTextEdit* memo) {
  EXPECT_EQ(memo->textCursor().position(), 0);
  EXPECT_FALSE(memo->textCursor().hasSelection());
}

TEST_F(Form1Test, FirstDisplayShowsTheStandardList) {
  EXPECT_EQ(form->windowTitle(), "Find State abbreviaitions embedded in state names  ");
  ExpectMode(*form, kStandard);
  ExpectCaretAtStart(ui->Memo2);
  EXPECT_EQ(QApplication::focusWidget(), ui->SearchBtn);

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

TEST_F(Form1Test, FontsResolveToInstalledFamilies) {
  struct Case {
    const QWidget* widget;
    QStringList families;
    bool bold, italic, underline;
  };
  const QStringList sans = {"Arial", "Liberation Sans"};
  const Case cases[] = {
      {ui->Memo1, sans, false, false, false},
      {ui->Memo2, sans, false, false, false},
      {ui->SearchBtn, sans, true, true, false},
      {ui->StaticText1, sans, true, false, true},
      {ui->DisplayLbl, {"Comic Sans MS", "Comic Neue"}, false, false, false},
  };
  for (const Case& c : cases) {
    const QFontInfo info(c.widget->font());
    SCOPED_TRACE(c.widget->objectName().toStdString());
    EXPECT_TRUE(c.families.contains(info.family())) << info.family().toStdString();
    EXPECT_EQ(info.bold(), c.bold);
    EXPECT_EQ(info.italic(), c.italic);
    EXPECT_EQ(info.underline(), c.underline);
  }
  EXPECT_EQ(form->font().pointSize(), 12);
  EXPECT_EQ(ui->StaticText1->font().pointSize(), 10);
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
  const QWidget* cycle[] = {ui->SearchBtn,   ui->Memo1,     ui->Memo2,
                            ui->StaticText1, ui->SearchBtn, ui->Memo1};
  ASSERT_EQ(QApplication::focusWidget(), cycle[0]);
  for (size_t k = 1; k < std::size(cycle); ++k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cycle[k]) << "after " << k << " tabs";
  }
  for (size_t k = std::size(cycle) - 1; k > 0; --k) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), cycle[k - 1]) << "back to " << k - 1;
  }
  EXPECT_EQ(ui->Memo1->toPlainText(), puzzle);
  EXPECT_EQ(ui->Memo2->toPlainText(), results);
}

class CreditLineTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("http", &catcher, "open");
  }
  void TearDown() override {
    for (const char* scheme : {"file", "https", "http"}) QDesktopServices::unsetUrlHandler(scheme);
  }

  // The home page each open must deliver.
  static void ExpectHomePage(const QUrl& url) {
    if (url.isLocalFile()) {
      EXPECT_TRUE(url.toLocalFile().endsWith("/" STATEPAIRS_PAGE_PATH))
          << url.toString().toStdString();
      EXPECT_TRUE(QFileInfo::exists(url.toLocalFile())) << url.toString().toStdString();
    } else {
      EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "http");
    }
  }

  UrlCatcher catcher;
};

TEST_F(CreditLineTest, ClicksAlongTheWholeLineOpenTheHomePageOnce) {
  QPushButton* line = ui->StaticText1;
  const int y = line->height() / 2;
  EXPECT_EQ(line->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(line->width(), form->width());
  EXPECT_EQ(line->geometry().bottom(), form->rect().bottom());
  for (const QPoint& at :
       {QPoint(0, y), QPoint(line->width() / 2, y), QPoint(line->width() - 1, y)}) {
    SCOPED_TRACE(at.x());
    catcher.opened.clear();
    const QString before = ui->Memo2->toPlainText();
    QTest::mouseClick(line, Qt::LeftButton, {}, at);
    ASSERT_EQ(catcher.opened.size(), 1);
    ExpectHomePage(catcher.opened.first());
    EXPECT_EQ(ui->Memo2->toPlainText(), before);
    EXPECT_EQ(form->Mode(), kStandardMode);
  }
}

TEST_F(CreditLineTest, KeysOnTheFocusedLineOpenTheHomePage) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
    catcher.opened.clear();
    ui->StaticText1->setFocus();
    QTest::keyClick(ui->StaticText1, key);
    ASSERT_EQ(catcher.opened.size(), 1) << "key " << key;
    ExpectHomePage(catcher.opened.first());
  }
}

TEST_F(CreditLineTest, NamesAuthorYearAndPage) {
  const QString text = ui->StaticText1->text();
  // The year and the authors the program's facts name.
  EXPECT_TRUE(
      text.startsWith(QString::fromUtf8("© %1 %2 · ").arg(about::kCopyrightYear, about::kVendor)))
      << text.toStdString();
  QTest::mouseClick(ui->StaticText1, Qt::LeftButton);
  ASSERT_EQ(catcher.opened.size(), 1);
  // A local page reads as a path written on this system.
  const QUrl page = catcher.opened.first();
  const QString address =
      page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile()) : page.toDisplayString();
  EXPECT_TRUE(text.endsWith(address)) << "the build tree's address fits the window";
#ifdef Q_OS_WIN
  if (page.isLocalFile()) {
    EXPECT_FALSE(text.contains(QLatin1Char('/'))) << text.toStdString();
  }
#endif
  EXPECT_EQ(ui->StaticText1->toolTip(), address);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ui->StaticText1)->text(QAccessible::Description),
            address);
}

// The line on its own, at the window's width, with addresses of any length and content.
TEST(CreditLineFitTest, TheAddressGivesWayInTheMiddleAndNeverWidensTheWindow) {
  const QString credit = CreditText();
  const QString deep = "/tmp/x/home/someone/projects/github.com/some-org/" +
                       QString("nested/").repeated(20) + "share/doc/statepairs/index.html";
  struct Case {
    const char* name;
    QString address;
    bool whole;
  };
  const Case cases[] = {
      {"short", "/usr/share/doc/statepairs/index.html", true},
      {"deep", deep, false},
      {"with shortcut marks", "/home/R&D/share/doc/statepairs/index.html", true},
      {"one long word", QString(400, QLatin1Char('x')), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* line = new CreditLine(credit, c.address);
    column->addWidget(line);
    window.resize(868, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(868, 100));
    EXPECT_LT(window.minimumSizeHint().width(), 868);
    // What shows is what is left after the mark doubling a button needs for a plain '&'.
    const QString shown = line->text().replace("&&", "&");
    EXPECT_LE(line->fontMetrics().horizontalAdvance(shown), line->width());
    EXPECT_TRUE(shown.startsWith(credit));
    if (c.whole) {
      EXPECT_EQ(shown, line->fullText());
    } else {
      EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
      EXPECT_TRUE(c.address.endsWith(shown.section(QChar(0x2026), -1)));
    }
    EXPECT_EQ(line->toolTip(), c.address);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(line);
    // Its name is what it shows, whole, however little of the address shows.
    EXPECT_EQ(face->text(QAccessible::Name), line->fullText());
    EXPECT_TRUE(line->fullText().endsWith(c.address));

    // Wide enough again, the whole text returns. The line is widened, not its window: Windows
    // keeps a top-level window within the screen, and these addresses are wider than one.
    column->removeWidget(line);
    line->resize(line->fontMetrics().horizontalAdvance(line->fullText()) + 100, line->height());
    EXPECT_TRUE(
        WaitFor([&] { return QString(line->text()).replace("&&", "&") == line->fullText(); },
                [&] { return line->text().toStdString(); }));
  }
}

// A page that is not there (a copied folder without it, a damaged install) is not handed to
// the browser, where nothing would come of it: the line says so, to the eye and to a screen
// reader, and opens the page again once it is back.
TEST(CreditLineOpenTest, AMissingPageIsSaidSoOnTheLine) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "open");
  const QTemporaryDir folder;
  const QString path = folder.filePath("index.html");
  const QString address = QDir::toNativeSeparators(path);
  CreditLine line(CreditText(), address);
  line.resize(868, 30);
  line.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&line));
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&line);
  struct Step {
    const char* name;
    bool present;
  };
  for (const Step& step : {Step{"missing", false}, Step{"back", true}, Step{"gone again", false}}) {
    SCOPED_TRACE(step.name);
    QFile page(path);
    if (step.present) {
      ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    } else {
      page.remove();
    }
    catcher.opened.clear();
    QToolTip::hideText();
    const bool opened = line.Open(QUrl::fromLocalFile(path));
    EXPECT_EQ(opened, step.present);
    if (step.present) {
      EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
      EXPECT_EQ(line.toolTip(), address);
      EXPECT_EQ(face->text(QAccessible::Description), address);
      continue;
    }
    EXPECT_TRUE(catcher.opened.isEmpty());
    EXPECT_EQ(line.toolTip(), "The home page is missing: " + address);
    EXPECT_EQ(face->text(QAccessible::Description), line.toolTip());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), line.toolTip());
  }
  QToolTip::hideText();
  QDesktopServices::unsetUrlHandler("file");
}

// Makes the file `name`, named as the system names files, with the folders it is in.
void MakeFile(const QByteArray& name) {
#ifdef Q_OS_WIN
  const QString path = QString::fromUtf8(name);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
#else
  const std::filesystem::path path(name.toStdString());
  std::filesystem::create_directories(path.parent_path());
  ASSERT_TRUE(std::ofstream(path).good());
#endif
}

// Installed under a folder of any name, the line shows the page's path as it is: bytes that
// are not UTF-8 as the system decodes them, and characters that would break, reorder or hide
// in the line as escapes; and a click opens that very page. Without a whole path to the
// program, no relative one stands in for the page.
TEST(CreditLinePathTest, ShowsTheInstallFolderAsItIsAndOpensItsPage) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "open");
  const QTemporaryDir root;
  const QByteArray base = root.path().toUtf8();
  struct Case {
    const char* name;
    QByteArray folder;
    QString shown;
  };
  const Case cases[] = {
#ifndef Q_OS_WIN
      {"not UTF-8", QByteArray("bad\xff\xfeutf8"), QString::fromUtf8("bad\uFFFD\uFFFDutf8")},
      {"a newline", QByteArray("new\nline"), QStringLiteral("new\\u000Aline")},
#endif
      {"a right-to-left override", QString::fromUtf8("rtl\u202Eevil.exe\u202C & 100%").toUtf8(),
       QStringLiteral("rtl\\u202Eevil.exe\\u202C & 100%")},
      {"a zero-width space and joiners kept", QString::fromUtf8("a\u200Bb\u200Cc\u200Dd").toUtf8(),
       QString::fromUtf8("a\\u200Bb\u200Cc\u200Dd")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray install = base + "/" + c.folder + "/";
    const QByteArray page = install + STATEPAIRS_PAGE_PATH;
    MakeFile(page);
    const QUrl url = InstalledPageUrl(install + STATEPAIRS_BINDIR + "/statepairs");
    EXPECT_EQ(FileName(url), page);
    const QString text = PageText(url);
    EXPECT_EQ(text, QDir::toNativeSeparators(QString::fromUtf8(base) + "/" + c.shown + "/" +
                                             STATEPAIRS_PAGE_PATH));
    CreditLine line(CreditText(), text);
    line.resize(868, 30);
    line.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&line));
    for (const QChar shown : line.text()) {
      EXPECT_TRUE(shown.category() != QChar::Other_Control && shown != QChar(0x202E))
          << "U+" << std::hex << static_cast<int>(shown.unicode()) << " on the line";
    }
    catcher.opened.clear();
    line.Open(url);
    EXPECT_EQ(catcher.opened, QList<QUrl>{url});
    EXPECT_EQ(line.toolTip(), text) << "said missing";
  }
  for (const QByteArray& program :
       {QByteArray(), QByteArray("statepairs"), QByteArray(STATEPAIRS_BINDIR "/statepairs")}) {
    EXPECT_TRUE(InstalledPageUrl(program).isEmpty()) << program.toStdString();
  }
  CreditLine line(CreditText(), PageText(QUrl()));
  EXPECT_EQ(line.fullText(), CreditText() + QString::fromUtf8(" · Home page: "));
  catcher.opened.clear();
  line.Open(QUrl());
  EXPECT_TRUE(catcher.opened.isEmpty());
  EXPECT_TRUE(line.toolTip().startsWith("The home page is missing"))
      << line.toolTip().toStdString();
  QToolTip::hideText();
  QDesktopServices::unsetUrlHandler("file");
}

// Through the control's press action; a control that offers none fails.
void PressAsAScreenReaderDoes(QWidget* control) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  ASSERT_NE(face, nullptr) << control->objectName().toStdString() << " is not accessible";
  QAccessibleActionInterface* actions = face->actionInterface();
  ASSERT_NE(actions, nullptr) << control->objectName().toStdString() << " has no actions";
  actions->doAction(QAccessibleActionInterface::pressAction());
}

TEST_F(CreditLineTest, ScreenReadersPressActionsDoWhatAClickDoes) {
  // After the button's brief pressed look.
  PressAsAScreenReaderDoes(ui->StaticText1);
  EXPECT_TRUE(WaitFor([this] { return catcher.opened.size() == 1; },
                      [this] { return std::to_string(catcher.opened.size()) + " pages opened"; }));
  PressAsAScreenReaderDoes(ui->SearchBtn);
  EXPECT_TRUE(WaitFor([this] { return form->Mode() == kSearchMode; },
                      [this] { return "mode " + std::to_string(form->Mode()); }));
  ExpectMode(*form, kSearch);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ui->DisplayLbl)->text(QAccessible::Name),
            "State abbreviations embedded in names");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(ui->Memo2)->text(QAccessible::Name),
            "State abbreviations embedded in names");
}

TEST_F(Form1Test, HeadingLabelsTheListInsideTheProgramsWindow) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ui->Memo2);
  QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(ui->DisplayLbl);
  const auto labels = list->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.first().first, heading);
}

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

// The credit line reads in its own order whatever direction the desktop lays out in: as the
// program was started (with -reverse and an Arabic locale in one run), and in right-to-left
// locales. Painted, it is the same line as in English from left to right.
TEST(CreditLineReadingOrderTest, KeepsItsOrderInEveryLayoutDirection) {
  const Qt::LayoutDirection started = QApplication::layoutDirection();
  if (qEnvironmentVariableIsSet("EXPECT_RIGHT_TO_LEFT")) {
    ASSERT_EQ(started, Qt::RightToLeft);
  }
  const auto painted_line = [](Qt::LayoutDirection direction, const QLocale& locale) {
    QLocale::setDefault(locale);
    QApplication::setLayoutDirection(direction);
    TForm1 form;
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return Controls(form).StaticText1->grab().toImage();
  };
  const QImage english = painted_line(Qt::LeftToRight, QLocale(QLocale::English));
  struct Case {
    const char* name;
    Qt::LayoutDirection direction;
    QLocale locale;
  };
  const Case cases[] = {
      {"as started", started, QLocale::system()},
      {"-reverse", Qt::RightToLeft, QLocale(QLocale::English)},
      {"Arabic", Qt::RightToLeft, QLocale(QLocale::Arabic, QLocale::Egypt)},
      {"Hebrew", Qt::RightToLeft, QLocale(QLocale::Hebrew, QLocale::Israel)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(painted_line(c.direction, c.locale), english) << c.name;
  }
  QLocale::setDefault(QLocale::system());
  QApplication::setLayoutDirection(started);
}

// Geometry in device pixels, the unit of the design at 120 pixels per inch.
QRect DevicePixels(const QWidget* widget) {
  const double ratio = widget->devicePixelRatioF();
  const QRect r = widget->geometry();
  return QRect(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
               qRound(r.height() * ratio));
}

void ExpectNear(const QRect& actual, const QRect& expected, const char* what) {
  EXPECT_NEAR(actual.x(), expected.x(), 1) << what;
  EXPECT_NEAR(actual.y(), expected.y(), 1) << what;
  EXPECT_NEAR(actual.width(), expected.width(), 1) << what;
  EXPECT_NEAR(actual.height(), expected.height(), 1) << what;
}

// The screen's resolution comes from the test's environment; EXPECTED_DEVICE_SCALE says how
// many device pixels one design pixel must become there.
TEST_F(Form1Test, LayoutScalesWithTheScreen) {
  const double scale = qEnvironmentVariable("EXPECTED_DEVICE_SCALE", "0.8").toDouble();
  const auto design = [scale](const layout::Rect& r) {
    return QRect(qRound(r.left * scale), qRound(r.top * scale), qRound(r.width * scale),
                 qRound(r.height * scale));
  };
  ExpectNear(DevicePixels(form.get()),
             QRect(DevicePixels(form.get()).topLeft(), design(layout::kClientArea).size()),
             "client area");
  ExpectNear(DevicePixels(ui->StaticText1), design(layout::kStaticText1), "StaticText1");
  ExpectNear(DevicePixels(ui->Panel1), design(layout::kPanel1), "Panel1");
  ExpectNear(DevicePixels(ui->SearchBtn), design(layout::kSearchBtn), "SearchBtn");
  ExpectNear(DevicePixels(ui->Memo1), design(layout::kMemo1), "Memo1");
  ExpectNear(DevicePixels(ui->Memo2), design(layout::kMemo2), "Memo2");
  EXPECT_NEAR(DevicePixels(ui->DisplayLbl).x(), design(layout::kDisplayLbl).x(), 1);
  EXPECT_NEAR(DevicePixels(ui->DisplayLbl).y(), design(layout::kDisplayLbl).y(), 1);
  // The window sits in the middle of its screen, with the whole frame the system draws (on
  // Windows the toolkit's frame geometry leaves out the resize borders), in device pixels.
  const double ratio = form->devicePixelRatioF();
  const QRectF screen(QPointF(form->screen()->availableGeometry().topLeft()) * ratio,
                      QSizeF(form->screen()->availableGeometry().size()) * ratio);
  const QRectF frame = SystemFrameRect(form->internalWinId())
                           .value_or(QRect(form->frameGeometry().topLeft() * ratio,
                                           form->frameGeometry().size() * ratio));
  EXPECT_NEAR(frame.center().x(), screen.center().x(), ratio + 0.5);
  EXPECT_NEAR(frame.center().y(), screen.center().y(), ratio + 0.5);
}

// Whatever the resolution says, the window is at least half its design and at most twice the
// screen, in device pixels; run with absurd resolutions as well as ordinary ones.
TEST_F(Form1Test, StaysUsableAtAnyResolution) {
  const QRect window = DevicePixels(form.get());
  const QSize screen = form->screen()->geometry().size() * form->devicePixelRatioF();
  EXPECT_GE(window.width(), layout::kClientArea.width / 2);
  EXPECT_GE(window.height(), layout::kClientArea.height / 2);
  EXPECT_LE(window.width(), 2 * screen.width() + 1);
  EXPECT_LE(window.height(), 2 * screen.height() + 1);
  // The text keeps in step with the layout: the button's text still fits the button.
  EXPECT_LE(ui->SearchBtn->fontMetrics().horizontalAdvance(ui->SearchBtn->text()),
            ui->SearchBtn->width());
}

// Shrunk by the user as far as it goes, the window keeps the size of its layout at the
// smallest scale, half the design in device pixels; laid out at that scale, no control then
// covers another or is cut off. Run with absurd resolutions as well as ordinary ones: at 1 dpi
// the layout is at that scale.
TEST_F(Form1Test, StaysUsableWhenShrunkAsFarAsItGoes) {
  form->resize(1, 1);
  QTest::qWait(0);
  const QRect window = DevicePixels(form.get());
  // Within a window pixel, which at an absurd resolution is many device pixels.
  const double pixel = std::max(1.0, form->devicePixelRatioF());
  EXPECT_NEAR(window.width(), layout::kClientArea.width / 2.0, pixel);
  EXPECT_NEAR(window.height(), layout::kClientArea.height / 2.0, pixel);
  if (DevicePixels(ui->Memo1).width() > layout::kMemo1.width / 2 + 1) {
    GTEST_SKIP() << "laid out above the smallest scale";
  }
  const QWidget* controls[] = {ui->SearchBtn, ui->Memo1, ui->Memo2, ui->DisplayLbl,
                               ui->StaticText1};
  const auto in_form = [this](const QWidget* widget) {
    return QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
  };
  for (size_t a = 0; a < std::size(controls); ++a) {
    const QRect area = in_form(controls[a]);
    EXPECT_TRUE(form->rect().contains(area)) << controls[a]->objectName().toStdString();
    for (size_t b = a + 1; b < std::size(controls); ++b) {
      EXPECT_FALSE(area.intersects(in_form(controls[b])))
          << controls[a]->objectName().toStdString() << " and "
          << controls[b]->objectName().toStdString();
    }
  }
}

// Run on two screens of different pixel ratios (linux/): moved to the other one, the window
// shrunk as far as it goes keeps the smallest layout's size there, half the design in device
// pixels, not the one worked out on the screen it was made on.
TEST_F(Form1Test, ShrinksNoFurtherOnAScreenOfAnotherRatio) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  ASSERT_EQ(screens.size(), 2) << "run on two screens of different pixel ratios";
  QScreen* other = screens[0] == form->screen() ? screens[1] : screens[0];
  ASSERT_NE(other->devicePixelRatio(), form->screen()->devicePixelRatio());
  form->setScreen(other);
  ASSERT_TRUE(WaitFor([&] { return form->screen() == other; },
                      [&] { return form->screen()->name().toStdString(); }));
  // Placed again there first.
  Settle();
  form->resize(1, 1);
  Settle();
  const QRect window = DevicePixels(form.get());
  const double pixel = std::max(1.0, other->devicePixelRatio());
  EXPECT_NEAR(window.width(), layout::kClientArea.width / 2.0, pixel);
  EXPECT_NEAR(window.height(), layout::kClientArea.height / 2.0, pixel);
}

// Resized by the user or the window manager to any size down to the smallest, the window lays
// its controls out for that size: none covers another or is cut off, the credit line runs
// along the bottom and the button's text fits the button. Run at the design's resolution as
// well, where the layout starts above the smallest scale and shrinking must re-fit it.
TEST_F(Form1Test, ControlsNeverCoverEachOtherAtAnySize) {
  const QSize started = form->size();
  const QSize least = form->minimumSize();
  const QSize sizes[] = {
      started * 0.9,
      {least.width(), started.height()},
      {started.width(), least.height()},
      {started.width() + 300, least.height() + 20},
      {least.width() + 1, least.height() + 1},
      least,
      started * 0.75,
      started,
  };
  const QWidget* controls[] = {ui->SearchBtn, ui->Memo1, ui->Memo2, ui->DisplayLbl,
                               ui->StaticText1};
  const auto in_form = [this](const QWidget* widget) {
    return QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
  };
  for (const QSize& size : sizes) {
    const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
    SCOPED_TRACE(name);
    form->resize(size);
    ASSERT_EQ(form->size(), size.expandedTo(least));
    EXPECT_TRUE(
        WaitFor([this] { return ui->StaticText1->geometry().bottom() == form->rect().bottom(); },
                [this] { return std::to_string(ui->StaticText1->geometry().bottom()); }));
    for (size_t a = 0; a < std::size(controls); ++a) {
      const QRect area = in_form(controls[a]);
      EXPECT_TRUE(form->rect().contains(area)) << controls[a]->objectName().toStdString();
      for (size_t b = a + 1; b < std::size(controls); ++b) {
        EXPECT_FALSE(area.intersects(in_form(controls[b])))
            << controls[a]->objectName().toStdString() << " and "
            << controls[b]->objectName().toStdString();
      }
    }
    EXPECT_EQ(ui->StaticText1->width(), form->width());
    EXPECT_LE(ui->SearchBtn->fontMetrics().horizontalAdvance(ui->SearchBtn->text()),
              ui->SearchBtn->width());
  }
}

// In the intended fonts the puzzle fits its box; in larger ones a scroll bar reaches the rest.
TEST_F(Form1Test, PuzzleScrollsOnlyWhenItDoesNotFit) {
  QPlainTextEdit* memo = ui->Memo1;
  EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
  QFont larger = memo->font();
  larger.setPointSizeF(larger.pointSizeF() * 1.5);
  memo->setFont(larger);
  EXPECT_TRUE(WaitFor([memo] { return memo->verticalScrollBar()->isVisible(); },
                      [memo] { return "no bar, " + std::to_string(memo->height()) + " high"; }));
  // Long lines wrap rather than scroll sideways.
  EXPECT_FALSE(memo->horizontalScrollBar()->isVisible());
  memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
  const auto bottom_line = [memo] {
    return memo->cursorForPosition(memo->viewport()->rect().bottomLeft() - QPoint(-1, 4))
        .block()
        .text();
  };
  EXPECT_TRUE(WaitFor([&] { return bottom_line().startsWith("and displaying"); },
                      [&] { return bottom_line().toStdString(); }));
}

// Run on the offscreen platform's default 800 pixel wide screen, narrower than the design:
// the window is made just narrow enough, its credit line and all, and centred. On a screen
// the window fits it would prove nothing, so it fails there.
TEST_F(Form1Test, StaysOnASmallScreen) {
  const QRect screen = form->screen()->availableGeometry();
  ASSERT_LT(screen.width(), 868) << "run on a screen narrower than the window at 96 dpi";
  EXPECT_TRUE(screen.contains(form->frameGeometry()))
      << form->frameGeometry().width() << "x" << form->frameGeometry().height();
  EXPECT_EQ(form->frameGeometry().width(), screen.width());
  EXPECT_TRUE(form->rect().contains(ui->StaticText1->geometry()));
  EXPECT_EQ(form->frameGeometry().center().y(), screen.center().y());
  // Shrunk with the window, the puzzle still reads as written: no line wrapped, no bar.
  const QTextDocument* puzzle = ui->Memo1->document();
  EXPECT_TRUE(WaitFor([puzzle] { return puzzle->lineCount() == puzzle->blockCount(); },
                      [puzzle] {
                        return std::to_string(puzzle->lineCount()) + " lines for " +
                               std::to_string(puzzle->blockCount()) + " written";
                      }));
  Settle();
  EXPECT_FALSE(ui->Memo1->verticalScrollBar()->isVisible());
}

// Fitted to a screen at 200%, every font is whole pixels of the toolkit, which the font
// engine on Windows rounds to (half up) before it scales by the device pixel ratio; and the
// puzzle reads as written. Run on such a screen; on one the window fits it proves nothing.
TEST_F(Form1Test, FittedTextIsWholePixelsOfTheToolkit) {
  ASSERT_GT(form->devicePixelRatioF(), 1) << "run on a screen with a device pixel ratio";
  ASSERT_LT(form->height(), layout::kClientArea.height * 0.8) << "run where the window is fitted";
  const double pixels_per_point = form->logicalDpiY() / 72.0;
  for (const QWidget* control : std::initializer_list<const QWidget*>{
           ui->Memo1, ui->Memo2, ui->SearchBtn, ui->StaticText1, ui->DisplayLbl}) {
    const double pixels = control->font().pointSizeF() * pixels_per_point;
    EXPECT_NEAR(pixels, std::round(pixels), 1e-6) << control->objectName().toStdString();
  }
  const QTextDocument* puzzle = ui->Memo1->document();
  EXPECT_TRUE(WaitFor([puzzle] { return puzzle->lineCount() == puzzle->blockCount(); },
                      [puzzle] {
                        return std::to_string(puzzle->lineCount()) + " lines for " +
                               std::to_string(puzzle->blockCount()) + " written";
                      }));
  Settle();
  EXPECT_FALSE(ui->Memo1->verticalScrollBar()->isVisible());
}

TEST_F(Form1Test, HeadingIsSizedToItsText) {
  const QSize standard = ui->DisplayLbl->size();
  EXPECT_EQ(standard, ui->DisplayLbl->sizeHint());
  QTest::mouseClick(ui->SearchBtn, Qt::LeftButton);
  EXPECT_EQ(ui->DisplayLbl->size(), ui->DisplayLbl->sizeHint());
  EXPECT_NE(ui->DisplayLbl->width(), standard.width());
}

TEST_F(Form1Test, ResizingGrowsPanelAndCreditLineOnly) {
  const QWidget* inside[] = {ui->SearchBtn, ui->Memo1, ui->Memo2, ui->DisplayLbl};
  QList<QRect> before;
  for (const QWidget* w : inside) before.append(w->geometry());
  const QSize old = form->size();
  const QSize bigger = old + QSize(300, 200);
  form->resize(bigger);
  ASSERT_EQ(form->size(), bigger);
  // The layout is done once the panel has grown.
  EXPECT_TRUE(WaitFor([this] { return ui->Panel1->width() == form->width(); },
                      [this] { return std::to_string(ui->Panel1->width()) + " wide panel"; }));
  EXPECT_EQ(ui->Panel1->size(), QSize(bigger.width(), bigger.height() - ui->StaticText1->height()));
  EXPECT_EQ(ui->StaticText1->width(), bigger.width());
  EXPECT_EQ(ui->StaticText1->geometry().bottom(), form->rect().bottom());
  for (size_t k = 0; k < std::size(inside); ++k) {
    EXPECT_EQ(inside[k]->geometry(), before[static_cast<qsizetype>(k)])
        << inside[k]->objectName().toStdString();
  }
}

}  // namespace

#include "form1_test.moc"
