#include "legibility.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <map>

#include "contrast.h"

double Legibility(const QImage& area) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) ++counts[area.pixel(x, y) | 0xff000000u];
  }
  QRgb background = 0;
  int most = 0;
  for (const auto& [rgb, count] : counts) {
    if (count > most) {
      most = count;
      background = rgb;
    }
  }
  double strongest = 1.0;
  for (const auto& entry : counts) {
    strongest = std::max(strongest, contrast::Ratio(QColor(entry.first), QColor(background)));
  }
  return strongest;
}
