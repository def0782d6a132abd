#include "desktop_appearance.h"

#include <gtest/gtest.h>

namespace {

constexpr std::nullopt_t none = std::nullopt;

// What the window is painted in for what the desktop says, over a light and a dark toolkit.
TEST(DesktopAppearance, LookFollowsTheSchemeAndContrastTheDesktopGives) {
  struct Case {
    const char* what;
    DesktopAppearance appearance;  // colour scheme, contrast, high-contrast switch
    Look over_light, over_dark;
  };
  const Case cases[] = {
      {"nothing said", {none, none, none}, Look::kToolkit, Look::kToolkit},
      {"no preference", {0u, none, none}, Look::kToolkit, Look::kToolkit},
      {"dark", {1u, none, none}, Look::kDark, Look::kToolkit},
      {"light", {2u, none, none}, Look::kToolkit, Look::kLight},
      {"a scheme of a later portal", {3u, none, none}, Look::kToolkit, Look::kToolkit},
      {"higher contrast", {none, 1u, none}, Look::kHighContrastLight, Look::kHighContrastDark},
      {"no contrast preference", {1u, 0u, none}, Look::kDark, Look::kToolkit},
      {"high contrast switch",
       {none, none, true},
       Look::kHighContrastLight,
       Look::kHighContrastDark},
      {"high contrast switch off", {2u, none, false}, Look::kToolkit, Look::kLight},
      {"dark, high contrast", {1u, none, true}, Look::kHighContrastDark, Look::kHighContrastDark},
      {"light, higher contrast",
       {2u, 1u, none},
       Look::kHighContrastLight,
       Look::kHighContrastLight},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseLook(c.appearance, false), c.over_light) << c.what << ", light toolkit";
    EXPECT_EQ(ChooseLook(c.appearance, true), c.over_dark) << c.what << ", dark toolkit";
  }
}

}  // namespace
