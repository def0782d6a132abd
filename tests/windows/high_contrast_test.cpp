// The window with high contrast on, in the system colours of the Wine prefix it runs in:
// every text and background painted in the system's own colour, exactly. Wine does not report
// SPI_GETHIGHCONTRAST, so the test says that high contrast is on; the colours are the
// system's, as Wine gives them.
#include <gtest/gtest.h>
#include <windows.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>
#include <optional>

#include "colours.h"
#include "controls.h"
#include "form1.h"

namespace {

QColor System(int index) {
  const COLORREF c = GetSysColor(index);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

bool high_contrast_on = false;
std::optional<colours::HighContrast> Query() {
  if (!high_contrast_on) return std::nullopt;
  return colours::HighContrast{System(COLOR_HOTLIGHT)};
}

struct Measured {
  QRgb commonest;
  int text_pixels;  // pixels of exactly the expected text colour
};

Measured Measure(const QImage& image, QRgb text) {
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  }
  QRgb commonest = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) std::tie(commonest, most) = std::pair(it.key(), it.value());
  }
  return {commonest, counts.value(text | 0xff000000u)};
}

QString Name(QRgb rgb) { return QColor(rgb).name(); }

class HighContrastTest : public ::testing::TestWithParam<const char*> {
 protected:
  void Show(bool on) {
    high_contrast_on = on;
    QApplication::setStyle(QStyleFactory::create(GetParam()));
    form = std::make_unique<TForm1>();
    ui = std::make_unique<Controls>(*form);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  // A control's inside, in the window's device pixels.
  QImage Inside(const QImage& painted, const QWidget* widget, int inset) const {
    const double ratio = form->devicePixelRatioF();
    const QRect r = QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size())
                        .adjusted(inset, inset, -inset, -inset);
    return painted.copy(qRound(r.x() * ratio), qRound(r.y() * ratio), qRound(r.width() * ratio),
                        qRound(r.height() * ratio));
  }

  std::unique_ptr<TForm1> form;
  std::unique_ptr<Controls> ui;
};

TEST_P(HighContrastTest, EveryTextAndPageIsTheSystemsColourExactly) {
  Show(true);
  for (int mode = 0; mode < 2; ++mode) {
    const QImage painted = form->grab().toImage();
    if (const QByteArray folder = qgetenv("SCREENSHOT_DIR"); !folder.isEmpty() && mode == 0) {
      painted.save(QString::fromLocal8Bit(folder) + "/high-contrast-" + GetParam() + ".png");
    }
    struct Case {
      const char* name;
      const QWidget* widget;
      int inset;
      QColor page;
      QColor text;
      // The windowsvista style paints buttons with the visual style's own images (Windows
      // paints them in ButtonFace when high contrast is on, Wine in its light theme), the
      // Fusion style with a gradient of its own: only the windows style paints ButtonFace.
      bool face = false;
    };
    const bool faces = QApplication::style()->name().toLower() == "windows";
    const Case cases[] = {
        {"puzzle", ui->Memo1->viewport(), 0, System(COLOR_WINDOW), System(COLOR_WINDOWTEXT)},
        {"results", ui->Memo2->viewport(), 0, System(COLOR_WINDOW), System(COLOR_WINDOWTEXT)},
        {"heading", ui->DisplayLbl, 0, System(COLOR_BTNFACE), System(COLOR_BTNTEXT)},
        {"button", ui->SearchBtn, 4, System(COLOR_BTNFACE), System(COLOR_BTNTEXT), true},
        {"credit line", ui->StaticText1, 2, System(COLOR_BTNFACE), System(COLOR_HOTLIGHT)},
    };
    for (const Case& c : cases) {
      const Measured m = Measure(Inside(painted, c.widget, c.inset), c.text.rgb());
      std::printf("%-13s mode %d  %-12s page %s (system %s), %d pixels of %s\n", GetParam(),
                  form->Tag, c.name, qPrintable(Name(m.commonest)), qPrintable(c.page.name()),
                  m.text_pixels, qPrintable(c.text.name()));
      if (!c.face || faces) {
        EXPECT_EQ(Name(m.commonest), c.page.name()) << c.name << ", mode " << form->Tag;
      }
      // The strokes of the letters, painted fully, are the text colour itself.
      if (!c.face || faces) {
        EXPECT_GE(m.text_pixels, 20) << c.name << ", mode " << form->Tag;
      }
    }
    QTest::mouseClick(ui->SearchBtn, Qt::LeftButton);
  }
}

// Without high contrast the designed colours stay: the credit line is not the link colour.
TEST_P(HighContrastTest, OffKeepsTheDesignedColours) {
  Show(false);
  const QImage painted = form->grab().toImage();
  const Measured m = Measure(Inside(painted, ui->StaticText1, 2), System(COLOR_HOTLIGHT).rgb());
  EXPECT_EQ(m.text_pixels, 0) << "the credit line is in "
                              << qPrintable(System(COLOR_HOTLIGHT).name());
}

const auto kStyleName = [](const auto& style) { return std::string(style.param); };
INSTANTIATE_TEST_SUITE_P(Styles, HighContrastTest,
                         ::testing::Values("windows", "windowsvista", "fusion"), kStyleName);

// Every window the suite makes asks the test, not Windows, whether high contrast is on.
class HighContrastQuery : public ::testing::Environment {
  void SetUp() override { colours::SetHighContrastQuery(Query); }
};
[[maybe_unused]] const auto* const high_contrast_query =
    ::testing::AddGlobalTestEnvironment(new HighContrastQuery);

}  // namespace
