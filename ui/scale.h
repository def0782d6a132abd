#pragma once

#include <QRect>

#include "layout.h"

class QScreen;

// How the design, drawn at layout::kDesignDpi, maps onto a screen: the one rule for the window
// and for every program that works out where the window's controls are.
namespace scale {

// Window pixels per design pixel, and what the fonts, sized in points, must be multiplied by
// to keep in step with the layout.
struct Scale {
  double layout = 1.0;
  double text = 1.0;
};

// What the rule reads of a screen.
struct Screen {
  double logical_dpi = layout::kDesignDpi;
  double device_pixel_ratio = 1.0;
  double device_width = 0;  // the whole screen, in device pixels
  double device_height = 0;
};

// From the screen's resolution, kept between half the design and twice the screen in device
// pixels, so that an absurd setting still gives a usable window.
Scale For(const Screen& screen);

// The same for a screen Qt reports; the design as drawn when there is none.
Scale For(const QScreen* screen);

// `scale` made just small enough, fonts with it, for the window and its `frame` (what the
// window manager adds to its width and height) to fit `room`, all in window pixels; never
// below the smallest scale For keeps to, half the design in device pixels.
Scale Fit(const Scale& scale, QSize room, QSize frame, double device_pixel_ratio);

// A font's design size in points at `scale`. Text made smaller is rounded down to whole
// pixels of the toolkit (`pixels_per_point` of them to a point, none when unknown), a quarter
// of a pixel at least, since its box's frame keeps its size, and to one pixel at least, as the
// boxes made smaller with it are: the toolkit's pixels, not the screen's, since
// the font engine on Windows rounds a size to them, half up, before it scales by the device
// pixel ratio; a size rounded up there no longer fits its box. Text at the design's size or
// larger is left as it is.
double Points(double design_points, const Scale& scale, double pixels_per_point);

// The margin a text box keeps around its text at `layout`, in window pixels: the toolkit's
// own four pixels at the design's scale, scaled with the box, since a margin kept at its size
// in a box made smaller takes room its text was designed to have, and the text wraps.
double TextMargin(double layout);

// The toolkit's pixels to a point on `screen`; 0 when there is none.
double PixelsPerPoint(const QScreen* screen);

// The smallest layout scale, in window pixels per design pixel, that For and Fit keep to on a
// screen of `device_pixel_ratio`: half the design in device pixels, where the text still reads.
double SmallestLayout(double device_pixel_ratio);

// A design length or rectangle in window pixels.
int Pixels(int design, double layout);
QRect Pixels(const layout::Rect& design, double layout);

}  // namespace scale
