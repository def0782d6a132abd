// One press of the window's button, on the offscreen platform: the toggle a user feels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "form1.h"

namespace {

TForm1* form = nullptr;
QPushButton* button = nullptr;

// The press alone: the handler, the new text and the button's and heading's updates.
void BM_Press(benchmark::State& state) {
  for (auto _ : state) button->click();
}
BENCHMARK(BM_Press)->Unit(benchmark::kMicrosecond);

// The press and the repaint that shows it.
void BM_PressAndPaint(benchmark::State& state) {
  for (auto _ : state) {
    button->click();
    form->repaint();
  }
}
BENCHMARK(BM_PressAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  TForm1 window;
  window.show();
  QApplication::processEvents();
  form = &window;
  button = window.findChild<QPushButton*>("SearchBtn");

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
