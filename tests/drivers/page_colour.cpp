// Prints the colour most of the area X Y WIDTH HEIGHT of a PNG file is painted in, the page
// behind its text, as "#rrggbb LUMINANCE"; or, given --design, the designed puzzle page's.
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <cstdio>

#include "contrast.h"
#include "design_colours.h"

namespace {

void Print(const QColor& colour) {
  std::printf("%s %.4f\n", colour.name().toLatin1().constData(), contrast::Luminance(colour));
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && QByteArray(argv[1]) == "--design") {
    const design_colours::Rgb page = design_colours::kPuzzlePage;
    Print(QColor(page.red, page.green, page.blue));
    return 0;
  }
  if (argc != 6) {
    std::fprintf(stderr, "usage: page_colour IMAGE X Y WIDTH HEIGHT | page_colour --design\n");
    return 2;
  }
  const QImage image(QString::fromLocal8Bit(argv[1]));
  if (image.isNull()) return 1;
  int area[4];
  for (int k = 0; k < 4; ++k) area[k] = QString::fromLocal8Bit(argv[k + 2]).toInt();
  const QImage part = image.copy(area[0], area[1], area[2], area[3]);
  QHash<QRgb, int> counts;
  for (int y = 0; y < part.height(); ++y) {
    for (int x = 0; x < part.width(); ++x) ++counts[part.pixel(x, y)];
  }
  if (counts.isEmpty()) return 1;
  QRgb most = counts.begin().key();
  for (auto it = counts.begin(); it != counts.end(); ++it) {
    if (it.value() > counts[most]) most = it.key();
  }
  Print(QColor(most));
  return 0;
}
