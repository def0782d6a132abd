#include "contrast_rule.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace contrast {
namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double WorstRatio(const Rgb& text, const std::vector<Rgb>& backgrounds) {
  double worst = 21.0;
  for (const Rgb& background : backgrounds) worst = std::min(worst, Ratio(text, background));
  return worst;
}

struct Hsl {
  double hue;  // 0 to 6
  double saturation;
  double lightness;
};

Hsl ToHsl(const Rgb& c) {
  const double r = c.red / 255.0, g = c.green / 255.0, b = c.blue / 255.0;
  const double high = std::max({r, g, b}), low = std::min({r, g, b});
  const double lightness = (high + low) / 2;
  const double range = high - low;
  if (range == 0) return {0, 0, lightness};
  const double saturation = range / (1 - std::fabs(2 * lightness - 1));
  const double hue = high == r   ? std::fmod((g - b) / range + 6, 6)
                     : high == g ? (b - r) / range + 2
                                 : (r - g) / range + 4;
  return {hue, saturation, lightness};
}

Rgb FromHsl(const Hsl& c) {
  const double chroma = (1 - std::fabs(2 * c.lightness - 1)) * c.saturation;
  const double x = chroma * (1 - std::fabs(std::fmod(c.hue, 2) - 1));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(c.hue) % 6) {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
  }
  const double m = c.lightness - chroma / 2;
  const auto channel = [&](double v) {
    return std::clamp(static_cast<int>(std::lround((v + m) * 255)), 0, 255);
  };
  return {channel(r), channel(g), channel(b)};
}

}  // namespace

double Luminance(const Rgb& c) {
  return 0.2126 * Linear(c.red) + 0.7152 * Linear(c.green) + 0.0722 * Linear(c.blue);
}

double Ratio(const Rgb& a, const Rgb& b) {
  const double first = Luminance(a);
  const double second = Luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Rgb Readable(const Rgb& designed, const std::vector<Rgb>& backgrounds, double minimum) {
  double best_ratio = WorstRatio(designed, backgrounds);
  if (best_ratio >= minimum) return designed;
  const Hsl hsl = ToHsl(designed);
  Rgb best = designed;
  // Outward from the designed lightness, one step each way at a time: the first that reads
  // is the nearest.
  for (int step = 1; step <= 255; ++step) {
    for (const int sign : {-1, 1}) {
      Hsl candidate = hsl;
      candidate.lightness = std::clamp(hsl.lightness + sign * step / 255.0, 0.0, 1.0);
      const Rgb colour = FromHsl(candidate);
      const double ratio = WorstRatio(colour, backgrounds);
      if (ratio >= minimum) return colour;
      if (ratio > best_ratio) {
        best = colour;
        best_ratio = ratio;
      }
    }
  }
  return best;
}

}  // namespace contrast
