#include "search.h"

#include <charconv>

namespace statepairs {

std::string Squeeze(std::string_view name) {
  std::string s;
  s.reserve(name.size());
  for (char c : name) {
    if (c == ' ') continue;
    s.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return s;
}

void BuildResultLine(std::string& line, std::string_view name, const StringList& abbrevs) {
  const std::string s = Squeeze(name);
  // The line is "%s: %s (%d)" of the name, the pairs joined by ", " and their count, written
  // straight into `line` so that a press allocates nothing per state.
  line.assign(name).append(": ");
  int count = 0;
  // Greedy from the left: a matched pair's letters are never the start of another pair.
  size_t j = 0;
  while (j + 1 < s.size()) {
    const std::string_view test(s.data() + j, 2);
    if (Find(abbrevs, test)) {
      if (count > 0) line.append(", ");
      line.append(test);
      ++count;
      j += 2;
    } else {
      j += 1;
    }
  }
  char digits[12];
  const char* end = std::to_chars(digits, digits + sizeof digits, count).ptr;
  line.append(" (").append(digits, static_cast<size_t>(end - digits)).append(")");
}

std::string ResultLine(const StringList& states, const StringList& abbrevs, int i) {
  std::string line;
  BuildResultLine(line, NameOf(states.at(static_cast<size_t>(i))), abbrevs);
  return line;
}

}  // namespace statepairs
