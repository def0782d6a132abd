#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace fonts {
namespace {

// The first of `families` that is installed, else the first. Qt would try the missing ones
// through fontconfig's substitutes, a slow search at start-up: the first paint comes 4% later
// when the families are handed to Qt as they are (66.0 against 61.9 ms; desktop_bench.sh
// comparing the two builds, 150 rounds).
QString FirstInstalled(const QStringList& families) {
  static const QStringList installed = QFontDatabase::families();
  for (const QString& family : families) {
    if (installed.contains(family)) return family;
  }
  return families.first();
}

QFont Font(const QStringList& families, double points) {
  QFont font;
  font.setFamily(FirstInstalled(families));
  font.setPointSizeF(points);
  // Left to merge fallback fonts and to shape: both text boxes take whatever a user types or
  // pastes, and the credit line shows a folder's name, in any script. Qt looks for a fallback
  // font only when a character is missing from the chosen one, which the program's own texts
  // never are; the first paint comes about 3% later than with merging off (desktop_bench.sh
  // comparing the two builds, 150 rounds, twice), and shaping costs nothing measurable.
  return font;
}

}  // namespace

QFont Sans(double points) { return Font({"Arial", "Liberation Sans"}, points); }

QFont Heading(double points) { return Font({"Comic Sans MS", "Comic Neue"}, points); }

}  // namespace fonts
