#include "modes.h"

#include <string>

#include "search.h"

namespace statepairs {

void ShowInitial(View& view, const StringList& states, int& tag) {
  view.ClearResults();
  for (int i = 0; i < kStateCount; ++i) view.AppendResult(states[static_cast<size_t>(i)]);
  view.CaretToStart();
  view.SetHeading(kStandardHeading);
  view.SetButtonText(kStandardButton);
  tag = kStandardMode;
}

void SearchBtnClick(View& view, const StringList& states, const StringList& abbrevs, int& tag) {
  if (tag == kSearchMode) {
    ShowInitial(view, states, tag);
    return;
  }
  view.ClearResults();
  std::string line;
  for (int i = 0; i < kStateCount; ++i) {
    BuildResultLine(line, NameOf(states[static_cast<size_t>(i)]), abbrevs);
    view.AppendResult(line);
  }
  view.CaretToStart();
  view.SetHeading(kSearchHeading);
  view.SetButtonText(kSearchButton);
  tag = kSearchMode;
}

}  // namespace statepairs
