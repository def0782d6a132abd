#include "scale_factor.h"

#include <QByteArray>
#include <QtGlobal>
#include <cmath>
#include <cstdio>

#include "printable.h"

namespace {

// Below this the window looks the same, as its layout keeps to a smallest scale, but the
// toolkit lays out and renders at ever larger sizes: 0.01 costs 200 MB, 1e-5 a gigabyte.
constexpr double kSmallestScaleFactor = 0.1;

}  // namespace

void DropUnusableScaleFactor() {
  const QByteArray value = qgetenv("QT_SCALE_FACTOR");
  if (value.isEmpty()) return;
  // Read as the toolkit reads it: surrounding spaces are fine, hexadecimal is not a number.
  bool number = false;
  const double factor = value.toDouble(&number);
  const char* why = nullptr;
  if (!number) {
    why = "which is not a number";
  } else if (!std::isfinite(factor) || factor <= 0) {
    why = "which is not a positive number";
  } else if (factor < kSmallestScaleFactor) {
    why = "which is too small to use (below 0.1)";
  } else {
    return;
  }
  std::fprintf(stderr, "statepairs: ignoring QT_SCALE_FACTOR=\"%s\", %s\n",
               Printable(value.toStdString()).c_str(), why);
  qunsetenv("QT_SCALE_FACTOR");
}
