#pragma once

#include <cstdint>
#include <functional>
#include <optional>

class QObject;

// The desktop's colour scheme and contrast as the desktop shares them with every program,
// where the toolkit passes none of it on, and the look the window takes from them.

// The values as the desktop gives them; each none until the desktop has said it.
struct DesktopAppearance {
  // 0 no preference, 1 dark, 2 light.
  std::optional<std::uint32_t> colour_scheme;
  // 0 no preference, 1 higher contrast.
  std::optional<std::uint32_t> contrast;
  // The desktop's own high-contrast switch, where it has one of its own.
  std::optional<bool> high_contrast;
};

// What the window is painted in: the palette the toolkit gave at start, or one of the
// program's own for a scheme the toolkit does not report.
enum class Look { kToolkit, kLight, kDark, kHighContrastLight, kHighContrastDark };

// `toolkit_dark`: the toolkit's palette at start is a dark one.
Look ChooseLook(const DesktopAppearance& appearance, bool toolkit_dark);

// Calls `changed` with the desktop's appearance when it first answers and after each change,
// for as long as `context` lives. Never waits: where nothing answers, it is never called. On
// Linux: the desktop portal's settings, over the session bus. On Windows: never, as the
// toolkit reports the scheme there itself.
void FollowDesktopAppearance(QObject* context,
                             std::function<void(const DesktopAppearance&)> changed);
