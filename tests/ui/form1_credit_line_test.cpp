#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <string>

#include "about.h"
#include "home_page.h"
#include "local_file.h"
#include "wait.h"

#include "form1_fixture.h"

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

}  // namespace

#include "form1_credit_line_test.moc"
