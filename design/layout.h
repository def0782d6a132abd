#pragma once

// The window as designed: every position and size, in pixels at kDesignDpi, relative to the
// parent's client area. The window scales it to the screen; the tests check against it.
namespace layout {

struct Rect {
  int left;
  int top;
  int width;
  int height;
};

inline constexpr double kDesignDpi = 120.0;
// Type sizes in points, which the screen's resolution maps to pixels.
inline constexpr double kTextPoints = 12.0;
inline constexpr double kCreditPoints = 10.0;

inline constexpr Rect kClientArea = {0, 0, 1085, 715};
inline constexpr Rect kStaticText1 = {0, 692, 1085, 23};
inline constexpr Rect kPanel1 = {0, 0, 1085, 692};
// Inside Panel1. The heading is sized to its text; only its position is designed.
inline constexpr Rect kDisplayLbl = {648, 16, 327, 28};
inline constexpr Rect kSearchBtn = {40, 416, 417, 41};
inline constexpr Rect kMemo1 = {32, 16, 601, 377};
inline constexpr Rect kMemo2 = {656, 48, 417, 625};

}  // namespace layout
