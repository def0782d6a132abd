// The window as Windows paints it, in each style Windows offers, at the resolution and in the
// system colours of the Wine prefix the test runs in: measured on the painted pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "contrast.h"
#include "controls.h"
#include "form1.h"
#include "legibility.h"

namespace {

QRgb MostCommon(const QImage& image) {
  std::vector<std::pair<QRgb, int>> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = image.pixel(x, y) | 0xff000000u;
      auto it = std::find_if(counts.begin(), counts.end(),
                             [rgb](const auto& entry) { return entry.first == rgb; });
      if (it == counts.end()) {
        counts.emplace_back(rgb, 1);
      } else {
        ++it->second;
      }
    }
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// Ink: what stands out from the background as a letter's stroke does.
bool Ink(QRgb pixel, QRgb background) {
  return contrast::Ratio(QColor(pixel), QColor(background)) >= 2.0;
}

// A control's painting in device pixels, as the screen shows it.
QImage Painted(QWidget* widget) { return widget->grab().toImage(); }

// A control's place inside its parent's painting, in device pixels.
QRect DeviceRect(const QWidget* widget) {
  const double ratio = widget->devicePixelRatioF();
  const QRect r = widget->geometry();
  return QRect(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
               QPoint(qRound((r.right() + 1) * ratio) - 1, qRound((r.bottom() + 1) * ratio) - 1));
}

class LookTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    QApplication::setStyle(QStyleFactory::create(GetParam()));
    ASSERT_EQ(QApplication::style()->name().toLower(), QString(GetParam()).toLower());
    form = std::make_unique<TForm1>();
    ui = std::make_unique<Controls>(*form);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }

  std::unique_ptr<TForm1> form;
  std::unique_ptr<Controls> ui;
};

TEST_P(LookTest, WindowStaysOnTheScreen) {
  const QRect screen = form->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(form->frameGeometry()))
      << "frame " << form->frameGeometry().width() << "x" << form->frameGeometry().height()
      << " at " << form->frameGeometry().x() << "," << form->frameGeometry().y() << ", screen "
      << screen.width() << "x" << screen.height();
}

// The credit line's letters, descenders and underline all inside the line: below the lowest
// ink there is background, and one row of ink runs under the whole text.
TEST_P(LookTest, CreditLineIsNotClipped) {
  const QImage line = Painted(ui->StaticText1);
  const QRgb background = MostCommon(line);
  int top = -1;
  int bottom = -1;
  int left = line.width();
  int right = -1;
  for (int y = 0; y < line.height(); ++y) {
    for (int x = 0; x < line.width(); ++x) {
      if (!Ink(line.pixel(x, y), background)) continue;
      if (top < 0) top = y;
      bottom = y;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_GE(top, 0) << "no text on the credit line";
  EXPECT_GT(top, 0) << "the text touches the top edge";
  EXPECT_LT(bottom, line.height() - 1) << "the text runs into the bottom edge: it is cut";
  bool underline = false;
  for (int y = top; y <= bottom && !underline; ++y) {
    int run = 0;
    for (int x = left; x <= right; ++x) run += Ink(line.pixel(x, y), background) ? 1 : 0;
    underline = run >= (right - left + 1) * 9 / 10;
  }
  EXPECT_TRUE(underline) << "no underline under the text (" << line.height() << " rows, ink " << top
                         << " to " << bottom << ")";
}

// The puzzle box's frame on all four sides: one of its two outermost device lines along each
// side, its ends left aside, is drawn in colours that are neither the page's inside nor the
// panel's outside. A line lost to rounding shows one of those instead. In Windows's own styles:
// Fusion draws this frame as one faint line of the window's colour, which it loses at 120 and
// 144 dpi and in high contrast on any.
class FrameTest : public LookTest {};

TEST_P(FrameTest, PuzzleFrameIsWhole) {
  const QImage panel = Painted(ui->Panel1);
  const QRect box = DeviceRect(ui->Memo1);
  // Kept for a look when asked for.
  if (qEnvironmentVariableIsSet("LOOK_SHOTS")) {
    panel.copy(box.adjusted(-4, -4, 4, 4))
        .save(qEnvironmentVariable("LOOK_SHOTS") + "/frame-" + GetParam() + ".png");
  }
  const QRgb page = ui->Memo1->viewport()->palette().color(QPalette::Base).rgb() | 0xff000000u;
  const QRgb outside = MostCommon(panel);
  struct Side {
    const char* name;
    QPoint outer, inward, along;
    int length;
  };
  const Side sides[] = {
      {"left", box.topLeft(), {1, 0}, {0, 1}, box.height()},
      {"top", box.topLeft(), {0, 1}, {1, 0}, box.width()},
      {"right", box.topRight(), {-1, 0}, {0, 1}, box.height()},
      {"bottom", box.bottomLeft(), {0, -1}, {1, 0}, box.width()},
  };
  for (const Side& side : sides) {
    bool drawn = false;
    for (int depth = 0; depth < 2 && !drawn; ++depth) {
      drawn = true;
      for (int k = side.length / 10; k < side.length - side.length / 10 && drawn; ++k) {
        const QRgb pixel =
            panel.pixel(side.outer + side.inward * depth + side.along * k) | 0xff000000u;
        drawn = pixel != page && pixel != outside;
      }
    }
    EXPECT_TRUE(drawn) << side.name << " side of the puzzle box at " << box.x() << "," << box.y()
                       << " " << box.width() << "x" << box.height();
  }
}

// Each text of the window, with its border left out, against what is painted behind it.
TEST_P(LookTest, EveryTextReadsInTheSystemColours) {
  const auto area = [this](const QWidget* widget, int inset) {
    const double ratio = form->devicePixelRatioF();
    const QRect r(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
    const QRect logical = r.adjusted(inset, inset, -inset, -inset);
    return QRect(qRound(logical.x() * ratio), qRound(logical.y() * ratio),
                 qRound(logical.width() * ratio), qRound(logical.height() * ratio));
  };
  for (int mode = 0; mode < 2; ++mode) {
    const QImage painted = Painted(form.get());
    const std::pair<const char*, QRect> texts[] = {
        {"puzzle", area(ui->Memo1->viewport(), 0)},
        {"button", area(ui->SearchBtn, inset::kFrame)},
        {"credit line", area(ui->StaticText1, inset::kCreditLine)},
        {"heading", area(ui->DisplayLbl, 0)},
        {"results", area(ui->Memo2->viewport(), 0)},
    };
    for (const auto& [name, where] : texts) {
      const double ratio = Legibility(painted.copy(where));
      std::printf("%-13s mode %d  %-12s %5.2f:1\n", GetParam(), form->Mode(), name, ratio);
      EXPECT_GE(ratio, contrast::kMinimum) << name << ", mode " << form->Mode();
    }
    QTest::mouseClick(ui->SearchBtn, Qt::LeftButton);
  }
}

const auto kStyleName = [](const auto& style) { return std::string(style.param); };
INSTANTIATE_TEST_SUITE_P(Styles, LookTest, ::testing::Values("windows", "windowsvista", "fusion"),
                         kStyleName);
INSTANTIATE_TEST_SUITE_P(Styles, FrameTest, ::testing::Values("windows", "windowsvista"),
                         kStyleName);

}  // namespace
