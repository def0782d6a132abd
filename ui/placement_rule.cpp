/*
 * Turns a description of the screen, the frame and the user's wishes into a client size and
 * position, through functions that keep no state between calls. TakeGeometry hands each option's
 * value to ParseGeometry, and what it finds reaches Decide as part of a Desktop. Decide bounds
 * that Desktop first, then settles the size, and only then the position, which depends on the size
 * with the frame added. LayoutFor goes the other way, from a client size already given to a scale,
 * using the same scale::Fit as Decide so that the two agree.
 */
#include "placement_rule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "coordinates.h"
#include "layout.h"

namespace placement {

namespace {

// Reads the digits at the start of `text` into `value`, taking them off.
bool TakeNumber(std::string_view& text, int& value) {
  // from_chars takes a minus sign of its own, so "+-5" gives an offset of -5, which lies beyond
  // the screen's left or top edge. A number too large for an int fails and leaves `text` as it
  // was.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return true;
}

// The sign is read apart from the number because "+0" and "-0" name opposite edges, which an int
// could not tell apart.
bool TakeSign(std::string_view& text, bool& minus) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  minus = text.front() == '-';
  text.remove_prefix(1);
  return true;
}

QSize Size(const QMargins& margins) {
  return QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// Only the layout part of the scale sets the client size; the text part has no say in it.
QSize Design(const scale::Scale& scale) {
  return scale::Pixels(layout::kClientArea, scale.layout).size();
}

bool Within(QSize inner, QSize outer) {
  return inner.width() <= outer.width() && inner.height() <= outer.height();
}

// What the desktop says, each length and position kept to what the window system carries.
Desktop Bounded(Desktop desktop) {
  desktop.screen = coordinates::Rect(desktop.screen);
  desktop.free_area = coordinates::Rect(desktop.free_area);
  desktop.frame = coordinates::Frame(desktop.frame);
  const double ratio = desktop.device_pixel_ratio;
  // Written as a negated range test so that NaN, for which every comparison is false, becomes 1
  // too.
  if (!(ratio >= kSmallestRatio && ratio <= kLargestRatio)) desktop.device_pixel_ratio = 1.0;
  if (desktop.user && desktop.user->size) {
    desktop.user->size = coordinates::Length(*desktop.user->size);
  }
  if (desktop.user && desktop.user->offset) {
    desktop.user->offset = coordinates::Position(*desktop.user->offset);
  }
  if (desktop.placed_frame) desktop.placed_frame = coordinates::Rect(*desktop.placed_frame);
  return desktop;
}

}  // namespace

std::optional<UserGeometry> ParseGeometry(std::string_view text) {
  if (!text.empty() && text.front() == '=') text.remove_prefix(1);
  UserGeometry geometry;
  // A leading digit commits the text to a whole size: "800" or "800x" is refused, while "+10+60"
  // goes straight to the offset.
  if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
    int width = 0;
    int height = 0;
    if (!TakeNumber(text, width) || text.empty() || (text.front() != 'x' && text.front() != 'X'))
      return std::nullopt;
    text.remove_prefix(1);
    if (!TakeNumber(text, height) || width <= 0 || height <= 0) return std::nullopt;
    geometry.size = QSize(width, height);
  }
  if (!text.empty()) {
    int x = 0;
    int y = 0;
    // Both offsets are required and nothing may follow them, so "+10" is refused. "+10-20" gives
    // the offset 10, 20 with only from_bottom set.
    if (!TakeSign(text, geometry.from_right) || !TakeNumber(text, x) ||
        !TakeSign(text, geometry.from_bottom) || !TakeNumber(text, y) || !text.empty())
      return std::nullopt;
    geometry.offset = QPoint(x, y);
  }
  // Reached with neither part by an empty text or a lone "=".
  if (!geometry.size && !geometry.offset) return std::nullopt;
  return geometry;
}

std::optional<UserGeometry> TakeGeometry(int& argc, char* argv[],
                                         std::vector<std::string>& refused) {
  std::optional<UserGeometry> found;
  // The arguments kept are moved down within argv itself; `kept` never passes `k`, so no argument
  // is overwritten before it is read.
  int kept = 1;
  for (int k = 1; k < argc; ++k) {
    std::string_view option = argv[k];
    // Only the view loses a dash: an option that is not a geometry stays in argv as it was
    // written.
    if (option.substr(0, 2) == "--") option.remove_prefix(1);
    if (k + 1 < argc && (option == "-geometry" || option == "-qwindowgeometry")) {
      if (auto geometry = ParseGeometry(argv[k + 1])) {
        found = geometry;
      } else {
        refused.emplace_back(argv[k + 1]);
      }
      // The value is skipped even when refused, and an earlier valid geometry then still stands.
      ++k;
      continue;
    }
    argv[kept++] = argv[k];
  }
  if (kept < argc) argv[kept] = nullptr;
  argc = kept;
  return found;
}

Decision Decide(const Desktop& given) {
  if (given.window_manager_sizes) return {};
  const Desktop desktop = Bounded(given);
  const QSize frame = Size(desktop.frame);
  const QRect& area = desktop.free_area;
  Decision decision;
  // The minimum is applied last, so it wins where the screen is smaller than it.
  if (desktop.user && desktop.user->size) {
    // No larger than the screen, and no smaller than the window's minimum, where the controls
    // would cover each other.
    decision.size = desktop.user->size->boundedTo(desktop.screen.size())
                        .expandedTo(Design(
                            scale::Scale{scale::SmallestLayout(desktop.device_pixel_ratio), 1.0}));
  } else {
    // Scaled by a fraction, the toolkit rounds every length to its own pixels: one spare
    // keeps the rounded window inside the area.
    const double ratio = desktop.device_pixel_ratio;
    // At a ratio of 1.5 an area of 1280x800 is offered as 1279x799; at 2 it is offered whole.
    const int spare = ratio == std::floor(ratio) ? 0 : 1;
    decision.size =
        Design(scale::Fit(desktop.screen_scale, area.size() - QSize(spare, spare), frame, ratio));
  }
  const QSize outer = *decision.size + frame;
  // Positions below are worked out for the frame's corner; adding this gives the client area's
  // corner.
  const QPoint inside(desktop.frame.left(), desktop.frame.top());
  if (desktop.user && desktop.user->offset) {
    const UserGeometry& user = *desktop.user;
    const QRect& screen = desktop.screen;
    // With "-0" on a screen 1920 wide starting at 0, an outer width of 816 gives 1104, so the
    // frame's right side meets the screen's edge.
    const int x = user.from_right
                      ? screen.left() + screen.width() - user.offset->x() - outer.width()
                      : screen.left() + user.offset->x();
    const int y = user.from_bottom
                      ? screen.top() + screen.height() - user.offset->y() - outer.height()
                      : screen.top() + user.offset->y();
    decision.position = coordinates::Position(QPoint(x, y) + inside);
    return decision;
  }
  // Tested after the user's offset, which therefore holds in a restored session too.
  if (desktop.session_restored) return decision;
  if (!Within(outer, area.size())) {
    // Too large even at the smallest scale: the window manager knows best where it goes,
    // unless it was put somewhere already; then its title bar is kept in reach.
    if (desktop.placed_frame) {
      const QPoint at = desktop.placed_frame->topLeft();
      decision.position = coordinates::Position(
          QPoint(std::max(at.x(), area.left()), std::max(at.y(), area.top())) + inside);
    }
    return decision;
  }
  // Halves are rounded down, not up as QRect::center does, since the frame's real size may be
  // a fraction of a pixel more than its rounded one.
  decision.position =
      coordinates::Position(QPoint(area.left() + (area.width() - outer.width()) / 2,
                                   area.top() + (area.height() - outer.height()) / 2) +
                            inside);
  return decision;
}

bool SizedByWindowManager(std::span<const QSize> asked, QSize given) {
  return !asked.empty() && std::none_of(asked.begin(), asked.end(), [given](QSize size) {
    // Both sides must match the same request: with 800x600 asked for, 798x601 counts as that
    // request and 797x600 does not.
    return std::abs(size.width() - given.width()) <= 2 &&
           std::abs(size.height() - given.height()) <= 2;
  });
}

QMargins WindowFrame(QMargins given_count, QMargins given_system, double device_pixel_ratio) {
  const double ratio = device_pixel_ratio;
  QMargins counted = coordinates::Frame(given_count);
  const QMargins system = coordinates::Frame(given_system);
  if (system.isNull() || !(ratio >= kSmallestRatio && ratio <= kLargestRatio)) return counted;
  if (counted.isNull()) {
    const auto rounded = [ratio](int device) {
      return coordinates::Length(std::llround(device / ratio));
    };
    counted = QMargins(rounded(system.left()), rounded(system.top()), rounded(system.right()),
                       rounded(system.bottom()));
  }
  const auto up = [ratio](int device) {
    // A hair below, so that whole device pixels over the ratio stay whole.
    return coordinates::Length(static_cast<std::int64_t>(std::ceil(device / ratio - 1e-9)));
  };
  // Rounding explains at most half a pixel. At a ratio of 1.5, a system side of 8 is 5.33: a
  // toolkit count of 5 stands, but a count of 0 becomes 6.
  const auto side = [&](int toolkit, int device) {
    return device / ratio > toolkit + 0.5 ? up(device) : toolkit;
  };
  QMargins frame(side(counted.left(), system.left()), side(counted.top(), system.top()),
                 side(counted.right(), system.right()), side(counted.bottom(), system.bottom()));
  // At 1.5, sides of 8 and 8 are counted as 5 and 5, yet together they need 10.67, rounded up to
  // 11, so the right becomes 6. The left and top stay, as Decide offsets the client area by them.
  frame.setRight(std::max(frame.right(), up(system.left() + system.right()) - frame.left()));
  frame.setBottom(std::max(frame.bottom(), up(system.top() + system.bottom()) - frame.top()));
  return frame;
}

scale::Scale LayoutFor(QSize given_client, const scale::Scale& screen_scale,
                       const scale::Scale& current, double device_pixel_ratio) {
  const QSize client = coordinates::Length(given_client);
  if (Within(Design(screen_scale), client)) return screen_scale;
  const QSize at_current = Design(current);
  if (current.layout < screen_scale.layout && Within(at_current, client) &&
      (at_current.width() == client.width() || at_current.height() == client.height())) {
    // The text shrinks in step with the layout, as in scale::Fit: a layout of 0.75 where the
    // screen's is 1.5 halves the text scale.
    return {current.layout, screen_scale.text * current.layout / screen_scale.layout};
  }
  // The frame is zero here because the client area already leaves it out.
  return scale::Fit(screen_scale, client, QSize(0, 0), device_pixel_ratio);
}

}  // namespace placement
