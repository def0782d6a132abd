// A resize that changes the layout's scale with a long paste in the puzzle box, BYTES on one
// line or in lines of COLUMNS, on the offscreen platform, painted: against a plain
// QPlainTextEdit of the same text given the same change of font and size. The box's text is
// laid out again for its new font and width; the window should cost no more of that than the
// plain box does.
#include <benchmark/benchmark.h>

#include <QPlainTextEdit>

#include "window_bench.h"

namespace {

// Words, as pasted prose is, on one line or in lines of COLUMNS.
QString Pasted(const benchmark::State& state) {
  const QString words = QStringLiteral("State names hold letter pairs ");
  const QString line = words.repeated(static_cast<qsizetype>(state.range(0)) / words.size());
  const auto columns = static_cast<qsizetype>(state.range(1));
  if (columns == 0) return line;
  QString lines;
  lines.reserve(line.size() + line.size() / columns + 1);
  for (qsizetype at = 0; at < line.size(); at += columns) {
    lines += QStringView(line).mid(at, columns);
    lines += QLatin1Char('\n');
  }
  return lines;
}

void BM_WindowRescale(benchmark::State& state) {
  TForm1* form = &BenchWindow();
  auto* box = form->findChild<QPlainTextEdit*>("Memo1");
  box->setPlainText(Pasted(state));
  // Sizes that fit the layout to 0.8 and 0.7 of its design: each step a new scale.
  const QSize design = form->size();
  bool smaller = false;
  form->resize(design * 0.8);
  form->repaint();
  for (auto _ : state) {
    smaller = !smaller;
    form->resize(design * (smaller ? 0.7 : 0.8));
    form->repaint();
  }
  box->setPlainText({});
  form->resize(design);
}

void BM_PlainBoxRescale(benchmark::State& state) {
  const auto* puzzle = BenchWindow().findChild<QPlainTextEdit*>("Memo1");
  QPlainTextEdit box;
  box.setFont(puzzle->font());
  box.resize(puzzle->size() * 0.8);
  box.setPlainText(Pasted(state));
  box.show();
  box.repaint();
  const QSize size = box.size();
  const double points = box.font().pointSizeF();
  bool smaller = false;
  for (auto _ : state) {
    smaller = !smaller;
    const double by = smaller ? 0.7 / 0.8 : 1.0;
    QFont font = box.font();
    font.setPointSizeF(points * by);
    box.setFont(font);
    box.resize(size * by);
    box.repaint();
  }
}

// 100 KB, 1 MB and the 10 MB of a large paste on one line; the 10 MB in lines of 80 columns.
void Sizes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"bytes", "columns"});
  for (const int64_t bytes : {100000, 1000000, 10000000}) bench->Args({bytes, 0});
  bench->Args({10000000, 80});
  bench->Unit(benchmark::kMillisecond)->Iterations(4);
}
BENCHMARK(BM_WindowRescale)->Apply(Sizes);
BENCHMARK(BM_PlainBoxRescale)->Apply(Sizes);

}  // namespace
