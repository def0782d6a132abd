#include "state_table.h"

#include <algorithm>

namespace statepairs {

const std::array<std::string_view, kStateCount> data = {
    "Alabama=AL",        "Alaska=AK",       "Arizona=AZ",      "Arkansas=AR",
    "California=CA",     "Colorado=CO",     "Connecticut=CT",  "Delaware=DE",
    "Florida=FL",        "Georgia=GA",      "Hawaii=HI",       "Idaho=ID",
    "Illinois=IL",       "Indiana=IN",      "Iowa=IA",         "Kansas=KS",
    "Kentucky=KY",       "Louisiana=LA",    "Maine=ME",        "Maryland=MD",
    "Massachusetts=MA",  "Michigan=MI",     "Minnesota=MN",    "Mississippi=MS",
    "Missouri=MO",       "Montana=MT",      "Nebraska=NE",     "Nevada=NV",
    "New Hampshire=NH",  "New Jersey=NJ",   "New Mexico=NM",   "New York=NY",
    "North Carolina=NC", "North Dakota=ND", "Ohio=OH",         "Oklahoma=OK",
    "Oregon=OR",         "Pennsylvania=PA", "Rhode Island=RI", "South Carolina=SC",
    "South Dakota=SD",   "Tennessee=TN",    "Texas=TX",        "Utah=UT",
    "Vermont=VT",        "Virginia=VA",     "Washington=WA",   "West Virginia=WV",
    "Wisconsin=WI",      "Wyoming=WY",
};

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int CompareText(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t k = 0; k < common; ++k) {
    const char x = UpperAscii(a[k]);
    const char y = UpperAscii(b[k]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string_view NameOf(std::string_view entry) {
  const size_t eq = entry.find('=');
  return eq == std::string_view::npos ? std::string_view{} : entry.substr(0, eq);
}

std::string ValueByName(const StringList& list, std::string_view name) {
  for (const std::string& entry : list) {
    const size_t eq = entry.find('=');
    if (eq != std::string::npos && CompareText(std::string_view(entry).substr(0, eq), name) == 0) {
      return entry.substr(eq + 1);
    }
  }
  return {};
}

bool Find(const StringList& sorted, std::string_view wanted) {
  size_t low = 0;
  size_t high = sorted.size();  // one past the range still open
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    const int order = CompareText(sorted[middle], wanted);
    if (order == 0) return true;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return false;
}

void BuildStateTable(StringList& states, StringList& abbrevs) {
  states.clear();
  abbrevs.clear();
  states.reserve(kStateCount);
  abbrevs.reserve(kStateCount);
  for (int i = 0; i < kStateCount; ++i) {
    states.emplace_back(data[static_cast<size_t>(i)]);
    abbrevs.push_back(ValueByName(states, NameOf(states.back())));
  }
  std::sort(abbrevs.begin(), abbrevs.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
}

}  // namespace statepairs
