#include "placement_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "layout.h"
#include "scale.h"

// Readable failures: GoogleTest finds these by argument-dependent lookup.
void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << "x" << size.height(); }
void PrintTo(const QPoint& point, std::ostream* out) { *out << point.x() << "," << point.y(); }

namespace placement {
void PrintTo(const Decision& decision, std::ostream* out) {
  *out << "size ";
  if (decision.size) {
    ::PrintTo(*decision.size, out);
  } else {
    *out << "left as it is";
  }
  *out << ", client at ";
  if (decision.position) {
    ::PrintTo(*decision.position, out);
  } else {
    *out << "the window manager's choice";
  }
}
void PrintTo(const UserGeometry& geometry, std::ostream* out) {
  if (geometry.size) ::PrintTo(*geometry.size, out);
  if (geometry.offset) {
    *out << (geometry.from_right ? '-' : '+') << geometry.offset->x()
         << (geometry.from_bottom ? '-' : '+') << geometry.offset->y();
  }
}
}  // namespace placement

namespace {

using placement::Decision;
using placement::Desktop;
using placement::UserGeometry;

QSize At(double layout) { return scale::Pixels(layout::kClientArea, layout).size(); }

// A laptop's screen with a 40 pixel panel along the top, at 96 dpi unless changed; an openbox
// frame of 1 pixel borders and a 20 pixel title bar.
Desktop Laptop(QSize screen) {
  Desktop desktop;
  desktop.screen = QRect(QPoint(0, 0), screen);
  desktop.free_area = QRect(0, 40, screen.width(), screen.height() - 40);
  desktop.frame = QMargins(1, 20, 1, 1);
  desktop.screen_scale = scale::Scale{0.8, 1.0};
  return desktop;
}

template <class Change>
Desktop With(Desktop desktop, Change change) {
  change(desktop);
  return desktop;
}

UserGeometry Asked(const char* text) { return placement::ParseGeometry(text).value(); }

TEST(PlacementDecide, TheUsersGeometryElseTheFittedDesignCentred) {
  const Desktop full_hd = Laptop({1920, 1080});
  // 120 dpi on 1366x768: the design does not fit the 728 pixels under the panel with the
  // frame's 21, and is made just small enough: 707 high.
  const Desktop small = With(Laptop({1366, 768}), [](Desktop& d) { d.screen_scale = {1.0, 1.0}; });
  const QSize fitted(1073, 707);
  // Smaller than even the smallest scale allows.
  const Desktop tiny = Laptop({500, 300});
  const QSize smallest = At(scale::SmallestLayout(1.0));
  struct Case {
    const char* name;
    Desktop desktop;
    Decision decision;
  };
  const Case cases[] = {
      {"the design at the screen's scale, centred in the free area with its frame",
       full_hd,
       {At(0.8), QPoint((1920 - 870) / 2 + 1, 40 + (1040 - 593) / 2 + 20)}},
      {"not framed yet: centred by the client area alone",
       With(full_hd, [](Desktop& d) { d.frame = QMargins(); }),
       {At(0.8), QPoint((1920 - 868) / 2, 40 + (1040 - 572) / 2)}},
      {"too large for the free area: just small enough, the frame filling its height",
       small,
       {fitted, QPoint((1366 - 1075) / 2 + 1, 40 + 20)}},
      {"scaled by a fraction: one pixel to spare for the toolkit's rounding",
       With(small, [](Desktop& d) { d.device_pixel_ratio = 1.25; }),
       {QSize(1071, 706), QPoint((1366 - 1073) / 2 + 1, 40 + 20)}},
      {"too large even at the smallest scale: the window manager places it",
       tiny,
       {smallest, std::nullopt}},
      {"too large even at the smallest scale, placed before: title bar back in the free area",
       With(tiny, [](Desktop& d) { d.placed_frame = QRect(-30, 10, 545, 380); }),
       {smallest, QPoint(0 + 1, 40 + 20)}},
      {"the user's size and position, the position the frame's",
       With(full_hd, [](Desktop& d) { d.user = Asked("800x600+10+60"); }),
       {QSize(800, 600), QPoint(10 + 1, 60 + 20)}},
      {"the user's size larger than the free area is still the user's",
       With(small, [](Desktop& d) { d.user = Asked("1366x768+0+0"); }),
       {QSize(1366, 768), QPoint(1, 20)}},
      {"the user's size smaller than the smallest layout: the smallest",
       With(full_hd, [](Desktop& d) { d.user = Asked("300x700+0+40"); }),
       {QSize(smallest.width(), 700), QPoint(1, 60)}},
      {"-0-0: the frame in the screen's bottom right corner, the design's fitted size",
       With(full_hd, [](Desktop& d) { d.user = Asked("-0-0"); }),
       {At(0.8), QPoint(1920 - 870 + 1, 1080 - 593 + 20)}},
      {"counted from the right and the top, on a screen right of another",
       With(full_hd,
            [](Desktop& d) {
              d.screen.moveLeft(1366);
              d.free_area.moveLeft(1366);
              d.user = Asked("640x480-15+25");
            }),
       {QSize(640, 480), QPoint(1366 + 1920 - 15 - 642 + 1, 25 + 20)}},
      {"a size alone: centred",
       With(full_hd, [](Desktop& d) { d.user = Asked("800x600"); }),
       {QSize(800, 600), QPoint((1920 - 802) / 2 + 1, 40 + (1040 - 621) / 2 + 20)}},
      {"a restored session: the size fitted, the place the window manager's",
       With(small, [](Desktop& d) { d.session_restored = true; }),
       {fitted, std::nullopt}},
      {"a restored session with a position given: the position given",
       With(small,
            [](Desktop& d) {
              d.session_restored = true;
              d.user = Asked("+100+100");
            }),
       {fitted, QPoint(101, 120)}},
      {"the window manager sizes it: nothing, the user's geometry neither",
       With(full_hd,
            [](Desktop& d) {
              d.window_manager_sizes = true;
              d.user = Asked("800x600+10+60");
            }),
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placement::Decide(c.desktop), c.decision) << c.name;
  }
}

TEST(PlacementParseGeometry, ReadsWhatX11ProgramsTake) {
  struct Case {
    const char* text;
    std::optional<UserGeometry> geometry;
  };
  const Case cases[] = {
      {"800x600+10+60", UserGeometry{QSize(800, 600), QPoint(10, 60), false, false}},
      {"=800X600", UserGeometry{QSize(800, 600), std::nullopt, false, false}},
      {"-0-0", UserGeometry{std::nullopt, QPoint(0, 0), true, true}},
      {"+0-25", UserGeometry{std::nullopt, QPoint(0, 25), false, true}},
      {"640x480-15+25", UserGeometry{QSize(640, 480), QPoint(15, 25), true, false}},
      {"", std::nullopt},
      {"=", std::nullopt},
      {"800", std::nullopt},
      {"800x", std::nullopt},
      {"0x600", std::nullopt},
      {"800x600+10", std::nullopt},
      {"800x600+10+60+5", std::nullopt},
      {"800x600 +10+60", std::nullopt},
      {"-x-y", std::nullopt},
      {"99999999999x600", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placement::ParseGeometry(c.text), c.geometry) << '"' << c.text << '"';
  }
}

TEST(PlacementTakeGeometry, FindsTheToolkitsSpellingsTakesThemOutAndTheLastOneWins) {
  struct Case {
    std::vector<std::string> argv;
    std::optional<UserGeometry> geometry;
    std::vector<std::string> left;  // argv after
    std::vector<std::string> refused;
  };
  const UserGeometry corner{std::nullopt, QPoint(0, 0), true, true};
  const UserGeometry sized{QSize(800, 600), QPoint(10, 60), false, false};
  const Case cases[] = {
      {{"statepairs"}, std::nullopt, {"statepairs"}, {}},
      {{"statepairs", "-geometry", "-0-0"}, corner, {"statepairs"}, {}},
      {{"statepairs", "--geometry", "-0-0", "-reverse"}, corner, {"statepairs", "-reverse"}, {}},
      {{"statepairs", "-qwindowgeometry", "800x600+10+60"}, sized, {"statepairs"}, {}},
      {{"statepairs", "-geometry", "-0-0", "-geometry", "800x600+10+60"},
       sized,
       {"statepairs"},
       {}},
      // No value: nothing given, nothing taken.
      {{"statepairs", "-geometry"}, std::nullopt, {"statepairs", "-geometry"}, {}},
      // Not a geometry: refused, and taken out before the toolkit applies part of it.
      {{"statepairs", "-geometry", "large"}, std::nullopt, {"statepairs"}, {"large"}},
      {{"statepairs", "-geometry", "800x"}, std::nullopt, {"statepairs"}, {"800x"}},
      {{"statepairs", "-geometry", "800x600 "}, std::nullopt, {"statepairs"}, {"800x600 "}},
      {{"statepairs", "-geometry", "800x600+10"}, std::nullopt, {"statepairs"}, {"800x600+10"}},
      {{"statepairs", "-geometry", "0x0+10+10", "-geometry", "-0-0"},
       corner,
       {"statepairs"},
       {"0x0+10+10"}},
      // The value of another option.
      {{"statepairs", "-title", "-geometry"},
       std::nullopt,
       {"statepairs", "-title", "-geometry"},
       {}},
      {{"statepairs", "-display", ":1", "-geometry=-0-0"},
       std::nullopt,
       {"statepairs", "-display", ":1", "-geometry=-0-0"},
       {}},
  };
  for (const Case& c : cases) {
    std::string line;
    std::vector<std::string> words = c.argv;
    std::vector<char*> argv;
    for (std::string& word : words) {
      line += word + ' ';
      argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    std::vector<std::string> refused;
    EXPECT_EQ(placement::TakeGeometry(argc, argv.data(), refused), c.geometry) << line;
    EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + argc), c.left) << line;
    EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr) << line;
    EXPECT_EQ(refused, c.refused) << line;
  }
}

// Whatever the user or another client gives, nothing overflows and what is asked of the
// window system is within its 16 bits.
TEST(PlacementDecide, HostileValuesAreKeptToWhatX11Carries) {
  const Desktop full_hd = Laptop({1920, 1080});
  constexpr int kMax = 2147483647;
  struct Case {
    const char* name;
    Desktop desktop;
    Decision decision;
  };
  const Case cases[] = {
      {"a size larger than the screen: the screen's",
       With(full_hd, [](Desktop& d) { d.user = Asked("100000x100000+0+0"); }),
       {QSize(1920, 1080), QPoint(1, 20)}},
      {"the largest size an int holds, with no room to centre it: the window manager's place",
       With(full_hd, [](Desktop& d) { d.user = Asked("2147483647x2147483647"); }),
       {QSize(1920, 1080), std::nullopt}},
      {"an offset of the smallest int from the right",
       With(full_hd, [](Desktop& d) { d.user = Asked("--2147483648-0"); }),
       {At(0.8), QPoint(32767, 1080 - 593 + 20)}},
      {"an offset of the largest int from the left",
       With(full_hd, [](Desktop& d) { d.user = Asked("+2147483647+0"); }),
       {At(0.8), QPoint(32767, 20)}},
      {"an offset of the largest int from the top",
       With(full_hd, [](Desktop& d) { d.user = Asked("+0+2147483647"); }),
       {At(0.8), QPoint(1, 32767)}},
      {"an offset of the largest int from the bottom",
       With(full_hd, [](Desktop& d) { d.user = Asked("+0-2147483647"); }),
       {At(0.8), QPoint(1, 1080 - 593 - 32767 + 20)}},
      {"frame extents of the largest int: taken as X11's largest, the smallest window",
       With(full_hd, [](Desktop& d) { d.frame = QMargins(kMax, kMax, kMax, kMax); }),
       {At(scale::SmallestLayout(1.0)), std::nullopt}},
      {"negative frame extents count as none",
       With(full_hd, [](Desktop& d) { d.frame = QMargins(-kMax - 1, -5, -kMax, -1); }),
       {At(0.8), QPoint((1920 - 868) / 2, 40 + (1040 - 572) / 2)}},
      {"a placed frame at the ends of an int",
       With(full_hd,
            [](Desktop& d) {
              d.frame = QMargins(40000, 40000, 0, 0);
              d.placed_frame = QRect(QPoint(-kMax - 1, -kMax - 1), QPoint(kMax, kMax));
            }),
       {At(scale::SmallestLayout(1.0)), QPoint(32767, 32767)}},
      {"a device pixel ratio of no use: taken as 1",
       With(full_hd, [](Desktop& d) { d.device_pixel_ratio = 0; }),
       {At(0.8), QPoint((1920 - 870) / 2 + 1, 40 + (1040 - 593) / 2 + 20)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placement::Decide(c.desktop), c.decision) << c.name;
  }
}

TEST(PlacementWindowFrame, KeepsEachSideToWhatX11Carries) {
  constexpr int kMax = 2147483647;
  struct Case {
    const char* name;
    QMargins toolkit;
    QMargins system;
    double ratio;
    QMargins frame;
  };
  const Case cases[] = {
      {"the toolkit's, where the system agrees", {1, 20, 1, 1}, {1, 20, 1, 1}, 1.0, {1, 20, 1, 1}},
      {"a border of one device pixel at a scale of 4",
       {0, 5, 0, 0},
       {1, 20, 1, 1},
       4.0,
       {0, 5, 1, 1}},
      {"the system's, where the toolkit leaves the resize borders out",
       {0, 23, 0, 0},
       {8, 31, 8, 8},
       1.0,
       {8, 31, 8, 8}},
      {"extents of the largest int",
       {1, 20, 1, 1},
       {kMax, kMax, kMax, kMax},
       1.0,
       {32767, 32767, 32767, 32767}},
      {"at the smallest ratio",
       {1, 20, 1, 1},
       {kMax, kMax, kMax, kMax},
       1.0 / 64,
       {32767, 32767, 32767, 32767}},
      {"negative extents from the toolkit", {-kMax - 1, -1, -5, -kMax}, {}, 1.0, {}},
      {"no ratio to go by: the toolkit's", {1, 20, 1, 1}, {kMax, 0, 0, 0}, 0.0, {1, 20, 1, 1}},
      {"a ratio of infinity", {1, 20, 1, 1}, {5, 5, 5, 5}, HUGE_VAL, {1, 20, 1, 1}},
  };
  for (const Case& c : cases) {
    const QMargins frame = placement::WindowFrame(c.toolkit, c.system, c.ratio);
    EXPECT_EQ(frame, c.frame) << c.name << ": " << frame.left() << " " << frame.top() << " "
                              << frame.right() << " " << frame.bottom();
  }
}

// A window manager's rounding to resize steps is not a size of its own; a tile is. Late news
// of a size the program asked for before its last one is not either.
TEST(PlacementSizedByWindowManager, TellsATileFromEverySizeAskedFor) {
  struct Case {
    const char* name;
    std::vector<QSize> asked;
    QSize given;
    bool sized_by_window_manager;
  };
  const Case cases[] = {
      {"the size asked for", {{868, 572}}, {868, 572}, false},
      {"rounded to resize steps", {{845, 555}}, {843, 556}, false},
      {"a tile", {{845, 555}}, {1019, 536}, true},
      {"four pixels lower", {{868, 572}}, {868, 568}, true},
      {"a size asked for before the last", {{868, 572}, {842, 555}}, {868, 572}, false},
      {"a tile after two sizes asked for", {{868, 572}, {842, 555}}, {1019, 536}, true},
      {"nothing asked for", {}, {1019, 536}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placement::SizedByWindowManager(c.asked, c.given), c.sized_by_window_manager)
        << c.name;
  }
}

TEST(PlacementLayoutFor, FitsTheClientAreaBetweenTheSmallestAndTheScreensScale) {
  const scale::Scale screen{1.0, 1.0};
  const double smallest = scale::SmallestLayout(1.0);
  struct Case {
    const char* name;
    QSize client;
    scale::Scale current;
    double layout;
  };
  const Case cases[] = {
      {"the design's size", At(1.0), screen, 1.0},
      {"a large tile: never above the screen's scale", QSize(1914, 1030), screen, 1.0},
      {"a tile lower than the design", QSize(1274, 670), screen, 670.0 / 715},
      {"narrower than the design", QSize(868, 1000), screen, 868.0 / 1085},
      {"smaller than the smallest scale allows", QSize(100, 100), screen, smallest},
      {"the size worked out from a fitted scale keeps it", At(0.9771), {0.9771, 0.9771}, 0.9771},
      {"a fitted scale too large for the new size is not kept",
       QSize(900, 800),
       {0.9771, 0.9771},
       900.0 / 1085},
  };
  for (const Case& c : cases) {
    const scale::Scale fitted = placement::LayoutFor(c.client, screen, c.current, 1.0);
    EXPECT_DOUBLE_EQ(fitted.layout, c.layout) << c.name;
    // The fonts keep in step with the layout.
    EXPECT_DOUBLE_EQ(fitted.text, c.layout) << c.name;
    // The layout fits the client area, unless that is below the smallest.
    const QSize laid_out = At(fitted.layout);
    if (c.layout > smallest) {
      EXPECT_LE(laid_out.width(), c.client.width()) << c.name;
      EXPECT_LE(laid_out.height(), c.client.height()) << c.name;
    }
  }
}

// On a screen scaled by the toolkit, the fonts make up for what the layout leaves out.
TEST(PlacementLayoutFor, FontsFollowTheScreensTextScale) {
  const scale::Scale screen{0.5, 2.0};
  const scale::Scale fitted = placement::LayoutFor(At(0.4), screen, screen, 2.0);
  EXPECT_DOUBLE_EQ(fitted.layout, 0.4);
  EXPECT_DOUBLE_EQ(fitted.text, 1.6);
}

// The frame in window pixels covers every device pixel of the window manager's, whether the
// toolkit counts it yet or not, and comes out the same before the window is framed as after.
TEST(PlacementWindowFrame, CoversTheWholeFrameBeforeAndAfterTheToolkitCountsIt) {
  struct Case {
    const char* name;
    QMargins counted;
    QMargins system;
    double ratio;
    QMargins frame;
  };
  const Case cases[] = {
      {"nothing known", {}, {}, 1.25, {}},
      {"the toolkit's count alone", QMargins(1, 20, 1, 1), {}, 1.0, QMargins(1, 20, 1, 1)},
      // Xfce at 200 %: 5, 29, 5, 5 device pixels, 14.5 at the top rounded up.
      {"xfwm4 at 2, before framing", {}, QMargins(5, 29, 5, 5), 2.0, QMargins(3, 15, 3, 3)},
      {"xfwm4 at 2, as the toolkit counts it", QMargins(3, 15, 3, 3), QMargins(5, 29, 5, 5), 2.0,
       QMargins(3, 15, 3, 3)},
      // GNOME at 120 dpi: a title bar of 37 device pixels, 29.6 of the toolkit's.
      {"mutter at 1.25, before framing", {}, QMargins(0, 37, 0, 0), 1.25, QMargins(0, 30, 0, 0)},
      {"mutter at 1.25, as the toolkit counts it", QMargins(0, 30, 0, 0), QMargins(0, 37, 0, 0),
       1.25, QMargins(0, 30, 0, 0)},
      // One device pixel at 4 rounds to none; the sides make up for it.
      {"borders of one device pixel at 4", {}, QMargins(1, 20, 1, 5), 4.0, QMargins(0, 5, 1, 2)},
      {"a border the toolkit leaves out", QMargins(0, 23, 0, 0), QMargins(8, 31, 8, 8), 1.0,
       QMargins(8, 31, 8, 8)},
  };
  for (const Case& c : cases) {
    const QMargins frame = placement::WindowFrame(c.counted, c.system, c.ratio);
    EXPECT_EQ(frame, c.frame) << c.name;
    // Every device pixel covered, on each side and in all.
    if (!c.system.isNull()) {
      EXPECT_GE((frame.left() + frame.right()) * c.ratio, c.system.left() + c.system.right() - 1e-9)
          << c.name;
      EXPECT_GE((frame.top() + frame.bottom()) * c.ratio, c.system.top() + c.system.bottom() - 1e-9)
          << c.name;
    }
  }
}

// Known before the window is mapped, the frame makes the first size fit: mutter's title bar
// under GNOME's top bar at 120 dpi is not cut off the first request.
TEST(PlacementDecide, TheFrameKnownFirstFitsTheFirstSize) {
  Desktop gnome;
  gnome.screen = QRect(0, 0, 1093, 614);
  gnome.free_area = QRect(0, 26, 1093, 588);
  gnome.screen_scale = {1.0, 1.0};
  gnome.device_pixel_ratio = 1.25;
  gnome.frame = placement::WindowFrame({}, QMargins(0, 37, 0, 0), 1.25);
  const Decision decision = placement::Decide(gnome);
  ASSERT_TRUE(decision.size && decision.position);
  // The title bar as it will be drawn: 37 device pixels, 29.6 of the toolkit's.
  const int title_bar = 30;
  EXPECT_GE(decision.position->y() - title_bar, gnome.free_area.top());
  EXPECT_LE(decision.position->y() - title_bar, gnome.free_area.top() + 1);
  EXPECT_LE(decision.position->y() + decision.size->height(), gnome.free_area.bottom() + 1);
  EXPECT_LT(decision.size->height(), At(1.0).height());
}

}  // namespace
