#include "scale.h"

#include <QScreen>
#include <algorithm>
#include <cmath>

#include "coordinates.h"

namespace scale {

namespace {

// Device pixels per design pixel below which the text no longer reads.
constexpr double kSmallest = 0.5;

// Of the toolkit's pixels, how much less than the box's share a font made smaller keeps: the
// frames and margins of a text box do not shrink with it, and a font rounded down by less
// than this fills the rest of its box beyond what the design allows.
constexpr double kFontSlack = 0.25;

}  // namespace

Scale For(const Screen& screen) {
  const double wanted = screen.logical_dpi / layout::kDesignDpi;
  const double ratio = screen.device_pixel_ratio;
  const double smallest = kSmallest;
  // No screen is larger than the window system carries.
  const auto device = [](double length) {
    return std::clamp(length, 0.0, double{coordinates::kLargest});
  };
  const double largest = 2.0 * std::min(device(screen.device_width) / layout::kClientArea.width,
                                        device(screen.device_height) / layout::kClientArea.height);
  if (!(wanted > 0) || !(ratio > 0) || !std::isfinite(wanted) || !std::isfinite(ratio)) {
    return {smallest, 1.0};
  }
  const double bounded = std::clamp(wanted * ratio, smallest, std::max(smallest, largest));
  if (bounded == wanted * ratio) return {wanted, 1.0};
  return {bounded / ratio, bounded / (wanted * ratio)};
}

Scale For(const QScreen* screen) {
  if (screen == nullptr) return {};
  const double ratio = screen->devicePixelRatio();
  const QSizeF device = QSizeF(screen->geometry().size()) * ratio;
  return For(Screen{screen->logicalDotsPerInch(), ratio, device.width(), device.height()});
}

Scale Fit(const Scale& scale, QSize room, QSize frame, double device_pixel_ratio) {
  // In doubles: a frame from another client may be as large as an int.
  const double fits =
      std::min((static_cast<double>(room.width()) - frame.width()) / layout::kClientArea.width,
               (static_cast<double>(room.height()) - frame.height()) / layout::kClientArea.height);
  if (!(device_pixel_ratio > 0) || scale.layout <= fits) return scale;
  const double layout = std::max(fits, SmallestLayout(device_pixel_ratio));
  if (layout >= scale.layout) return scale;
  return {layout, scale.text * layout / scale.layout};
}

double Points(double design_points, const Scale& scale, double pixels_per_point) {
  const double sized = design_points * scale.text;
  if (scale.text >= 1 || !(pixels_per_point > 0)) return sized;
  return std::max(1.0, std::floor(sized * pixels_per_point - kFontSlack)) / pixels_per_point;
}

double TextMargin(double layout) { return 4.0 * layout; }

double PixelsPerPoint(const QScreen* screen) {
  return screen ? screen->logicalDotsPerInch() / 72.0 : 0;
}

double SmallestLayout(double device_pixel_ratio) { return kSmallest / device_pixel_ratio; }

int Pixels(int design, double layout) {
  const double pixels = std::round(design * layout);
  // Within what the window system carries, and no more than an int holds.
  if (!(pixels >= coordinates::kSmallest)) return pixels > 0 ? coordinates::kLargest : 0;
  return static_cast<int>(std::min(pixels, double{coordinates::kLargest}));
}

QRect Pixels(const layout::Rect& design, double layout) {
  return QRect(Pixels(design.left, layout), Pixels(design.top, layout),
               Pixels(design.width, layout), Pixels(design.height, layout));
}

}  // namespace scale
