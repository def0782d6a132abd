#pragma once

#include <QFont>

// The window's fonts, sized in points at the design's resolution.
namespace fonts {

// The font of the window and of every control that sets no other.
QFont Sans(double points);

// The heading's.
QFont Heading(double points);

}  // namespace fonts
