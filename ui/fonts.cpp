#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace fonts {
namespace {

// The first of `families` that is installed, else the first. Qt would try the missing ones
// through fontconfig's substitutes, a slow search at start-up.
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
  // Every text here is in the chosen fonts' own character set, so Qt need not gather
  // fallback fonts for missing characters; that search is a large part of start-up. Nor does
  // plain Latin text need OpenType shaping: characters map straight to glyphs.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
  return font;
}

}  // namespace

QFont Sans(double points) { return Font({"Arial", "Liberation Sans"}, points); }

QFont Heading(double points) { return Font({"Comic Sans MS", "Comic Neue"}, points); }

}  // namespace fonts
