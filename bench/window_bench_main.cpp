// The main of the benchmarks that drive the window: one window, shown once, for all of them.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "window_bench.h"

namespace {
TForm1* shown = nullptr;
}  // namespace

TForm1& BenchWindow() { return *shown; }

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  TForm1 window;
  window.show();
  QApplication::processEvents();
  shown = &window;

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
