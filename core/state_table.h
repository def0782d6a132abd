#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace statepairs {

using StringList = std::vector<std::string>;

// Every loop over the table runs over this fixed count, never over a list's length.
inline constexpr int kStateCount = 50;

// The states in alphabetical order of their names, each "Name=ABBREVIATION".
extern const std::array<std::string_view, kStateCount> data;

// ASCII comparison that ignores letter case: negative, zero or positive like strcmp.
int CompareText(std::string_view a, std::string_view b);

// The text of an entry before its first '='; empty when it holds none.
std::string_view NameOf(std::string_view entry);

// The text after the '=' of the first entry whose name equals `name` ignoring case;
// empty when no entry matches.
std::string ValueByName(const StringList& list, std::string_view name);

// Binary search of a list sorted with CompareText.
bool Find(const StringList& sorted, std::string_view wanted);

// Fills `states` with the table in order and `abbrevs` with its abbreviations, sorted.
void BuildStateTable(StringList& states, StringList& abbrevs);

}  // namespace statepairs
