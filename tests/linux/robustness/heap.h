#pragma once

#include <malloc.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// Heap in use once the program has finished what the last steps left it to do: the text
// layout and other work Qt defers to timers would otherwise land on one side of a sample or
// the other.
inline size_t SettledHeap() {
  QEventLoop settle;
  QTimer::singleShot(200, &settle, &QEventLoop::quit);
  settle.exec();
  return mallinfo2().uordblks;
}

// How much the heap may grow over 9,000 steps for a program that does not leak.
inline constexpr long kHeapAllowance = 64 * 1024;

// Runs `thousand_steps` ten times and gives the median growth of the heap per 1,000 steps,
// printing the figures. Qt's caches grow once, by tens of kilobytes, at moments that vary from
// run to run, so a single difference between two samples is noise; a leak grows the heap in
// every stretch.
inline long HeapGrowthPerThousand(const std::function<void()>& thousand_steps,
                                  const char* steps_name) {
  std::vector<long> samples;
  for (int k = 0; k < 10; ++k) {
    thousand_steps();
    samples.push_back(static_cast<long>(SettledHeap()));
  }
  std::vector<long> steps;
  for (size_t k = 1; k < samples.size(); ++k) steps.push_back(samples[k] - samples[k - 1]);
  std::sort(steps.begin(), steps.end());
  const long median = steps[steps.size() / 2];
  std::printf("heap in use after 1000 %s: %ld bytes, after 10000: %ld (%+ld)\n", steps_name,
              samples.front(), samples.back(), samples.back() - samples.front());
  std::printf("median growth per 1000 %s: %+ld bytes, %+ld over 9000\n", steps_name, median,
              median * 9);
  return median;
}

// Whether the heap stays flat over 10,000 steps: the median growth per 1,000, scaled to the
// 9,000 between the first sample and the last, within the allowance.
inline bool HeapStaysFlat(const std::function<void()>& thousand_steps, const char* steps_name) {
  return HeapGrowthPerThousand(thousand_steps, steps_name) * 9 <= kHeapAllowance;
}
