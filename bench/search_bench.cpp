#include <benchmark/benchmark.h>

#include "modes.h"

namespace {

using namespace statepairs;

// Keeps only a checksum, so that the lines must be built but nothing is stored.
class DiscardingView : public View {
 public:
  void ClearResults() override {}
  void AppendResult(std::string_view line) override { bytes += line.size(); }
  void CaretToStart() override {}
  void SetHeading(std::string_view text) override { bytes += text.size(); }
  void SetButtonText(std::string_view text) override { bytes += text.size(); }
  size_t bytes = 0;
};

// One press into the search results: the 50 result lines.
void BM_SearchPress(benchmark::State& state) {
  StringList states;
  StringList abbrevs;
  BuildStateTable(states, abbrevs);
  DiscardingView view;
  for (auto _ : state) {
    int tag = kStandardMode;
    SearchBtnClick(view, states, abbrevs, tag);
    benchmark::DoNotOptimize(view.bytes);
  }
}
BENCHMARK(BM_SearchPress);

void BM_BuildStateTable(benchmark::State& state) {
  for (auto _ : state) {
    StringList states;
    StringList abbrevs;
    BuildStateTable(states, abbrevs);
    benchmark::DoNotOptimize(abbrevs.data());
  }
}
BENCHMARK(BM_BuildStateTable);

}  // namespace

BENCHMARK_MAIN();
