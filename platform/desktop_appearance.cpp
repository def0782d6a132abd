#include "desktop_appearance.h"

Look ChooseLook(const DesktopAppearance& appearance, bool toolkit_dark) {
  const bool high = appearance.contrast == 1u || appearance.high_contrast == true;
  // No preference, or a value this program does not know, leaves the toolkit's choice.
  bool dark = toolkit_dark;
  if (appearance.colour_scheme == 1u) dark = true;
  if (appearance.colour_scheme == 2u) dark = false;
  if (high) return dark ? Look::kHighContrastDark : Look::kHighContrastLight;
  if (dark == toolkit_dark) return Look::kToolkit;
  return dark ? Look::kDark : Look::kLight;
}
