#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scale.h"

// Where the window goes and how large it is made, decided from what the desktop says: no
// toolkit window in sight, so that every case can be tried in a table. Placement carries the
// decisions out; the window lays itself out for whatever size it ends up with (LayoutFor).
// All lengths are in window pixels.
namespace placement {

// A geometry the user gave, as X11 programs take it with -geometry: WIDTHxHEIGHT, an offset
// from a corner, or both ("800x600+10+60", "-0-0"). A minus sign counts from the right or
// bottom edge of the screen to the frame's right or bottom.
struct UserGeometry {
  std::optional<QSize> size;
  std::optional<QPoint> offset;
  bool from_right = false;
  bool from_bottom = false;

  bool operator==(const UserGeometry&) const = default;
};

// The geometry `text` gives, with or without the leading '='; none when it is not one.
std::optional<UserGeometry> ParseGeometry(std::string_view text);

// The geometry the command line asks for with -geometry (as the toolkit reads it on X11) or
// -qwindowgeometry (as it reads it everywhere), either with one dash or two; the last one
// given wins. Each is taken out of argv with its value, which is added to `refused` when it
// is not a geometry: the toolkit would apply part of any of them on its own, before the
// window is placed whole. To be called before the toolkit sees argv.
std::optional<UserGeometry> TakeGeometry(int& argc, char* argv[],
                                         std::vector<std::string>& refused);

// What the desktop says about the window's screen and the window.
struct Desktop {
  QRect screen;     // the whole screen
  QRect free_area;  // the screen less its panels
  // What the window manager adds around the window; null while it is not known.
  QMargins frame;
  scale::Scale screen_scale;  // the design's scale on this screen, scale::For
  double device_pixel_ratio = 1.0;
  std::optional<UserGeometry> user;
  // A session manager restarted the program: the window manager puts the window back where
  // the session had it.
  bool session_restored = false;
  // Maximised, fullscreen or tiled: the window manager decides the size.
  bool window_manager_sizes = false;
  // Where the window's frame is now, when the program has placed it before.
  std::optional<QRect> placed_frame;
};

// What to do with the window: the size and the position of its client area. What is not
// given is left as it is, to the window manager or the user.
struct Decision {
  std::optional<QSize> size;
  std::optional<QPoint> position;

  bool operator==(const Decision&) const = default;
};

// The device pixel ratios the rule takes from the toolkit; any other is taken as 1.
inline constexpr double kSmallestRatio = 1.0 / 64;
inline constexpr double kLargestRatio = 64;

// Every length and position given is first kept to what the window system carries, 16 bits
// (a frame's sides and sizes to 0 to 32767). Where the window manager decides the size, nothing.
// Otherwise the size the user gave (no smaller than the smallest scale's layout, the window's
// minimum size), else the design's at the screen's scale made just small enough for the window and
// its frame to fit the free area, down to the smallest scale. The position the user gave, counted
// from the screen's corners with the frame included; else, in a restored session, none; else
// centred in the free area. A window too large for the free area even at the smallest scale
// is not centred but left where the window manager puts it, its title bar moved back into
// the free area if the program placed it before.
Decision Decide(const Desktop& desktop);

// Whether the window manager gave the window a size of its own, `given`, rather than one of
// the sizes the program `asked` for: more than the two pixels a window manager's rounding to
// resize steps can take from each. Nothing asked for, nothing to tell.
bool SizedByWindowManager(std::span<const QSize> asked, QSize given);

// The window manager's frame in window pixels, from the toolkit's count of it, `counted`, and
// the window manager's own word in device pixels, `system`, at `device_pixel_ratio`: never
// less than the real one either way, whose last device pixels would otherwise be off the
// screen. The toolkit's count, unless the system's says more: a side the toolkit counts short
// by more than its rounding is one it leaves out (the resize borders on Windows), taken whole
// and rounded up; and where rounding each side to the toolkit's pixels lost some of the whole
// (a border of one device pixel at a scale of 4), the right or bottom side makes up for it.
// With no count yet (a window not yet framed), the system's rounded as the toolkit will
// count it, so that the frame comes out the same before and after. Each side, given and
// given back, 0 to 32767.
QMargins WindowFrame(QMargins counted, QMargins system, double device_pixel_ratio);

// The scale the window's layout takes in a client area of `client`: the screen's own scale
// where the design fits at it, else the scale that just fits, never below the smallest. The
// scale the window has, `current`, is kept where it already fills the client area on one
// side, as a size worked out from it rounds back to a scale a hair smaller.
scale::Scale LayoutFor(QSize client, const scale::Scale& screen_scale, const scale::Scale& current,
                       double device_pixel_ratio);

}  // namespace placement
