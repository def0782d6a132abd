#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contrast.h"
#include "controls.h"
#include "desktop_scheme.h"
#include "form1.h"
#include "legibility.h"
#include "wait.h"

namespace {

// ---- The measure and the rule, on known colours.

TEST(ContrastTest, ReadableKeepsWhatReadsAndMovesOnlyTheLightnessOfWhatDoesNot) {
  struct Case {
    const char* name;
    QColor designed;
    QList<QColor> backgrounds;
    bool kept;
  };
  const Case cases[] = {
      {"maroon on light grey", QColor(128, 0, 0), {QColor(239, 239, 239)}, true},
      {"maroon on dark grey", QColor(128, 0, 0), {QColor(53, 53, 53)}, false},
      {"blue on black", QColor(0, 0, 255), {Qt::black}, false},
      {"blue on white and on mid grey",
       QColor(0, 0, 255),
       {Qt::white, QColor(150, 150, 150)},
       false},
      {"black on black", Qt::black, {Qt::black}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QColor readable = contrast::Readable(c.designed, c.backgrounds);
    for (const QColor& background : c.backgrounds) {
      EXPECT_GE(contrast::Ratio(readable, background), contrast::kMinimum);
    }
    if (c.kept) {
      EXPECT_EQ(readable, c.designed);
      continue;
    }
    EXPECT_NE(readable, c.designed);
    if (c.designed.hslSaturation() > 0) {
      EXPECT_EQ(readable.hslHue(), c.designed.hslHue());
      EXPECT_NEAR(readable.hslSaturation(), c.designed.hslSaturation(), 2);
    }
    // The nearest: one step less would not read.
    const int step = readable.lightness() > c.designed.lightness() ? -1 : 1;
    const QColor nearer = QColor::fromHsl(c.designed.hslHue(), c.designed.hslSaturation(),
                                          readable.lightness() + step);
    double worst = 21.0;
    for (const QColor& background : c.backgrounds) {
      worst = std::min(worst, contrast::Ratio(nearer, background));
    }
    EXPECT_LT(worst, contrast::kMinimum);
  }
}

TEST(ContrastTest, DarkIsAWindowDarkerThanItsText) {
  QPalette light(Qt::black, Qt::white);
  light.setColor(QPalette::Window, Qt::white);
  light.setColor(QPalette::WindowText, Qt::black);
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
  EXPECT_FALSE(contrast::IsDark(light));
  EXPECT_TRUE(contrast::IsDark(dark));
}

// ---- The window, measured on what it paints.

QPalette Scheme(QColor window, QColor text, QColor base, QColor button, QColor link) {
  QPalette palette = QApplication::style()->standardPalette();
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, button);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Link, link);
  palette.setColor(QPalette::BrightText, text);
  return palette;
}

struct NamedScheme {
  const char* name;
  QPalette palette;
};

// A scheme whose three text roles differ: the window's, the text boxes' and the buttons'.
struct Roles {
  QColor window, window_text, base, text, button, button_text;
};

QPalette Scheme(const Roles& roles) {
  QPalette palette =
      Scheme(roles.window, roles.window_text, roles.base, roles.button, QColor(42, 130, 218));
  palette.setColor(QPalette::Text, roles.text);
  palette.setColor(QPalette::ButtonText, roles.button_text);
  return palette;
}

// Light grey with black window text, navy text in the boxes and green button text: each
// reads, and each text must be painted in its own.
const Roles kThreeInks = {QColor(239, 239, 239), Qt::black,        Qt::white, QColor(0, 0, 128),
                          QColor(239, 239, 239), QColor(0, 110, 0)};

std::vector<NamedScheme> Schemes() {
  return {
      {"default light", QApplication::style()->standardPalette()},
      {"dark", Scheme(QColor(53, 53, 53), QColor(238, 238, 238), QColor(35, 35, 35),
                      QColor(60, 60, 60), QColor(42, 130, 218))},
      {"black high contrast",
       Scheme(Qt::black, Qt::white, Qt::black, Qt::black, QColor(255, 255, 0))},
      {"three inks", Scheme(kThreeInks)},
      // Mid grey whose window text hardly differs from it, while its button text reads.
      {"mid grey, faint window text",
       Scheme({QColor(128, 128, 128), QColor(100, 100, 100), Qt::white, Qt::black,
               QColor(128, 128, 128), Qt::white})},
      // Text boxes whose text is too pale for their page.
      {"pale box text", Scheme({QColor(240, 240, 240), Qt::black, QColor(250, 250, 250),
                                QColor(200, 200, 200), QColor(240, 240, 240), QColor(40, 40, 40)})},
      // A dark scheme whose button text is nearly its buttons' colour.
      {"dark, faint button text",
       Scheme({QColor(40, 40, 40), QColor(230, 230, 230), QColor(20, 20, 20), QColor(200, 200, 255),
               QColor(50, 50, 50), QColor(70, 70, 70)})},
  };
}

// Each text of the window, as an area of the window's own painting, borders left out.
std::vector<std::pair<const char*, QRect>> TextAreas(const TForm1& form) {
  const Controls ui(form);
  const auto in_form = [&form](const QWidget* widget, int inset) {
    const QRect area(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    return area.adjusted(inset, inset, -inset, -inset);
  };
  return {{"puzzle", in_form(ui.Memo1->viewport(), 0)},
          {"button", in_form(ui.SearchBtn, inset::kFrame)},
          {"credit line", in_form(ui.StaticText1, inset::kCreditLine)},
          {"heading", in_form(ui.DisplayLbl, 0)},
          {"results", in_form(ui.Memo2->viewport(), 0)}};
}

// Reports each figure when `report` is set, for the record of what each scheme gives.
void ExpectEveryTextReadable(TForm1& form, const std::string& where, bool report = false,
                             double minimum = contrast::kMinimum) {
  for (int mode = 0; mode < 2; ++mode) {
    const QImage painted = form.grab().toImage();
    for (const auto& [name, area] : TextAreas(form)) {
      const double ratio = Legibility(painted.copy(area));
      EXPECT_GE(ratio, minimum) << where << ", " << name << ", mode " << form.Mode();
      if (report)
        std::printf("%-20s mode %d  %-12s %5.2f:1\n", where.c_str(), form.Mode(), name, ratio);
    }
    QTest::mouseClick(Controls(form).SearchBtn, Qt::LeftButton);
  }
}

class ColourSchemeTest : public ::testing::Test {
 protected:
  void TearDown() override { QApplication::setPalette(original); }

  static std::unique_ptr<TForm1> Shown() {
    auto form = std::make_unique<TForm1>();
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
  }

  const QPalette original = QApplication::palette();
};

TEST_F(ColourSchemeTest, EveryTextReadsOnEveryScheme) {
  for (const NamedScheme& scheme : Schemes()) {
    QApplication::setPalette(scheme.palette);
    auto form = Shown();
    ExpectEveryTextReadable(*form, scheme.name, true);
  }
}

// ---- The focus, measured on what the window paints with it and without it.

// How well the focus on `part` shows: each pixel in and around it that focus changes, against
// the colour it had without focus, the background the mark is drawn over. The figure is the
// contrast that as many changed pixels reach as half the part's outline has, so that a dotted
// ring around it counts and a caret or a tinted corner alone does not.
double FocusContrast(const QImage& focused, const QImage& unfocused, const QRect& part) {
  const QRect around = part.adjusted(-2, -2, 2, 2).intersected(focused.rect());
  std::vector<double> changes;
  for (int y = around.top(); y <= around.bottom(); ++y) {
    for (int x = around.left(); x <= around.right(); ++x) {
      const QColor with = focused.pixelColor(x, y);
      const QColor without = unfocused.pixelColor(x, y);
      if (with != without) changes.push_back(contrast::Ratio(with, without));
    }
  }
  const size_t needed = static_cast<size_t>(part.width() + part.height());
  if (changes.size() < needed) return 1.0;
  std::nth_element(changes.begin(), changes.begin() + static_cast<std::ptrdiff_t>(needed - 1),
                   changes.end(), std::greater<double>());
  return changes[needed - 1];
}

// What focus needs to show against its background (WCAG 2.1, non-text contrast).
constexpr double kFocusMinimum = 3.0;

// Every part that takes focus, reached with Tab as a person reaches it, shows it.
void ExpectFocusShows(TForm1& form, const std::string& where, bool report = false) {
  const Controls ui(form);
  const std::pair<const char*, QWidget*> parts[] = {{"button", ui.SearchBtn},
                                                    {"puzzle", ui.Memo1},
                                                    {"results", ui.Memo2},
                                                    {"credit line", ui.StaticText1}};
  // In the window's tab order, from the button; each part is compared with itself while the
  // part before it has the focus, and the button with itself after the credit line.
  ui.SearchBtn->setFocus();
  std::vector<QImage> shots;
  for (size_t k = 0; k <= std::size(parts); ++k) {
    if (k > 0) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), parts[k % std::size(parts)].second) << where;
    shots.push_back(form.grab().toImage());
  }
  for (size_t k = 0; k < std::size(parts); ++k) {
    const auto& [name, widget] = parts[k];
    const QImage& with = shots[k == 0 ? std::size(parts) : k];
    const QImage& without = shots[k == 0 ? std::size(parts) - 1 : k - 1];
    const QRect area(widget->mapTo(&form, QPoint(0, 0)), widget->size());
    const double ratio = FocusContrast(with, without, area);
    EXPECT_GE(ratio, kFocusMinimum) << where << ", focus on the " << name;
    if (report) std::printf("%-28s focus on %-12s %5.2f:1\n", where.c_str(), name, ratio);
  }
}

TEST_F(ColourSchemeTest, FocusShowsOnEveryPartInEveryScheme) {
  // A caret that does not blink is painted the same in every grab.
  QApplication::setCursorFlashTime(0);
  for (const NamedScheme& scheme : Schemes()) {
    QApplication::setPalette(scheme.palette);
    auto form = Shown();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ExpectFocusShows(*form, scheme.name, true);
  }
}

// The colours as designed, which a scheme they read on leaves as they are.
void ExpectDesignedColours(const TForm1& form, const std::string& where) {
  const Controls ui(form);
  struct Case {
    const QWidget* widget;
    QPalette::ColorRole role;
    QColor designed;
  };
  const Case cases[] = {
      {ui.Memo1, QPalette::Base, QColor(255, 255, 234)},
      {ui.Memo1->viewport(), QPalette::Base, QColor(255, 255, 234)},
      {ui.Memo1, QPalette::Text, QColor(0, 0, 0)},
      {ui.SearchBtn, QPalette::ButtonText, QColor(128, 0, 0)},
      {ui.StaticText1, QPalette::ButtonText, QColor(0, 0, 255)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.widget->palette().color(c.role), c.designed)
        << where << ", " << c.widget->objectName().toStdString() << " role " << c.role;
  }
}

TEST_F(ColourSchemeTest, TheDefaultSchemeKeepsTheDesignedColours) {
  QApplication::setPalette(QApplication::style()->standardPalette());
  auto form = Shown();
  ExpectDesignedColours(*form, "default scheme");
}

// The ink of an area of dark text on a light scheme: its darkest pixel. (A button's face is a
// gradient, so its most common colour may be the text's own.)
QColor Ink(const QImage& area) {
  QColor ink = Qt::white;
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) {
      const QColor pixel = area.pixelColor(x, y);
      if (contrast::Luminance(pixel) < contrast::Luminance(ink)) ink = pixel;
    }
  }
  return ink;
}

double Distance(const QColor& a, const QColor& b) {
  return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// On a scheme whose window text, box text and button text all read but differ, each text is
// painted in the colour of its own role, or in its designed colour: the heading in the
// window's text colour, as designed, not in the buttons'.
TEST_F(ColourSchemeTest, EachTextIsPaintedInItsOwnRole) {
  QApplication::setPalette(Scheme(kThreeInks));
  auto form = Shown();
  const QImage painted = form->grab().toImage();
  const std::vector<std::pair<const char*, QRect>> areas = TextAreas(*form);
  const auto area = [&areas](const std::string& name) {
    return std::find_if(areas.begin(), areas.end(), [&](const auto& a) { return a.first == name; })
        ->second;
  };
  struct Case {
    const char* text;
    QColor expected;
  };
  const Case cases[] = {
      {"heading", kThreeInks.window_text}, {"puzzle", kThreeInks.text},
      {"results", kThreeInks.text},        {"button", QColor(128, 0, 0)},
      {"credit line", QColor(0, 0, 255)},
  };
  const QColor inks[] = {kThreeInks.window_text, kThreeInks.text, kThreeInks.button_text,
                         QColor(128, 0, 0), QColor(0, 0, 255)};
  for (const Case& c : cases) {
    const QColor ink = Ink(painted.copy(area(c.text)));
    const QColor nearest = *std::min_element(
        std::begin(inks), std::end(inks),
        [&ink](const QColor& a, const QColor& b) { return Distance(ink, a) < Distance(ink, b); });
    EXPECT_EQ(nearest, c.expected) << c.text << " painted in " << ink.name().toStdString();
  }
}

// Counts the buttons' faces the window paints off screen to measure them, which it does each
// time it chooses its colours.
class FaceSampling : public QProxyStyle {
 public:
  FaceSampling() : QProxyStyle(QStyleFactory::create("Fusion")) {}
  int sampled = 0;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_PushButtonBevel && painter->device()->devType() == QInternal::Image)
      ++const_cast<FaceSampling*>(this)->sampled;
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// Counts the palette changes the controls go through.
class PaletteChanges : public QObject {
 public:
  int seen = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange) ++seen;
    return false;
  }
};

// The ways a new scheme reaches a running program: through the application's palette, or
// from a platform theme that hands every widget the palette itself, in whatever order.
enum class Delivery { kApplication, kEachWidget, kEachWidgetReversed };

void Deliver(const QPalette& palette, Delivery delivery) {
  QApplication::setPalette(palette);
  if (delivery == Delivery::kApplication) return;
  QWidgetList widgets = QApplication::allWidgets();
  if (delivery == Delivery::kEachWidgetReversed) std::reverse(widgets.begin(), widgets.end());
  for (QWidget* widget : widgets) widget->setPalette(palette);
}

TEST_F(ColourSchemeTest, FollowsTheSchemeWhileRunning) {
  const std::vector<NamedScheme> schemes = Schemes();
  const NamedScheme& light = schemes[0];
  const NamedScheme& dark = schemes[1];
  for (const Delivery delivery :
       {Delivery::kApplication, Delivery::kEachWidget, Delivery::kEachWidgetReversed}) {
    const std::string how = "delivery " + std::to_string(static_cast<int>(delivery)) + ", ";
    QApplication::setPalette(light.palette);
    auto form = Shown();
    PaletteChanges changes;
    for (QWidget* control : form->findChildren<QWidget*>()) control->installEventFilter(&changes);

    for (const NamedScheme* scheme : {&dark, &light, &dark, &light}) {
      Deliver(scheme->palette, delivery);
      Settle();
      ExpectEveryTextReadable(*form, how + "switched to " + scheme->name);
      // Once settled, nothing more arrives: the recolouring does not feed itself.
      const int settled = changes.seen;
      QTest::qWait(50);
      EXPECT_EQ(changes.seen, settled) << how << scheme->name;
    }
    ExpectDesignedColours(*form, how + "back to the light scheme");
  }
}

// What the desktop portal says, where the toolkit reports no scheme: each look in turn while
// the window runs, every text readable in it, at 7:1 in high contrast with every page in the
// scheme's own colour; and the designed colours again when the desktop goes back.
TEST_F(ColourSchemeTest, FollowsTheDesktopsLookWhereTheToolkitReportsNone) {
  // In the style of the desktops that have a portal: Windows' visual style paints button
  // faces of its own, on which high contrast promises only 4.5:1.
  const QString style = QApplication::style()->name();
  QApplication::setStyle("Fusion");
  QApplication::setPalette(Schemes()[0].palette);
  static desktop_scheme::Follower* follower = nullptr;
  desktop_scheme::Follower desktop;
  follower = &desktop;
  colours::SetHighContrastQuery([] { return follower->HighContrast(); });
  auto form = Shown();
  const Controls ui(*form);
  constexpr std::nullopt_t none = std::nullopt;
  struct Step {
    const char* what;
    DesktopAppearance appearance;
    bool dark, high_contrast;
  };
  const Step steps[] = {
      {"dark", {1u, none, none}, true, false},
      {"high contrast", {0u, none, true}, false, true},
      {"dark, high contrast", {1u, none, true}, true, true},
      {"higher contrast", {2u, 1u, false}, false, true},
  };
  for (const Step& step : steps) {
    desktop.Follow(step.appearance);
    Settle();
    EXPECT_EQ(contrast::IsDark(QApplication::palette()), step.dark) << step.what;
    ExpectEveryTextReadable(*form, step.what, false, step.high_contrast ? 7.0 : contrast::kMinimum);
    if (step.high_contrast) {
      const QColor page = ui.Memo1->viewport()->palette().color(QPalette::Base);
      EXPECT_EQ(page, step.dark ? QColor(Qt::black) : QColor(Qt::white)) << step.what;
    }
  }
  desktop.Follow({0u, none, false});
  Settle();
  ExpectDesignedColours(*form, "the desktop back to no preference");
  colours::SetHighContrastQuery(nullptr);
  QApplication::setStyle(style);
}

// However a new scheme or style arrives, the window chooses its colours for it once; a
// scheme it has shown before it does not measure again.
TEST_F(ColourSchemeTest, AChangeRecoloursOnce) {
  auto* sampling = new FaceSampling;
  QApplication::setStyle(sampling);
  QApplication::setPalette(Schemes()[0].palette);
  auto form = Shown();
  const int one_colouring = sampling->sampled;
  ASSERT_GT(one_colouring, 0);
  int shade = 0;
  for (const Delivery delivery :
       {Delivery::kApplication, Delivery::kEachWidget, Delivery::kEachWidgetReversed}) {
    SCOPED_TRACE(static_cast<int>(delivery));
    for (int k = 0; k < 3; ++k) {
      const int grey = 150 + 10 * ++shade;
      QPalette scheme = Scheme({QColor(grey, grey, grey), Qt::black, Qt::white, Qt::black,
                                QColor(grey, grey, grey), Qt::black});
      sampling->sampled = 0;
      Deliver(scheme, delivery);
      Settle();
      EXPECT_EQ(sampling->sampled, one_colouring) << "a new scheme, grey " << grey;
      sampling->sampled = 0;
      Deliver(Schemes()[0].palette, delivery);
      Settle();
      Deliver(scheme, delivery);
      Settle();
      EXPECT_EQ(sampling->sampled, 0) << "schemes shown before";
    }
  }
  auto* another = new FaceSampling;
  QApplication::setStyle(another);
  Settle();
  EXPECT_EQ(another->sampled, one_colouring) << "a new style";
  QApplication::setStyle("Fusion");
}

TEST_F(ColourSchemeTest, ANewStyleIsMeasuredAfresh) {
  QApplication::setPalette(Schemes()[1].palette);
  auto form = Shown();
  QApplication::setStyle("Windows");
  Settle();
  ExpectEveryTextReadable(*form, "dark, Windows style", true);
  QApplication::setStyle("Fusion");
}

}  // namespace
