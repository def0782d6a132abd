#include "window_frame.h"

#include <windows.h>
// After windows.h, which it needs.
#include <dwmapi.h>

namespace {

bool Read(quintptr native, RECT& outer, RECT& inner) {
  const HWND window = reinterpret_cast<HWND>(native);
  POINT origin{0, 0};
  if (window == nullptr || !GetWindowRect(window, &outer) || !GetClientRect(window, &inner) ||
      !ClientToScreen(window, &origin)) {
    return false;
  }
  // From Windows 10 on the resize borders are invisible and may lie off the screen: the frame
  // that counts is the one drawn, which only the compositor tells. Older systems and Wine draw
  // the borders, and there the two are the same.
  RECT drawn;
  if (SUCCEEDED(DwmGetWindowAttribute(window, DWMWA_EXTENDED_FRAME_BOUNDS, &drawn, sizeof drawn)) &&
      drawn.right > drawn.left && drawn.bottom > drawn.top) {
    outer = drawn;
  }
  OffsetRect(&inner, origin.x, origin.y);
  return true;
}

}  // namespace

std::optional<QRect> SystemFrameRect(quintptr native) {
  RECT outer;
  RECT inner;
  if (!Read(native, outer, inner)) return std::nullopt;
  return QRect(QPoint(outer.left, outer.top), QPoint(outer.right - 1, outer.bottom - 1));
}

QMargins SystemFrame(quintptr native) {
  RECT outer;
  RECT inner;
  if (!Read(native, outer, inner)) return {};
  return QMargins(
      static_cast<int>(inner.left - outer.left), static_cast<int>(inner.top - outer.top),
      static_cast<int>(outer.right - inner.right), static_cast<int>(outer.bottom - inner.bottom));
}

bool CanAskFrame() { return false; }

void AskFrame(quintptr /*native*/) {}

QMargins AskedFrame(quintptr /*native*/) { return {}; }

void MoveAgain(quintptr /*native*/, QPoint /*device*/) {}
