#include "state_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace statepairs {
namespace {

class StateTableTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildStateTable(states, abbrevs); }
  StringList states;
  StringList abbrevs;
};

TEST_F(StateTableTest, StatesKeepTableOrder) {
  ASSERT_EQ(states.size(), 50u);
  for (int i = 0; i < kStateCount; ++i)
    EXPECT_EQ(states[static_cast<size_t>(i)], data[static_cast<size_t>(i)]);
  EXPECT_EQ(states.front(), "Alabama=AL");
  EXPECT_EQ(states[1], "Alaska=AK");
  EXPECT_EQ(states[28], "New Hampshire=NH");
  EXPECT_EQ(states.back(), "Wyoming=WY");
}

TEST_F(StateTableTest, AbbreviationsAreSortedAndDistinct) {
  ASSERT_EQ(abbrevs.size(), 50u);
  const StringList head(abbrevs.begin(), abbrevs.begin() + 8);
  const StringList tail(abbrevs.end() - 4, abbrevs.end());
  EXPECT_EQ(head, (StringList{"AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DE"}));
  EXPECT_EQ(tail, (StringList{"WA", "WI", "WV", "WY"}));
  EXPECT_TRUE(std::is_sorted(abbrevs.begin(), abbrevs.end()));
  EXPECT_EQ(std::adjacent_find(abbrevs.begin(), abbrevs.end()), abbrevs.end());
}

TEST_F(StateTableTest, BuildingTwiceGivesTheSameLists) {
  const StringList first_states = states;
  const StringList first_abbrevs = abbrevs;
  BuildStateTable(states, abbrevs);
  EXPECT_EQ(states, first_states);
  EXPECT_EQ(abbrevs, first_abbrevs);
}

TEST(NameOfTest, TakesTextBeforeFirstEquals) {
  struct Case {
    const char* entry;
    const char* name;
  };
  const Case cases[] = {
      {"Alabama=AL", "Alabama"},
      {"New Hampshire=NH", "New Hampshire"},
      {"North Carolina=NC", "North Carolina"},
      {"a=b=c", "a"},
      {"=XY", ""},
      {"no equals sign", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NameOf(c.entry), c.name) << "entry: " << c.entry;
}

TEST(ValueByNameTest, MatchesFirstEntryIgnoringCase) {
  const StringList list = {"New York=NY", "Ohio=OH", "ohio=XX", "Broken", "a=b=c"};
  struct Case {
    const char* name;
    const char* value;
  };
  const Case cases[] = {
      {"New York", "NY"}, {"NEW YORK", "NY"}, {"ohio", "OH"}, {"New", ""},
      {"Broken", ""},     {"", ""},           {"a", "b=c"},
  };
  for (const Case& c : cases) EXPECT_EQ(ValueByName(list, c.name), c.value) << "name: " << c.name;
  EXPECT_EQ(ValueByName({}, "Ohio"), "");
}

TEST_F(StateTableTest, FindAnswersForPairs) {
  struct Case {
    const char* pair;
    bool found;
  };
  const Case cases[] = {
      {"AL", true},  {"MA", true}, {"LA", true},  {"AK", true},   {"WY", true},
      {"al", true},  {"mA", true}, {"AB", false}, {"II", false},  {"AA", false},
      {"ZZ", false}, {"A", false}, {"", false},   {"ALA", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(abbrevs, c.pair), c.found) << "pair: " << c.pair;
}

TEST_F(StateTableTest, FindReachesEveryAbbreviation) {
  for (const std::string& entry : states) {
    const std::string abbrev = entry.substr(entry.find('=') + 1);
    EXPECT_TRUE(Find(abbrevs, abbrev)) << abbrev;
  }
}

TEST(FindTest, EmptyAndSingleLists) {
  EXPECT_FALSE(Find({}, "AL"));
  EXPECT_TRUE(Find({"AL"}, "al"));
  EXPECT_FALSE(Find({"AL"}, "AK"));
  EXPECT_FALSE(Find({"AL"}, "AM"));
}

TEST(CompareTextTest, OrdersIgnoringCase) {
  EXPECT_EQ(CompareText("AL", "al"), 0);
  EXPECT_LT(CompareText("AK", "al"), 0);
  EXPECT_GT(CompareText("wy", "WV"), 0);
  EXPECT_LT(CompareText("A", "AL"), 0);
  EXPECT_GT(CompareText("AL", "A"), 0);
  EXPECT_EQ(CompareText("", ""), 0);
}

}  // namespace
}  // namespace statepairs
