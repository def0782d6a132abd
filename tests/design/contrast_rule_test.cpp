#include "contrast_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using design_colours::Rgb;

std::string Name(const Rgb& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
  return text;
}

double Worst(const Rgb& colour, const std::vector<Rgb>& backgrounds) {
  double worst = 21.0;
  for (const Rgb& background : backgrounds)
    worst = std::min(worst, contrast::Ratio(colour, background));
  return worst;
}

constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kWhite = {255, 255, 255};

TEST(ContrastRuleTest, RatiosMatchTheStandardsFigures) {
  struct Case {
    Rgb a, b;
    double ratio;
  };
  const Case cases[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kBlack, 21.0},  // order does not matter
      {{119, 119, 119}, kWhite, 4.48},
      {design_colours::kCreditText, kWhite, 8.59},
      {design_colours::kButtonText, kWhite, 10.95},
      {design_colours::kButtonText, design_colours::kPuzzlePage, 10.82},
      {{1, 2, 3}, {1, 2, 3}, 1.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(contrast::Ratio(c.a, c.b), c.ratio, 0.01) << Name(c.a) << " on " << Name(c.b);
}

TEST(ContrastRuleTest, ReadableKeepsWhatReadsAndReachesTheMinimumWhereItCan) {
  struct Case {
    const char* name;
    Rgb designed;
    std::vector<Rgb> backgrounds;
    double minimum;
    bool kept;
  };
  const Case cases[] = {
      {"maroon on the cream page",
       design_colours::kButtonText,
       {design_colours::kPuzzlePage},
       contrast::kMinimum,
       true},
      {"credit blue on dark grey",
       design_colours::kCreditText,
       {{53, 53, 53}},
       contrast::kMinimum,
       false},
      {"credit blue on black, high contrast", design_colours::kCreditText, {kBlack}, 7.0, false},
      {"maroon on white, high contrast", design_colours::kButtonText, {kWhite}, 7.0, true},
      {"a mark, blue on white",
       design_colours::kCreditText,
       {kWhite},
       contrast::kMarkMinimum,
       true},
      {"a mark, maroon on black",
       design_colours::kButtonText,
       {kBlack},
       contrast::kMarkMinimum,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rgb readable = contrast::Readable(c.designed, c.backgrounds, c.minimum);
    EXPECT_GE(Worst(readable, c.backgrounds), c.minimum) << Name(readable);
    EXPECT_EQ(readable == c.designed, c.kept) << Name(readable);
  }
}

TEST(ContrastRuleTest, WhereNoColourReadsTheBestWorstCaseIsTaken) {
  // No colour is 7:1 from both black and white: the best is about 4.6 from each.
  const std::vector<Rgb> backgrounds = {kBlack, kWhite};
  const Rgb readable = contrast::Readable(design_colours::kCreditText, backgrounds, 7.0);
  const double worst = Worst(readable, backgrounds);
  EXPECT_LT(worst, 7.0);
  for (const Rgb& other : {kBlack, kWhite, design_colours::kCreditText, Rgb{128, 128, 255}})
    EXPECT_GE(worst, Worst(other, backgrounds)) << Name(other);
  EXPECT_GT(worst, 4.4) << Name(readable);
}

}  // namespace
