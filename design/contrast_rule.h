#pragma once

#include <vector>

#include "design_colours.h"

// The WCAG 2.1 contrast measure, and the rule that keeps a designed text colour readable, in
// standard C++: the window follows it on the desktop's scheme, and the web edition's style
// sheet is written by it.
namespace contrast {

using design_colours::Rgb;

// What body text needs against its background.
inline constexpr double kMinimum = 4.5;

// What a mark that is not text needs, such as the ring that shows the focus.
inline constexpr double kMarkMinimum = 3.0;

// The relative luminance of an opaque colour, from 0 (black) to 1 (white).
double Luminance(const Rgb& colour);

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
double Ratio(const Rgb& a, const Rgb& b);

// `designed` itself when it reaches `minimum` against every one of `backgrounds`; otherwise the
// colour of the same hue and saturation whose lightness is nearest the designed one and does.
// When no lightness reaches it against all of them, the one with the best worst case.
Rgb Readable(const Rgb& designed, const std::vector<Rgb>& backgrounds, double minimum = kMinimum);

}  // namespace contrast
