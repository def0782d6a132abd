#pragma once

#include <fstream>
#include <string>

#include "state_table.h"

namespace statepairs {

// The 50 search result lines as they must read, one a line, checked by hand once.
inline StringList ResultLinesFixture() {
  std::ifstream fixture(STATEPAIRS_TEST_DATA "/result_lines.txt");
  StringList lines;
  for (std::string line; std::getline(fixture, line);) lines.push_back(line);
  return lines;
}

}  // namespace statepairs
