// The panels' struts and the window manager's frame, as any client may write them: a
// _NET_WM_STRUT_PARTIAL or _NET_WM_STRUT of any count and values, on a monitor and X screen
// as the server carries them, and _NET_FRAME_EXTENTS of any values at any device pixel ratio.
#include <QMargins>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "placement_rule.h"
#include "scale.h"
#include "struts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const auto root_width = in.Take<std::uint16_t>();
  const auto root_height = in.Take<std::uint16_t>();
  const QSize root(root_width, root_height);
  const auto x = in.Take<std::int16_t>();
  const auto y = in.Take<std::int16_t>();
  const auto width = in.Take<std::uint16_t>();
  const auto height = in.Take<std::uint16_t>();
  const QRect monitor(x, y, width, height);
  std::vector<Strut> struts;
  for (int window = in.Take<std::uint8_t>() % 4; window > 0; --window) {
    // Mostly the counts a panel writes, sometimes another.
    const auto count = in.Take<std::uint8_t>();
    std::vector<long> values(count % 3 == 0 ? 12 : count % 3 == 1 ? 4 : count % 16);
    for (long& value : values) value = static_cast<long>(in.Take<std::int64_t>());
    const auto found = StrutsOf(values, root);
    struts.insert(struts.end(), found.begin(), found.end());
  }
  const QRect free = FreeOfStruts(monitor, root, struts);
  // Never more than the monitor.
  Check(free.isEmpty() || (monitor & free) == free);

  QMargins toolkit;
  QMargins system;
  for (QMargins* frame : {&toolkit, &system}) {
    const auto left = in.Take<std::int32_t>();
    const auto top = in.Take<std::int32_t>();
    const auto right = in.Take<std::int32_t>();
    const auto bottom = in.Take<std::int32_t>();
    *frame = QMargins(left, top, right, bottom);
  }
  const auto ratio = in.Take<double>();
  const QMargins frame = placement::WindowFrame(toolkit, system, ratio);
  for (const int side : {frame.left(), frame.top(), frame.right(), frame.bottom()}) {
    Check(side >= 0 && side <= 32767);
  }
  // As the rule then fits the window into the free area with it.
  const QSize sum(frame.left() + frame.right(), frame.top() + frame.bottom());
  scale::Fit(scale::Scale{}, free.size(), sum, ratio);
  return 0;
}
