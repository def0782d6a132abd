#include "search.h"

#include <gtest/gtest.h>

#include <string>

#include "result_lines_fixture.h"

namespace statepairs {
namespace {

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildStateTable(states, abbrevs); }

  std::string LineFor(std::string_view name) {
    std::string line;
    BuildResultLine(line, name, abbrevs);
    return line;
  }

  StringList states;
  StringList abbrevs;
};

TEST(SqueezeTest, RemovesSpacesAndUpperCasesAsciiLetters) {
  EXPECT_EQ(Squeeze("New York"), "NEWYORK");
  EXPECT_EQ(Squeeze("Alabama"), "ALABAMA");
  EXPECT_EQ(Squeeze(" a  b "), "AB");
  EXPECT_EQ(Squeeze("x-1y"), "X-1Y");
  EXPECT_EQ(Squeeze(""), "");
}

TEST_F(SearchTest, EdgeCasesOfTheScan) {
  struct Case {
    const char* name;
    const char* line;
  };
  // Each row shows one rule of the greedy, non-overlapping scan.
  const Case cases[] = {
      {"Alabama", "Alabama: AL, MA (2)"},        // LA overlaps AL
      {"Maine", "Maine: MA, IN (2)"},            // NE overlaps IN
      {"Ohio", "Ohio: OH (1)"},                  // HI overlaps OH
      {"Washington", "Washington: WA, HI (2)"},  // IN overlaps HI
      {"Delaware", "Delaware: DE, LA, WA (3)"},  // three back to back
      {"Indiana", "Indiana: IN, IA (2)"},        // ND overlaps IN
      {"South Carolina", "South Carolina: UT, CA, IN (3)"},
      {"Connecticut", "Connecticut: CO, NE, CT, UT (4)"},  // the puzzle's answer
      {"Kansas", "Kansas:  (0)"},                          // two spaces when none
      {"Texas", "Texas:  (0)"},
      {"New York", "New York: NE, WY, OR (3)"},  // WY spans the space
      {"Hawaii", "Hawaii: WA (1)"},              // II is no abbreviation
      {"Rhode Island", "Rhode Island: DE, LA, ND (3)"},
  };
  for (const Case& c : cases) EXPECT_EQ(LineFor(c.name), c.line) << "name: " << c.name;
}

TEST_F(SearchTest, ShortAndOddNamesStayInBounds) {
  struct Case {
    const char* name;
    const char* line;
  };
  const Case cases[] = {
      {"", ":  (0)"},         {"a", "a:  (0)"},     {"al", "al: AL (1)"},
      {"a l", "a l: AL (1)"}, {"   ", "   :  (0)"}, {"ALAL", "ALAL: AL, AL (2)"},
  };
  for (const Case& c : cases) EXPECT_EQ(LineFor(c.name), c.line) << "name: '" << c.name << "'";
}

TEST_F(SearchTest, ReusedBufferHoldsOnlyTheNewLine) {
  std::string line = "left over from before, and long enough to need the heap";
  BuildResultLine(line, "Ohio", abbrevs);
  EXPECT_EQ(line, "Ohio: OH (1)");
}

TEST_F(SearchTest, AllFiftyLinesMatchTheFixture) {
  const StringList expected = ResultLinesFixture();
  ASSERT_EQ(expected.size(), static_cast<size_t>(kStateCount)) << "missing or short fixture";
  for (int i = 0; i < kStateCount; ++i) {
    EXPECT_EQ(ResultLine(states, abbrevs, i), expected[static_cast<size_t>(i)]) << "entry " << i;
  }
}

TEST_F(SearchTest, ExactlyOneStateHoldsFourAndTwoHoldNone) {
  StringList four;
  StringList none;
  for (int i = 0; i < kStateCount; ++i) {
    const std::string line = ResultLine(states, abbrevs, i);
    const std::string name(NameOf(states[static_cast<size_t>(i)]));
    if (line.ends_with("(4)")) four.push_back(name);
    if (line.ends_with("(0)")) none.push_back(name);
  }
  EXPECT_EQ(four, StringList{"Connecticut"});
  EXPECT_EQ(none, (StringList{"Kansas", "Texas"}));
}

}  // namespace
}  // namespace statepairs
