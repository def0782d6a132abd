#pragma once

#include <QPalette>
#include <optional>

#include "colours.h"
#include "desktop_appearance.h"

// The desktop's scheme where the toolkit does not report it: the application takes the
// palette of the look the desktop asks for, and the window's colours follow that palette by
// their own rule, as they follow any new scheme.
namespace desktop_scheme {

// Made once, after the application object and before the window, while the application's
// palette is still the toolkit's own.
class Follower {
 public:
  Follower();

  // Takes the look for `appearance`; a look already taken changes nothing.
  void Follow(const DesktopAppearance& appearance);

  // High contrast, when the look is one of its own.
  std::optional<colours::HighContrast> HighContrast() const;

 private:
  const QPalette toolkit;
  Look look = Look::kToolkit;
};

}  // namespace desktop_scheme
