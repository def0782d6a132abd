#pragma once

#include <string_view>

#include "state_table.h"

namespace statepairs {

// What the display modes need of a window; the window implements it on its controls.
//
// The result area takes a new text in one step: ClearResults starts it, AppendResult adds to
// it, and CaretToStart shows it. A window may keep the appended lines aside until then, so
// each mode places the caret after its last line and never reads the area back.
class View {
 public:
  virtual ~View() = default;
  // Starts a new text for the result area; whatever it held before, typed text included, goes.
  virtual void ClearResults() = 0;
  // Adds one line to the end of the new text.
  virtual void AppendResult(std::string_view line) = 0;
  // Shows the lines appended since ClearResults, with the caret at the very start of the area
  // and an empty selection.
  virtual void CaretToStart() = 0;
  virtual void SetHeading(std::string_view text) = 0;
  virtual void SetButtonText(std::string_view text) = 0;
};

// Values of the mode flag.
inline constexpr int kStandardMode = 0;
inline constexpr int kSearchMode = 1;

inline constexpr std::string_view kStandardHeading = "Standard State name abbreviations";
inline constexpr std::string_view kStandardButton = "Search for embedded abbreviations";
inline constexpr std::string_view kSearchHeading = "State abbreviations embedded in names";
inline constexpr std::string_view kSearchButton = "Show standard state abbreviations list";

// Shows the standard list and sets `tag` to kStandardMode.
void ShowInitial(View& view, const StringList& states, int& tag);

// Toggles between the standard list and the search results, keeping `tag` in step.
void SearchBtnClick(View& view, const StringList& states, const StringList& abbrevs, int& tag);

}  // namespace statepairs
