#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QTextObjectInterface>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>

#include "layout.h"
#include "wait.h"
#include "window_frame.h"

#include "form1_fixture.h"

namespace {

// Fonts, fit and layout: the window at every resolution, screen and size.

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

// Within the window, no control covers another or is cut off.
void ExpectNoControlCoversAnother(const QWidget& form, const Controls& ui) {
  const QWidget* controls[] = {ui.SearchBtn, ui.Memo1, ui.Memo2, ui.DisplayLbl, ui.StaticText1};
  const auto in_form = [&form](const QWidget* widget) {
    return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
  };
  for (size_t a = 0; a < std::size(controls); ++a) {
    const QRect area = in_form(controls[a]);
    EXPECT_TRUE(form.rect().contains(area)) << controls[a]->objectName().toStdString();
    for (size_t b = a + 1; b < std::size(controls); ++b) {
      EXPECT_FALSE(area.intersects(in_form(controls[b])))
          << controls[a]->objectName().toStdString() << " and "
          << controls[b]->objectName().toStdString();
    }
  }
}

// The puzzle reads as written: no line wrapped, no scroll bar.
void ExpectPuzzleAsWritten(const QPlainTextEdit* memo) {
  const QTextDocument* puzzle = memo->document();
  EXPECT_TRUE(WaitFor([puzzle] { return puzzle->lineCount() == puzzle->blockCount(); },
                      [puzzle] {
                        return std::to_string(puzzle->lineCount()) + " lines for " +
                               std::to_string(puzzle->blockCount()) + " written";
                      }));
  Settle();
  EXPECT_FALSE(memo->verticalScrollBar()->isVisible());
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
  ExpectNoControlCoversAnother(*form, *ui);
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
  for (const QSize& size : sizes) {
    const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
    SCOPED_TRACE(name);
    form->resize(size);
    ASSERT_EQ(form->size(), size.expandedTo(least));
    EXPECT_TRUE(
        WaitFor([this] { return ui->StaticText1->geometry().bottom() == form->rect().bottom(); },
                [this] { return std::to_string(ui->StaticText1->geometry().bottom()); }));
    ExpectNoControlCoversAnother(*form, *ui);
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
  // Shrunk with the window, the puzzle still reads as written.
  ExpectPuzzleAsWritten(ui->Memo1);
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
  ExpectPuzzleAsWritten(ui->Memo1);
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

// Counts the layouts of the paragraph that ends with it: the text layout asks an inline object
// its size each time it lays out the line the object is on, and drawing or measuring that line
// asks again, so the line is kept out of sight.
class LayoutCounter : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override {
    ++asked;
    return {1, 1};
  }
  void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}

  int asked = 0;
};

// A long paste on one line, in either box, is laid out once when the window changes its scale,
// not once for each of the font, the text margin and the box's size, each of which a box lays
// a paragraph out again for.
TEST_F(Form1Test, ARescaleLaysALongPasteOutOnce) {
  const QSize started = form->size();
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
    SCOPED_TRACE(box->objectName().toStdString());
    form->resize(started);
    // Hundreds of lines: the last, with the object, far below what the box shows.
    box->setPlainText(QStringLiteral("State names hold letter pairs ").repeated(1000));
    QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
    LayoutCounter counter;
    const int counted = QTextFormat::UserObject + 1;
    layout->registerHandler(counted, &counter);
    QTextCharFormat object;
    object.setObjectType(counted);
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QString(QChar::ObjectReplacementCharacter), object);
    box->repaint();
    ASSERT_GT(counter.asked, 0) << "the text was not laid out";

    const double points = box->font().pointSizeF();
    counter.asked = 0;
    form->resize(started * 0.8);
    Settle();
    box->repaint();
    ASSERT_NE(box->font().pointSizeF(), points) << "the window kept its scale";
    const int rescaled = counter.asked;
    // Laid out once more at the new scale, for what one layout asks.
    counter.asked = 0;
    QTextBlock paragraph = box->document()->firstBlock();
    paragraph.clearLayout();
    layout->blockBoundingRect(paragraph);
    EXPECT_EQ(rescaled, counter.asked);
  }
}

// A rescale changes how the boxes' text is laid out, not the text: neither box says that its
// text changed.
TEST_F(Form1Test, ARescaleLeavesTheTextAsItWas) {
  int changes = 0;
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [&changes] { ++changes; });
  }
  const double points = ui->Memo1->font().pointSizeF();
  form->resize(form->size() * 0.8);
  Settle();
  ASSERT_NE(ui->Memo1->font().pointSizeF(), points) << "the window kept its scale";
  EXPECT_EQ(changes, 0);
}

// A long paste in either box wraps at every scale the window takes: no bar to scroll sideways.
TEST_F(Form1Test, LongPastesWrapAtEveryScale) {
  const QString paste = QStringLiteral("State names hold letter pairs ").repeated(200);
  for (QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) box->setPlainText(paste);
  const QSize started = form->size();
  for (const double by : {0.95, 0.9, 0.85, 0.8, 0.75, 0.7, 0.65, 0.6, 0.55, 0.5, 0.7, 0.9, 1.0}) {
    SCOPED_TRACE("at " + std::to_string(by) + " of the size it started at");
    form->resize(started * by);
    Settle();
    for (const QPlainTextEdit* box : {ui->Memo1, ui->Memo2}) {
      EXPECT_FALSE(box->horizontalScrollBar()->isVisible()) << box->objectName().toStdString();
    }
  }
}

}  // namespace

#include "form1_layout_test.moc"
