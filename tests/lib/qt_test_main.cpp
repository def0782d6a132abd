// The main() of the widget suites: GoogleTest inside a QApplication, and a filter that names
// no test is an error rather than an empty pass, so that a renamed case cannot leave the
// CTest entry that picks it by name green while it tests nothing.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// GoogleTest's own filter syntax: '*' any run of characters, '?' any one.
bool Matches(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*') {
    for (size_t skip = 0; skip <= name.size(); ++skip)
      if (Matches(pattern.substr(1), name.substr(skip))) return true;
    return false;
  }
  if (name.empty() || (pattern.front() != '?' && pattern.front() != name.front())) return false;
  return Matches(pattern.substr(1), name.substr(1));
}

bool NamesATest(std::string_view pattern) {
  const auto& unit = *::testing::UnitTest::GetInstance();
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const auto& suite = *unit.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const auto& info = *suite.GetTestInfo(t);
      if (Matches(pattern, std::string(info.test_suite_name()) + '.' + info.name())) return true;
    }
  }
  return false;
}

// Every pattern of the filter, wanted or left out, must name at least one case.
bool EveryPatternNamesATest(const std::string& filter) {
  bool all = true;
  size_t start = 0;
  while (start <= filter.size()) {
    size_t end = filter.find_first_of(":-", start);
    if (end == std::string::npos) end = filter.size();
    const std::string_view pattern = std::string_view(filter).substr(start, end - start);
    if (!pattern.empty() && !NamesATest(pattern)) {
      std::fprintf(stderr, "--gtest_filter: '%.*s' names no test of this program\n",
                   static_cast<int>(pattern.size()), pattern.data());
      all = false;
    }
    start = end + 1;
  }
  return all;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (!GTEST_FLAG_GET(list_tests) && !EveryPatternNamesATest(GTEST_FLAG_GET(filter))) return 1;
  return RUN_ALL_TESTS();
}
