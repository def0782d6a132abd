#pragma once

#include <QColor>
#include <QList>

class QPalette;
class QPushButton;

// The colours a button's face is painted in behind its text, at rest, under the pointer and
// pressed, as the style paints them: its gradients make them lighter or darker than the
// palette's Button colour. `behind` is what shows where the style paints nothing, as for a
// flat button. The lightest and the darkest of each, for contrast::Readable.
QList<QColor> ButtonFaces(const QPushButton* button, const QPalette& palette, const QColor& behind);
