#pragma once

#include <string>
#include <string_view>

#include "state_table.h"

namespace statepairs {

// The name with every space removed and the letters a to z upper-cased.
std::string Squeeze(std::string_view name);

// Replaces `line` with "name: PAIRS (count)" for the abbreviations found, left to right and
// without overlap, in the squeezed `name`. Reusing `line` keeps its buffer across calls.
void BuildResultLine(std::string& line, std::string_view name, const StringList& abbrevs);

// The result line of entry `i` of `states`.
std::string ResultLine(const StringList& states, const StringList& abbrevs, int i);

}  // namespace statepairs
