// The geometry parser and the placement rule, fed what the user and the desktop could give:
// a screen and free area as the X server carries them, any frame extents another client may
// write, any resolution and ratio, and any -geometry text.
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "placement_rule.h"
#include "scale.h"

namespace {

constexpr int kLargest = 32767;
constexpr int kSmallest = -32768;

QRect XRect(FuzzInput& in) {
  const auto x = in.Take<std::int16_t>();
  const auto y = in.Take<std::int16_t>();
  const auto width = in.Take<std::uint16_t>();
  const auto height = in.Take<std::uint16_t>();
  return QRect(x, y, width, height);
}

bool Carried(const QPoint& point) {
  return point.x() >= kSmallest && point.x() <= kLargest && point.y() >= kSmallest &&
         point.y() <= kLargest;
}

bool Carried(const QSize& size) {
  return size.width() >= 0 && size.width() <= kLargest && size.height() >= 0 &&
         size.height() <= kLargest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  placement::Desktop desktop;
  desktop.screen = XRect(in);
  desktop.free_area = XRect(in);
  const auto left = in.Take<std::int32_t>();
  const auto top = in.Take<std::int32_t>();
  const auto right = in.Take<std::int32_t>();
  const auto bottom = in.Take<std::int32_t>();
  desktop.frame = QMargins(left, top, right, bottom);
  const auto dpi = in.Take<double>();
  const auto ratio = in.Take<double>();
  desktop.device_pixel_ratio = ratio;
  desktop.screen_scale = scale::For(
      scale::Screen{dpi, ratio, desktop.screen.width() * ratio, desktop.screen.height() * ratio});
  const auto flags = in.Take<std::uint8_t>();
  desktop.session_restored = (flags & 1) != 0;
  desktop.window_manager_sizes = (flags & 2) != 0;
  if ((flags & 4) != 0) {
    const auto x1 = in.Take<std::int32_t>();
    const auto y1 = in.Take<std::int32_t>();
    const auto x2 = in.Take<std::int32_t>();
    const auto y2 = in.Take<std::int32_t>();
    desktop.placed_frame = QRect(QPoint(x1, y1), QPoint(x2, y2));
  }
  const QSize client = XRect(in).size();

  // The rest is the command line, its words split at NUL bytes.
  std::vector<std::string> words{"statepairs"};
  for (const char c : in.Rest()) {
    if (c == '\0') {
      words.emplace_back();
    } else {
      if (words.size() == 1) words.emplace_back();
      words.back() += c;
    }
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(words.size());
  std::vector<std::string> refused;
  desktop.user = placement::TakeGeometry(argc, argv.data(), refused);
  Check(argc >= 1 && argv[static_cast<std::size_t>(argc)] == nullptr);
  if (words.size() > 1) placement::ParseGeometry(words[1]);

  const placement::Decision decision = placement::Decide(desktop);
  if (decision.size) Check(Carried(*decision.size));
  if (decision.position) Check(Carried(*decision.position));
  // As the window is then asked to take it, no edge past what an int holds.
  if (decision.size && decision.position) {
    Check(QRect(*decision.position, *decision.size).size() == *decision.size);
  }
  const scale::Scale layout =
      placement::LayoutFor(client, desktop.screen_scale, desktop.screen_scale, ratio);
  Check(Carried(scale::Pixels(layout::kClientArea, layout.layout).size()));
  return 0;
}
