// One step of a user's drag to resize the window below its design size, on the offscreen
// platform: the layout fitted to the new size, fonts and all, and the repaint that shows it.
#include <benchmark/benchmark.h>

#include "window_bench.h"

namespace {

void BM_ResizeStep(benchmark::State& state) {
  TForm1* form = &BenchWindow();
  const QSize large = form->size() * 0.9;
  const QSize small = large - QSize(1, 1);
  bool smaller = false;
  for (auto _ : state) {
    form->resize(smaller ? small : large);
    form->repaint();
    smaller = !smaller;
  }
}
BENCHMARK(BM_ResizeStep)->Unit(benchmark::kMicrosecond);

}  // namespace
