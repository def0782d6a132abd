#include "modes.h"

#include <string>

#include "search.h"

namespace statepairs {
namespace {

struct Mode {
  int flag;
  std::string_view heading;
  std::string_view button;
};

constexpr Mode kStandard = {kStandardMode, kStandardHeading, kStandardButton};
constexpr Mode kSearch = {kSearchMode, kSearchHeading, kSearchButton};

// What entering either mode takes: a new result text of one line per state, then the texts
// that name the mode. `line_of(i)` gives the line for entry i.
template <typename LineOf>
void Enter(View& view, const Mode& mode, LineOf line_of, int& tag) {
  view.ClearResults();
  for (int i = 0; i < kStateCount; ++i) view.AppendResult(line_of(static_cast<size_t>(i)));
  view.CaretToStart();
  view.SetHeading(mode.heading);
  view.SetButtonText(mode.button);
  tag = mode.flag;
}

}  // namespace

void ShowInitial(View& view, const StringList& states, int& tag) {
  Enter(
      view, kStandard, [&](size_t i) -> std::string_view { return states[i]; }, tag);
}

void SearchBtnClick(View& view, const StringList& states, const StringList& abbrevs, int& tag) {
  if (tag == kSearchMode) {
    ShowInitial(view, states, tag);
    return;
  }
  std::string line;
  Enter(
      view, kSearch,
      [&](size_t i) -> std::string_view {
        BuildResultLine(line, NameOf(states[i]), abbrevs);
        return line;
      },
      tag);
}

}  // namespace statepairs
