#pragma once

// The designed colours, in standard C++ so that the web edition's style sheet is written from
// them too.
namespace design_colours {

struct Rgb {
  int red;
  int green;
  int blue;

  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kPuzzlePage = {255, 255, 234};
inline constexpr Rgb kButtonText = {128, 0, 0};
inline constexpr Rgb kCreditText = {0, 0, 255};

}  // namespace design_colours
