#include "button_faces.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "contrast.h"

QList<QColor> ButtonFaces(const QPushButton* button, const QPalette& palette,
                          const QColor& behind) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.palette = palette;
  // The gradients run top to bottom, so a narrow sample of the real height is enough.
  option.rect = QRect(0, 0, 64, std::max(button->height(), 16));
  option.features = button->isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
  if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  const QStyle* style = button->style();
  const QRect inside = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  QImage image(option.rect.size(), QImage::Format_RGB32);
  QList<QColor> faces;
  const QStyle::State looks[] = {
      QStyle::State_Raised, QStyle::State_Raised | QStyle::State_MouseOver, QStyle::State_Sunken};
  for (const QStyle::State look : looks) {
    option.state = QStyle::State_Enabled | QStyle::State_Active | look;
    image.fill(behind);
    QPainter painter(&image);
    style->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, button);
    painter.end();
    // The lightest and the darkest, so that the text reads against every shade between.
    QColor lightest = behind;
    QColor darkest = behind;
    bool first = true;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      const QColor colour = image.pixelColor(inside.center().x(), y);
      const double luminance = contrast::Luminance(colour);
      if (first || luminance > contrast::Luminance(lightest)) lightest = colour;
      if (first || luminance < contrast::Luminance(darkest)) darkest = colour;
      first = false;
    }
    faces << lightest << darkest;
  }
  return faces;
}
