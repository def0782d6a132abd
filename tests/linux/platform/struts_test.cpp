#include "struts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A laptop of 1366x768 with a monitor of 1920x1080 to its right, on one X screen.
const QSize kRoot(3286, 1080);
const QRect kLaptop(0, 0, 1366, 768);
const QRect kExternal(1366, 0, 1920, 1080);

TEST(Struts, EachMonitorKeepsItsOwnPanels) {
  struct Case {
    std::string panels;
    std::vector<std::vector<long>> struts;  // each window's property
    QRect laptop;
    QRect external;
  };
  const Case cases[] = {
      {"none", {}, kLaptop, kExternal},
      {"top of the laptop",
       {{0, 0, 40, 0, 0, 0, 0, 0, 0, 1365, 0, 0}},
       QRect(0, 40, 1366, 728),
       kExternal},
      // The bottom edge is the X screen's, 312 pixels below the shorter laptop's.
      {"bottom of the laptop",
       {{0, 0, 0, 352, 0, 0, 0, 0, 0, 0, 0, 1365}},
       QRect(0, 0, 1366, 728),
       kExternal},
      {"bottom of the external",
       {{0, 0, 0, 48, 0, 0, 0, 0, 0, 0, 1366, 3285}},
       kLaptop,
       QRect(1366, 0, 1920, 1032)},
      // Reaching across the laptop to the external monitor's left edge: the external's.
      {"left of the external",
       {{1430, 0, 0, 0, 0, 1079, 0, 0, 0, 0, 0, 0}},
       kLaptop,
       QRect(1430, 0, 1856, 1080)},
      {"right of the external and top of the laptop",
       {{0, 64, 0, 0, 0, 0, 0, 1079, 0, 0, 0, 0}, {0, 0, 30, 0, 0, 0, 0, 0, 0, 1365, 0, 0}},
       QRect(0, 30, 1366, 738),
       QRect(1366, 0, 1856, 1080)},
      // The old property holds no strip: the whole edge, both monitors.
      {"old top strut", {{0, 0, 24, 0}}, QRect(0, 24, 1366, 744), QRect(1366, 24, 1920, 1056)},
      {"other counts of values", {{0, 0, 40}, {}}, kLaptop, kExternal},
      // Written by any client: a strip backwards, and a width past any screen, which like any
      // strut reaching across a monitor does not count on it.
      {"a strip that ends before it starts",
       {{0, 0, 40, 0, 0, 0, 0, 0, 1365, 0, 0, 0}},
       kLaptop,
       kExternal},
      {"a strut wider than the screen",
       {{0, 0, 4294967295L, 0, 0, 0, 0, 0, 0, 1365, 0, 0}},
       kLaptop,
       kExternal},
  };
  for (const Case& c : cases) {
    std::vector<Strut> struts;
    for (const auto& values : c.struts) {
      const auto found = StrutsOf(values, kRoot);
      struts.insert(struts.end(), found.begin(), found.end());
    }
    EXPECT_EQ(FreeOfStruts(kLaptop, kRoot, struts), c.laptop) << c.panels;
    EXPECT_EQ(FreeOfStruts(kExternal, kRoot, struts), c.external) << c.panels;
  }
}

// The free area in the toolkit's pixels never reaches into a panel or off the screen by part
// of a pixel: Xfce's 27 pixel panel at 200 %, GNOME's at 125 %, a second monitor's origin.
TEST(Struts, FreeAreaInToolkitPixelsLeavesOutPartPixels) {
  struct Case {
    const char* name;
    QRect native;
    QPoint origin;
    double ratio;
    QRect toolkit;
  };
  const Case cases[] = {
      {"whole pixels", QRect(0, 40, 1920, 1040), QPoint(0, 0), 2.0, QRect(0, 20, 960, 520)},
      {"a 27 pixel panel at 2", QRect(0, 27, 1920, 1053), QPoint(0, 0), 2.0,
       QRect(0, 14, 960, 526)},
      {"a 32 pixel panel at 1.25", QRect(0, 32, 1366, 736), QPoint(0, 0), 1.25,
       QRect(0, 26, 1092, 588)},
      {"a monitor to the right at 1.5", QRect(1366, 40, 1920, 1040), QPoint(1366, 0), 1.5,
       QRect(1366, 27, 1280, 693)},
      {"no ratio", QRect(0, 40, 100, 60), QPoint(0, 0), 0.0, QRect(0, 40, 100, 60)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InToolkitPixels(c.native, c.origin, c.ratio), c.toolkit) << c.name;
  }
}

}  // namespace
