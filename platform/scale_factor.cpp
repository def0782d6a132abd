#include "scale_factor.h"

#include <QByteArrayList>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "printable.h"

namespace {

// Below 1 the toolkit draws windows broken on X11, a bare widget as well as this one: the
// puzzle over most of the window, the button, the list and the credit line missing (0.5, 0.6
// and 0.75 tried). Far below, it also lays out and renders at ever larger sizes.
constexpr double kSmallestFactor = 1.0;
// Half the design's height times this must fit an 8K screen (see scale_factor.h).
constexpr double kLargestFactor = 12.0;
// The toolkit's pixel at its usual 96 dpi.
constexpr int kToolkitDpi = 96;

const char* const kSettings[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"};

// What is wrong with a factor, if anything.
std::optional<std::string> FactorFault(const QByteArray& value) {
  // Read as the toolkit reads it: surrounding spaces are fine, hexadecimal is not a number.
  bool number = false;
  const double factor = value.toDouble(&number);
  if (!number) return "not a number";
  if (!std::isfinite(factor) || factor <= 0) return "not a positive number";
  if (factor < kSmallestFactor) return "below 1, too small for the toolkit to draw";
  if (factor > kLargestFactor) return "above 12, too large for any screen";
  return std::nullopt;
}

std::optional<std::string> WhyUnusableFactor(const QByteArray& value) {
  if (const auto fault = FactorFault(value)) return "which is " + *fault;
  return std::nullopt;
}

std::optional<std::string> WhyUnusableScreenFactors(const QByteArray& value) {
  // The toolkit takes "factor;factor" by screen order or "name=factor;name=factor", and skips
  // an entry that is not a positive number; one the window cannot use drops them all, as
  // which screen the others then meant is no longer sure.
  for (const QByteArray& entry : value.split(';')) {
    const QByteArray factor = entry.mid(entry.lastIndexOf('=') + 1);
    bool number = false;
    const double read = factor.toDouble(&number);
    if (!number || !(read > 0)) continue;
    if (const auto fault = FactorFault(factor)) {
      return "whose \"" + Printable(factor.toStdString()) + "\" is " + *fault;
    }
  }
  return std::nullopt;
}

std::optional<std::string> WhyUnusableDpi(const QByteArray& value) {
  // As the toolkit reads it: a whole number in any base C knows, 0 or none for unset.
  bool number = false;
  const int dpi = value.toInt(&number, 0);
  if (!number) return "which is not a whole number";
  if (dpi < 0) return "which is not a positive number";
  if (dpi > kLargestFactor * kToolkitDpi) return "which is above 1152, too large for any screen";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WhyUnusable(const char* name, const QByteArray& value) {
  if (value.isEmpty()) return std::nullopt;
  if (std::strcmp(name, "QT_SCALE_FACTOR") == 0) return WhyUnusableFactor(value);
  if (std::strcmp(name, "QT_SCREEN_SCALE_FACTORS") == 0) return WhyUnusableScreenFactors(value);
  if (std::strcmp(name, "QT_FONT_DPI") == 0) return WhyUnusableDpi(value);
  return std::nullopt;
}

void DropUnusableScaleSettings() {
  for (const char* name : kSettings) {
    const QByteArray value = qgetenv(name);
    const auto why = WhyUnusable(name, value);
    if (!why) continue;
    std::fprintf(stderr, "statepairs: ignoring %s=\"%s\", %s\n", name,
                 Printable(value.toStdString()).c_str(), why->c_str());
    qunsetenv(name);
  }
}
