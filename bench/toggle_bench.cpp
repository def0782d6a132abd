// One press of the window's button, on the offscreen platform: the toggle a user feels.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QPlainTextEdit>
#include <QPushButton>

#include "window_bench.h"

namespace {

QPushButton* Button() { return BenchWindow().findChild<QPushButton*>("SearchBtn"); }

// The press alone: the handler, the new text and the button's and heading's updates.
void BM_Press(benchmark::State& state) {
  QPushButton* button = Button();
  for (auto _ : state) button->click();
}
BENCHMARK(BM_Press)->Unit(benchmark::kMicrosecond);

// The press and the repaint that shows it.
void BM_PressAndPaint(benchmark::State& state) {
  TForm1& form = BenchWindow();
  QPushButton* button = Button();
  for (auto _ : state) {
    button->click();
    form.repaint();
  }
}
BENCHMARK(BM_PressAndPaint)->Unit(benchmark::kMicrosecond);

// The press while a screen reader listens: the accessibility events of the toolkit and of the
// program, up to the platform's bridge.
void BM_PressWhileReadAloud(benchmark::State& state) {
  QAccessible::setActive(true);
  QPushButton* button = Button();
  for (auto _ : state) button->click();
  QAccessible::setActive(false);
}
BENCHMARK(BM_PressWhileReadAloud)->Unit(benchmark::kMicrosecond);

// A screen reader's review of the results: each line's text and where its ends are on screen.
void BM_ReviewResultsLineByLine(benchmark::State& state) {
  QAccessible::setActive(true);
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(BenchWindow().findChild<QPlainTextEdit*>("Memo2"))
          ->textInterface();
  for (auto _ : state) {
    int start = 0;
    int end = 0;
    for (int offset = 0; offset < text->characterCount(); offset = end) {
      text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
      benchmark::DoNotOptimize(text->characterRect(start));
      benchmark::DoNotOptimize(text->characterRect(end - 1));
      if (end <= offset) break;
    }
  }
  QAccessible::setActive(false);
}
BENCHMARK(BM_ReviewResultsLineByLine)->Unit(benchmark::kMicrosecond);

}  // namespace
