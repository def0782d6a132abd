#include "desktop_scheme.h"

#include <QApplication>
#include <QStyle>

#include "contrast.h"

namespace desktop_scheme {
namespace {

struct Colours {
  QColor window, window_text, base, text, button, highlight, highlighted_text, link;
};

// A dark scheme as the desktops that report one without the toolkit paint it.
constexpr QRgb kDarkWindow = 0x353535, kDarkText = 0xeeeeec, kDarkBase = 0x2d2d2d,
               kDarkHighlight = 0x15539e, kDarkLink = 0x62a0ea;

QPalette Palette(const Colours& c) {
  QPalette palette = QApplication::style()->standardPalette();
  palette.setColor(QPalette::Window, c.window);
  palette.setColor(QPalette::WindowText, c.window_text);
  palette.setColor(QPalette::Base, c.base);
  palette.setColor(QPalette::AlternateBase, c.base);
  palette.setColor(QPalette::Text, c.text);
  palette.setColor(QPalette::Button, c.button);
  palette.setColor(QPalette::ButtonText, c.window_text);
  palette.setColor(QPalette::BrightText, c.window_text);
  palette.setColor(QPalette::ToolTipBase, c.base);
  palette.setColor(QPalette::ToolTipText, c.text);
  palette.setColor(QPalette::PlaceholderText, c.text);
  palette.setColor(QPalette::Highlight, c.highlight);
  palette.setColor(QPalette::HighlightedText, c.highlighted_text);
  palette.setColor(QPalette::Link, c.link);
  palette.setColor(QPalette::LinkVisited, c.link);
  return palette;
}

// High contrast in black and white, its links and selection in a colour that keeps it.
const Colours kHighContrastLight = {Qt::white, Qt::black,         Qt::white, Qt::black,
                                    Qt::white, QColor(0, 0, 160), Qt::white, QColor(0, 0, 160)};
const Colours kHighContrastDark = {Qt::black, Qt::white,           Qt::black, Qt::white,
                                   Qt::black, QColor(255, 255, 0), Qt::black, QColor(255, 255, 0)};

bool HighContrastLook(Look look) {
  return look == Look::kHighContrastLight || look == Look::kHighContrastDark;
}

}  // namespace

Follower::Follower() : toolkit(QApplication::palette()) {}

void Follower::Follow(const DesktopAppearance& appearance) {
  const Look wanted = ChooseLook(appearance, contrast::IsDark(toolkit));
  if (wanted == look) return;
  // Set first: the window asks for it when the new palette arrives.
  look = wanted;
  switch (look) {
    case Look::kToolkit:
      QApplication::setPalette(toolkit);
      break;
    case Look::kLight:
      QApplication::setPalette(QApplication::style()->standardPalette());
      break;
    case Look::kDark:
      QApplication::setPalette(
          Palette({QColor(kDarkWindow), QColor(kDarkText), QColor(kDarkBase), QColor(kDarkText),
                   QColor(kDarkWindow), QColor(kDarkHighlight), Qt::white, QColor(kDarkLink)}));
      break;
    case Look::kHighContrastLight:
      QApplication::setPalette(Palette(kHighContrastLight));
      break;
    case Look::kHighContrastDark:
      QApplication::setPalette(Palette(kHighContrastDark));
      break;
  }
}

std::optional<colours::HighContrast> Follower::HighContrast() const {
  if (!HighContrastLook(look)) return std::nullopt;
  return colours::HighContrast{QApplication::palette().color(QPalette::Link)};
}

}  // namespace desktop_scheme
