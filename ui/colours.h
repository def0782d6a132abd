#pragma once

#include <QPalette>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The window's colours on the desktop's scheme: the designed ones wherever they read well, of
// the same hue but lighter or darker where they would not.
namespace colours {

// The controls that carry colours of their own.
struct Controls {
  QPlainTextEdit* puzzle;
  QLabel* heading;
  QPushButton* button;
  QPushButton* credit;
};

// Colours `controls` for `scheme`, the window's palette, whose `window` role is painted
// behind them. The controls' own palettes hold only what is set here.
void Apply(const Controls& controls, const QPalette& scheme, QPalette::ColorRole window);

}  // namespace colours
