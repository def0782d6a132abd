#include "modes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "result_lines_fixture.h"

namespace statepairs {
namespace {

// Logs every view call in order, as "op" or "op:text", and keeps the result area as a window
// does: appended lines wait until the caret is placed, and only then are they shown.
class RecordingView : public View {
 public:
  void ClearResults() override {
    calls.push_back("clear");
    pending.clear();
  }
  void AppendResult(std::string_view line) override {
    calls.push_back("append:" + std::string(line));
    pending.emplace_back(line);
  }
  void CaretToStart() override {
    calls.push_back("caret");
    shown = pending;
  }
  void SetHeading(std::string_view text) override {
    calls.push_back("heading:" + std::string(text));
  }
  void SetButtonText(std::string_view text) override {
    calls.push_back("button:" + std::string(text));
  }

  std::vector<std::string> calls;
  StringList shown;  // what the result area shows

 private:
  StringList pending;
};

class ModesTest : public ::testing::Test {
 protected:
  void SetUp() override { BuildStateTable(states, abbrevs); }

  // The calls one switch must make: clear, the 50 lines, caret, heading, button.
  static std::vector<std::string> Expected(const StringList& lines, std::string_view heading,
                                           std::string_view button) {
    std::vector<std::string> calls = {"clear"};
    for (const std::string& line : lines) calls.push_back("append:" + line);
    calls.push_back("caret");
    calls.push_back("heading:" + std::string(heading));
    calls.push_back("button:" + std::string(button));
    return calls;
  }

  std::vector<std::string> StandardCalls() const {
    return Expected(states, kStandardHeading, kStandardButton);
  }

  static std::vector<std::string> SearchCalls() {
    return Expected(ResultLinesFixture(), kSearchHeading, kSearchButton);
  }

  std::vector<std::string> Press() {
    view.calls.clear();
    SearchBtnClick(view, states, abbrevs, tag);
    return view.calls;
  }

  StringList states;
  StringList abbrevs;
  RecordingView view;
  int tag = -1;
};

TEST_F(ModesTest, ShowInitialListsTheTable) {
  ShowInitial(view, states, tag);
  EXPECT_EQ(tag, kStandardMode);
  ASSERT_EQ(view.calls.size(), 54u);
  EXPECT_EQ(view.calls[1], "append:Alabama=AL");
  EXPECT_EQ(view.calls[50], "append:Wyoming=WY");
  EXPECT_EQ(view.calls[52], "heading:Standard State name abbreviations");
  EXPECT_EQ(view.calls[53], "button:Search for embedded abbreviations");
  EXPECT_EQ(view.calls, StandardCalls());
  EXPECT_EQ(view.shown, states);
}

TEST_F(ModesTest, FirstPressShowsTheSearchResults) {
  ShowInitial(view, states, tag);
  const std::vector<std::string> calls = Press();
  EXPECT_EQ(tag, kSearchMode);
  ASSERT_EQ(calls.size(), 54u);
  EXPECT_EQ(calls[1], "append:Alabama: AL, MA (2)");
  EXPECT_EQ(calls[5], "append:California: CA, OR, IA (3)");
  EXPECT_EQ(calls[52], "heading:State abbreviations embedded in names");
  EXPECT_EQ(calls[53], "button:Show standard state abbreviations list");
  EXPECT_EQ(calls, SearchCalls());
  ASSERT_EQ(view.shown.size(), 50u);
  EXPECT_EQ(view.shown[6], "Connecticut: CO, NE, CT, UT (4)");
  EXPECT_EQ(view.shown[49], "Wyoming: WY, MI (2)");
}

TEST_F(ModesTest, PressesAlternateBetweenTheModes) {
  ShowInitial(view, states, tag);
  const std::vector<std::string> initial = view.calls;
  const std::vector<std::string> first = Press();
  const std::vector<std::string> second = Press();
  EXPECT_EQ(tag, kStandardMode);
  EXPECT_EQ(second, initial);
  EXPECT_EQ(view.shown, states);
  const std::vector<std::string> third = Press();
  EXPECT_EQ(tag, kSearchMode);
  EXPECT_EQ(third, first);
  for (int k = 0; k < 10; ++k) Press();
  EXPECT_EQ(tag, kSearchMode);
  EXPECT_EQ(view.calls, first);
}

}  // namespace
}  // namespace statepairs
