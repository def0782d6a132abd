#include "struts.h"

#include <algorithm>
#include <cmath>

#include "coordinates.h"

std::vector<Strut> StrutsOf(const std::vector<long>& values, QSize root) {
  std::vector<Strut> struts;
  if (values.size() != 12 && values.size() != 4) return struts;
  // Any other client writes them: kept to what X coordinates can be.
  const auto at = [&](std::size_t k) { return coordinates::Length(values[k]); };
  const Strut::Edge edges[] = {Strut::kLeft, Strut::kRight, Strut::kTop, Strut::kBottom};
  for (std::size_t k = 0; k < 4; ++k) {
    if (at(k) == 0) continue;
    const int whole = k < 2 ? root.height() : root.width();
    const bool partial = values.size() == 12;
    const int start = partial ? at(4 + 2 * k) : 0;
    const int end = partial ? at(5 + 2 * k) : whole - 1;
    if (end >= start) struts.push_back({edges[k], at(k), start, end});
  }
  return struts;
}

QRect FreeOfStruts(const QRect& given_monitor, QSize given_root, const std::vector<Strut>& struts) {
  const QRect monitor = coordinates::Rect(given_monitor);
  const QSize root = coordinates::Length(given_root);
  QRect free = monitor;
  for (const Strut& given : struts) {
    const Strut strut{given.edge, coordinates::Length(given.width),
                      coordinates::Length(given.start), coordinates::Length(given.end)};
    const int length = strut.end - strut.start + 1;
    switch (strut.edge) {
      case Strut::kLeft:
        if (const QRect r(0, strut.start, strut.width, length);
            r.intersects(monitor) && r.right() < monitor.right()) {
          free.setLeft(std::max(free.left(), r.right() + 1));
        }
        break;
      case Strut::kRight:
        if (const QRect r(root.width() - strut.width, strut.start, strut.width, length);
            r.intersects(monitor) && r.left() > monitor.left()) {
          free.setRight(std::min(free.right(), r.left() - 1));
        }
        break;
      case Strut::kTop:
        if (const QRect r(strut.start, 0, length, strut.width);
            r.intersects(monitor) && r.bottom() < monitor.bottom()) {
          free.setTop(std::max(free.top(), r.bottom() + 1));
        }
        break;
      case Strut::kBottom:
        if (const QRect r(strut.start, root.height() - strut.width, length, strut.width);
            r.intersects(monitor) && r.top() > monitor.top()) {
          free.setBottom(std::min(free.bottom(), r.top() - 1));
        }
        break;
    }
  }
  return free;
}

QRect InToolkitPixels(const QRect& native, QPoint origin, double ratio) {
  if (!(ratio > 0)) return native;
  // A hair either way, so that whole pixels over the ratio stay whole.
  const auto up = [ratio](int from, int to) {
    return from + static_cast<int>(std::ceil((to - from) / ratio - 1e-9));
  };
  const auto down = [ratio](int from, int to) {
    return from + static_cast<int>(std::floor((to - from) / ratio + 1e-9));
  };
  const int left = up(origin.x(), native.left());
  const int top = up(origin.y(), native.top());
  const int right = down(origin.x(), native.left() + native.width());
  const int bottom = down(origin.y(), native.top() + native.height());
  return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}
