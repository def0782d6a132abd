#include "scale_factor.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <string>

namespace {

TEST(ScaleSettings, EachIsBoundedAsTheToolkitReadsIt) {
  struct Case {
    const char* name;
    const char* value;
    const char* why;  // null when the value is used
  };
  const Case cases[] = {
      {"QT_SCALE_FACTOR", "1", nullptr},
      {"QT_SCALE_FACTOR", " 1.5 ", nullptr},
      {"QT_SCALE_FACTOR", "12", nullptr},
      {"QT_SCALE_FACTOR", "", nullptr},
      {"QT_SCALE_FACTOR", "0x2", "which is not a number"},
      {"QT_SCALE_FACTOR", "0", "which is not a positive number"},
      {"QT_SCALE_FACTOR", "nan", "which is not a positive number"},
      {"QT_SCALE_FACTOR", "inf", "which is not a positive number"},
      {"QT_SCALE_FACTOR", "0.75", "which is below 1, too small for the toolkit to draw"},
      {"QT_SCALE_FACTOR", "1e-5", "which is below 1, too small for the toolkit to draw"},
      {"QT_SCALE_FACTOR", "12.5", "which is above 12, too large for any screen"},
      {"QT_SCALE_FACTOR", "50", "which is above 12, too large for any screen"},
      {"QT_SCALE_FACTOR", "1e308", "which is above 12, too large for any screen"},
      {"QT_SCREEN_SCALE_FACTORS", "1;2", nullptr},
      {"QT_SCREEN_SCALE_FACTORS", "DP-1=1.5;HDMI-1=2", nullptr},
      // Entries the toolkit skips itself.
      {"QT_SCREEN_SCALE_FACTORS", "x;0;=;;", nullptr},
      {"QT_SCREEN_SCALE_FACTORS", "0.1",
       "whose \"0.1\" is below 1, too small for the toolkit to draw"},
      {"QT_SCREEN_SCALE_FACTORS", "1;0.01",
       "whose \"0.01\" is below 1, too small for the toolkit to draw"},
      {"QT_SCREEN_SCALE_FACTORS", "DP-1=2;HDMI-1=1000",
       "whose \"1000\" is above 12, too large for any screen"},
      {"QT_SCREEN_SCALE_FACTORS", "a=b=1e308",
       "whose \"1e308\" is above 12, too large for any screen"},
      {"QT_FONT_DPI", "1", nullptr},
      {"QT_FONT_DPI", "0", nullptr},
      {"QT_FONT_DPI", "1152", nullptr},
      {"QT_FONT_DPI", "0x60", nullptr},
      {"QT_FONT_DPI", "96.5", "which is not a whole number"},
      {"QT_FONT_DPI", "-96", "which is not a positive number"},
      {"QT_FONT_DPI", "1153", "which is above 1152, too large for any screen"},
      {"QT_FONT_DPI", "100000", "which is above 1152, too large for any screen"},
      {"QT_FONT_DPI", "99999999999", "which is not a whole number"},
  };
  for (const Case& c : cases) {
    const auto why = WhyUnusable(c.name, QByteArray(c.value));
    EXPECT_EQ(why.value_or("used"), c.why ? c.why : "used") << c.name << "=" << c.value;
  }
}

TEST(ScaleSettings, TheUnusableAreDroppedWithOneLineEach) {
  qputenv("QT_SCALE_FACTOR", "1000");
  qputenv("QT_SCREEN_SCALE_FACTORS", "1.5;2");
  qputenv("QT_FONT_DPI", "100000");
  testing::internal::CaptureStderr();
  DropUnusableScaleSettings();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "statepairs: ignoring QT_SCALE_FACTOR=\"1000\", which is above 12, too large for any "
            "screen\n"
            "statepairs: ignoring QT_FONT_DPI=\"100000\", which is above 1152, too large for any "
            "screen\n");
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_FONT_DPI"));
  EXPECT_EQ(qgetenv("QT_SCREEN_SCALE_FACTORS"), "1.5;2");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

}  // namespace
