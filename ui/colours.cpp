#include "colours.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "button_faces.h"
#include "contrast.h"

namespace colours {
namespace {

// As designed.
const QColor kPuzzlePage(255, 255, 234);
const QColor kButtonText(128, 0, 0);
const QColor kCreditText(0, 0, 255);

// Sets a background and the text drawn on it together, so that neither is left to a scheme
// the other was not chosen for.
void Set(QWidget* widget, QPalette::ColorRole background, const QColor& page,
         QPalette::ColorRole foreground, const QColor& text) {
  QPalette palette = widget->palette();
  palette.setColor(background, page);
  palette.setColor(foreground, text);
  widget->setPalette(palette);
}

}  // namespace

void Apply(const Controls& controls, const QPalette& scheme, QPalette::ColorRole window_role) {
  const QColor window = scheme.color(window_role);

  // On a dark scheme the puzzle takes the scheme's own page: a cream page would glare there,
  // and a dark page tinted cream would only lower the contrast the scheme was chosen for.
  const QColor page = contrast::IsDark(scheme) ? scheme.color(QPalette::Base) : kPuzzlePage;
  const QColor words = contrast::Readable(scheme.color(QPalette::Text), {page});
  // The page is painted by the box's viewport, which a theme may have handed a palette of its own.
  for (QWidget* puzzle : {static_cast<QWidget*>(controls.puzzle), controls.puzzle->viewport()}) {
    Set(puzzle, QPalette::Base, page, QPalette::Text, words);
  }

  Set(controls.heading, QPalette::Window, window, QPalette::WindowText,
      contrast::Readable(scheme.color(QPalette::WindowText), {window}));

  const QColor face = scheme.color(QPalette::Button);
  Set(controls.button, QPalette::Button, face, QPalette::ButtonText,
      contrast::Readable(kButtonText, ButtonFaces(controls.button, scheme, window)));
  Set(controls.credit, QPalette::Button, face, QPalette::ButtonText,
      contrast::Readable(kCreditText, ButtonFaces(controls.credit, scheme, window)));
}

}  // namespace colours
