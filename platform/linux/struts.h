#pragma once

#include <QRect>
#include <QSize>
#include <vector>

// A panel's reservation along one edge of the whole X screen, as _NET_WM_STRUT_PARTIAL gives
// it: `width` pixels in from that edge, over `start` to `end` (inclusive) along it.
struct Strut {
  enum Edge { kLeft, kRight, kTop, kBottom } edge;
  int width;
  int start;
  int end;
};

// The struts a window's _NET_WM_STRUT_PARTIAL (12 values) or _NET_WM_STRUT (4 values, each
// over the whole edge) hold; none for any other count, and none where a strip ends before it
// starts.
std::vector<Strut> StrutsOf(const std::vector<long>& values, QSize root);

// `monitor` less the struts on it, all in the X screen's pixels. A strut counts on a monitor
// when its inner edge lies inside it: one reaching across a monitor to the next belongs to
// the next, as a panel on that monitor's inner edge must reserve all of the first to be seen.
QRect FreeOfStruts(const QRect& monitor, QSize root, const std::vector<Strut>& struts);

// The part of `native`, a rectangle of the X screen's pixels on the monitor whose top left
// corner is `origin`, in the toolkit's pixels at `ratio` of them to one of the toolkit's: the
// monitor keeps its origin and is scaled about it, and an edge that falls inside one of the
// toolkit's pixels leaves that pixel out, so that a window inside the result is wholly inside
// `native` (a panel of an odd height at a ratio of 2 ends half way through a pixel).
QRect InToolkitPixels(const QRect& native, QPoint origin, double ratio);
