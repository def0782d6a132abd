#include "scale.h"

#include <gtest/gtest.h>

#include "layout.h"

namespace {

// The window's size at a scale, as the window sizes itself.
QSize Window(const scale::Scale& scale) {
  return scale::Pixels(layout::kClientArea, scale.layout).size();
}

// The laptop screens the window must fit, less a 40 pixel panel, in the toolkit's pixels (the
// screen's device pixels over its scale), with the frame openbox gives the window there.
TEST(ScaleFit, KeepsTheDesignWhereItFitsAndShrinksJustEnoughWhereNot) {
  struct Case {
    const char* name;
    scale::Scale wanted;
    QSize room;
    QSize frame;
    double ratio;
    QSize window;
  };
  const Case cases[] = {
      {"fits with room to spare", {0.8, 1.0}, {1920, 1040}, {2, 25}, 1.0, {868, 572}},
      {"fits exactly", {0.8, 1.0}, {870, 597}, {2, 25}, 1.0, {868, 572}},
      {"a pixel too low", {0.8, 1.0}, {870, 596}, {2, 25}, 1.0, {866, 571}},
      {"too narrow", {1.0, 1.0}, {1000, 1040}, {2, 27}, 1.0, {998, 658}},
      {"too low, 1366 by 768 at 120 dpi", {1.0, 1.0}, {1366, 728}, {2, 27}, 1.0, {1064, 701}},
      {"scaled by 2, 1920 by 1080 at 192 dpi", {0.8, 1.0}, {960, 520}, {1, 19}, 2.0, {760, 501}},
      {"no frame known yet", {1.0, 1.0}, {1366, 728}, {0, 0}, 1.0, {1085, 715}},
  };
  for (const Case& c : cases) {
    const scale::Scale fitted = scale::Fit(c.wanted, c.room, c.frame, c.ratio);
    EXPECT_EQ(Window(fitted), c.window) << c.name;
    EXPECT_LE(Window(fitted).width() + c.frame.width(), c.room.width()) << c.name;
    EXPECT_LE(Window(fitted).height() + c.frame.height(), c.room.height()) << c.name;
    // The fonts shrink with the layout.
    EXPECT_DOUBLE_EQ(fitted.text / c.wanted.text, fitted.layout / c.wanted.layout) << c.name;
  }
}

// No smaller than half the design in device pixels, where text still reads; the window is
// then larger than the screen, and the window manager places it.
TEST(ScaleFit, StopsAtHalfTheDesign) {
  for (const double ratio : {1.0, 2.0}) {
    const scale::Scale fitted = scale::Fit({1.0, 1.0}, {200, 150}, {2, 25}, ratio);
    EXPECT_DOUBLE_EQ(fitted.layout * ratio, 0.5) << ratio;
    EXPECT_DOUBLE_EQ(fitted.text, fitted.layout) << ratio;
  }
  // A window already at that bound for a low resolution is not made larger to fill a screen.
  const scale::Scale small = scale::Fit({0.5, 2.0}, {320, 240}, {2, 25}, 1.0);
  EXPECT_DOUBLE_EQ(small.layout, 0.5);
  EXPECT_DOUBLE_EQ(small.text, 2.0);
}

}  // namespace
