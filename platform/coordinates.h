#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>

// What the window system carries: X11 coordinates are 16 bits. Every position, length and
// frame that comes from the user or from another client is kept within them before any
// arithmetic, so that no sum or difference of a few of them can overflow an int.
namespace coordinates {

inline constexpr int kLargest = 32767;
inline constexpr int kSmallest = -32768;

inline int Position(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, kSmallest, kLargest));
}

inline int Length(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, kLargest));
}

inline QPoint Position(const QPoint& point) { return {Position(point.x()), Position(point.y())}; }

inline QSize Length(const QSize& size) { return {Length(size.width()), Length(size.height())}; }

// Read through its edges, as the width of a rectangle spanning more than an int overflows.
inline QRect Rect(const QRect& rect) {
  return {Position(rect.left()), Position(rect.top()),
          Length(std::int64_t{rect.right()} - rect.left() + 1),
          Length(std::int64_t{rect.bottom()} - rect.top() + 1)};
}

// A frame's sides, none of them negative.
inline QMargins Frame(const QMargins& frame) {
  return {Length(frame.left()), Length(frame.top()), Length(frame.right()), Length(frame.bottom())};
}

}  // namespace coordinates
