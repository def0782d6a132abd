// Presses the window's button many times on the offscreen platform, repainting after each
// press as the screen would. Run under valgrind it shows the program's memory errors; with
// --check-heap it fails if the heap keeps growing with the presses.
#include <malloc.h>

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "form1.h"
#include "modes.h"

namespace {

void Press(TForm1& form, int times) {
  auto* button = form.findChild<QPushButton*>("SearchBtn");
  for (int k = 0; k < times; ++k) {
    button->click();
    form.repaint();
    QApplication::processEvents();
  }
}

// Heap in use once the window has finished what the presses left it to do: the text layout
// and other work Qt defers to timers would otherwise land on one side of a sample or the other.
size_t HeapInUse() {
  QEventLoop settle;
  QTimer::singleShot(200, &settle, &QEventLoop::quit);
  settle.exec();
  return mallinfo2().uordblks;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  TForm1 form;
  form.show();
  QApplication::processEvents();

  if (argc == 2 && std::strcmp(argv[1], "--check-heap") == 0) {
    // Qt's caches grow once, by tens of kilobytes, at moments that vary from run to run, so a
    // single difference between two samples is noise. A leak grows the heap in every stretch
    // of presses: the median growth per 1,000 presses, scaled to the 9,000 between the samples
    // at 1,000 and at 10,000, must stay within the allowance.
    constexpr long kAllowed = 64 * 1024;
    std::vector<long> samples;
    for (int k = 0; k < 10; ++k) {
      Press(form, 1000);
      samples.push_back(static_cast<long>(HeapInUse()));
    }
    std::vector<long> steps;
    for (size_t k = 1; k < samples.size(); ++k) steps.push_back(samples[k] - samples[k - 1]);
    std::sort(steps.begin(), steps.end());
    const long median = steps[steps.size() / 2];
    std::printf("heap in use after 1000 presses: %ld bytes, after 10000: %ld (%+ld)\n",
                samples.front(), samples.back(), samples.back() - samples.front());
    std::printf("median growth per 1000 presses: %+ld bytes, %+ld over 9000\n", median, median * 9);
    return median * 9 <= kAllowed ? 0 : 1;
  }

  const int presses = argc == 2 ? std::atoi(argv[1]) : 2000;
  Press(form, presses);
  std::printf("%d presses, mode %d\n", presses, form.Tag);
  const int expected = presses % 2 == 0 ? statepairs::kStandardMode : statepairs::kSearchMode;
  return form.Tag == expected ? 0 : 1;
}
