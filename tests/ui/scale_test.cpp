#include "scale.h"

#include <gtest/gtest.h>

#include <cmath>

#include "layout.h"

namespace {

// The window's size at a scale, as the window sizes itself.
QSize Window(const scale::Scale& scale) {
  return scale::Pixels(layout::kClientArea, scale.layout).size();
}

// The screen's resolution over the design's, kept between half the design and twice the
// screen in device pixels; fonts make up for the part of the resolution the layout leaves out.
TEST(ScaleFor, FollowsTheResolutionWithinHalfTheDesignAndTwiceTheScreen) {
  struct Case {
    const char* name;
    scale::Screen screen;
    scale::Scale scale;
  };
  // Twice the smaller ratio of a 1920 by 1080 screen to the design.
  const double twice_full_hd = 2.0 * 1080.0 / layout::kClientArea.height;
  const Case cases[] = {
      {"96 dpi", {96, 1, 1920, 1080}, {0.8, 1.0}},
      {"the design's 120 dpi", {120, 1, 1920, 1080}, {1.0, 1.0}},
      {"240 dpi, within twice the screen", {240, 1, 1920, 1080}, {2.0, 1.0}},
      {"96 dpi scaled by 2", {96, 2, 3840, 2160}, {0.8, 1.0}},
      {"3000 dpi: twice the screen", {3000, 1, 1920, 1080}, {twice_full_hd, twice_full_hd / 25}},
      {"1 dpi: half the design", {1, 1, 1920, 1080}, {0.5, 60.0}},
      {"1 dpi scaled by 2: half the design in device pixels", {1, 2, 3840, 2160}, {0.25, 30.0}},
      {"a screen too small for half the design", {96, 1, 200, 100}, {0.5, 0.625}},
      {"no resolution", {0, 1, 1920, 1080}, {0.5, 1.0}},
      {"a resolution that is not a number", {std::nan(""), 1, 1920, 1080}, {0.5, 1.0}},
      {"no device pixel ratio", {96, 0, 1920, 1080}, {0.5, 1.0}},
  };
  for (const Case& c : cases) {
    const scale::Scale scale = scale::For(c.screen);
    EXPECT_DOUBLE_EQ(scale.layout, c.scale.layout) << c.name;
    EXPECT_DOUBLE_EQ(scale.text, c.scale.text) << c.name;
  }
}

// Rounded down to whole screen pixels only when made smaller, with a quarter of a pixel to
// spare, never below one pixel.
TEST(ScalePoints, TextMadeSmallerIsWholeScreenPixels) {
  const double at_96_dpi = 96.0 / 72;
  struct Case {
    const char* name;
    double design;
    scale::Scale scale;
    double pixels_per_point;
    double points;
  };
  const Case cases[] = {
      {"the design's size", 12, {1.0, 1.0}, at_96_dpi, 12},
      {"larger, left as it is", 10, {1.0, 1.3}, at_96_dpi, 13},
      {"smaller, 9.33 pixels made 9", 10, {0.7, 0.7}, at_96_dpi, 9 / at_96_dpi},
      // A text box's frame keeps its size: a font of just the box's share would overfill it.
      {"smaller, 8 whole pixels made 7", 12, {0.5, 0.5}, at_96_dpi, 7 / at_96_dpi},
      {"smaller, 7.16 pixels made 6", 12, {0.358, 0.4476}, at_96_dpi, 6 / at_96_dpi},
      // 200% on a 1920 by 1080 screen: 14.5 pixels, which the font engine on Windows would
      // round up to 15 before scaling by 2, and the puzzle would wrap.
      {"scaled by 2, in the toolkit's pixels: 14.5 made 14",
       12,
       {0.5 * 516 / 715, 516 / 715.0 / 0.8},
       at_96_dpi,
       14 / at_96_dpi},
      {"a fraction of a pixel made one", 12, {0.01, 0.01}, at_96_dpi, 1 / at_96_dpi},
      {"no screen to round to", 10, {0.7, 0.7}, 0, 7},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(scale::Points(c.design, c.scale, c.pixels_per_point), c.points) << c.name;
  }
}

// Fonts and boxes made smaller together: at every fitted scale, on every device pixel ratio,
// the text is whole pixels of the toolkit, and neither it nor its box's margins take a larger
// share of the box than in the design, so that the puzzle, which fits at the design's scale,
// wraps at none.
TEST(ScaleFit, TextShrinksWithItsBox) {
  const double pixels_per_point = 96.0 / 72;
  const scale::Scale wanted = {0.8, 1.0};  // 96 dpi
  const double design_room = layout::kMemo1.width - 2 * scale::TextMargin(1.0);
  for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0, 4.0}) {
    for (int height = 250; height <= 600; ++height) {
      const scale::Scale fitted = scale::Fit(wanted, {2000, height}, {0, 0}, ratio);
      const double pixels =
          scale::Points(layout::kTextPoints, fitted, pixels_per_point) * pixels_per_point;
      const std::string name = std::to_string(height) + " high at " + std::to_string(ratio);
      EXPECT_DOUBLE_EQ(pixels, std::round(pixels)) << name;
      const double shrunk = fitted.layout / wanted.layout;
      EXPECT_LE(pixels, layout::kTextPoints * pixels_per_point * shrunk + 1e-9) << name;
      // The box rounded to whole pixels, less its margins, keeps the design's share of room
      // within that rounding.
      const double room =
          scale::Pixels(layout::kMemo1.width, fitted.layout) - 2 * scale::TextMargin(fitted.layout);
      EXPECT_GE(room, design_room * fitted.layout - 0.5) << name;
    }
  }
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
