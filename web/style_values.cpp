// The design's half of the page's style sheet: the window's layout and its
// colours, kept readable on the page's light and dark schemes by the window's own rule.
#include "style_values.h"

#include <cstdio>
#include <string>

#include "contrast_rule.h"
#include "design_colours.h"
#include "layout.h"

namespace {

using design_colours::Rgb;

// A browser lays pages out at 96 CSS pixels per inch.
constexpr double kCssDpi = 96.0;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// Designed lengths in CSS pixels at 96 dpi, counted in the page's unit --px: a pixel at the
// browsers' default text size, growing with the text the reader sets (page.css).
std::string Length(int design) {
  return "calc(" + Number(design * kCssDpi / layout::kDesignDpi) + " * var(--px))";
}

// Type sizes in rem, of the browsers' default text size in CSS pixels.
constexpr double kRemPixels = 16.0;

std::string PointsAsRems(double points) {
  return Number(points * kCssDpi / 72.0 / kRemPixels) + "rem";
}

std::string Css(const Rgb& c) {
  return "rgb(" + std::to_string(c.red) + " " + std::to_string(c.green) + " " +
         std::to_string(c.blue) + ")";
}

// A browser has no desktop scheme to take the window's colours from: these stand in for the
// light and the dark one.
struct Scheme {
  Rgb face;  // behind the controls, as the window's button face
  Rgb text;
  Rgb field;  // behind a text box's text
  Rgb button;
  bool dark;
};

constexpr Scheme kLight = {{239, 239, 239}, {0, 0, 0}, {255, 255, 255}, {225, 225, 225}, false};
constexpr Scheme kDark = {{43, 43, 43}, {235, 235, 235}, {30, 30, 30}, {64, 64, 64}, true};

std::string Colours(const Scheme& s) {
  // On a dark scheme the puzzle takes the scheme's own page, as the window does.
  const Rgb puzzle_page = s.dark ? s.field : design_colours::kPuzzlePage;
  std::string css;
  const auto add = [&](const char* name, const Rgb& colour) {
    css += "  --" + std::string(name) + ": " + Css(colour) + ";\n";
  };
  add("face", s.face);
  add("text", contrast::Readable(s.text, {s.face}));
  add("field", s.field);
  add("field-text", contrast::Readable(s.text, {s.field}));
  add("puzzle-page", puzzle_page);
  add("puzzle-text", contrast::Readable(s.text, {puzzle_page}));
  add("button-face", s.button);
  add("button-text", contrast::Readable(design_colours::kButtonText, {s.button}));
  add("credit-text", contrast::Readable(design_colours::kCreditText, {s.face}));
  return css;
}

std::string Box(const char* name, const layout::Rect& r, bool sized = true) {
  std::string css = "  --" + std::string(name) + "-left: " + Length(r.left) + ";\n";
  css += "  --" + std::string(name) + "-top: " + Length(r.top) + ";\n";
  if (sized) {
    css += "  --" + std::string(name) + "-width: " + Length(r.width) + ";\n";
    css += "  --" + std::string(name) + "-height: " + Length(r.height) + ";\n";
  }
  return css;
}

}  // namespace

std::string PageColour(bool dark) {
  const Rgb& c = dark ? kDark.face : kLight.face;
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
  return text;
}

std::string DesignCss() {
  std::string css = "/* Written by page_gen from the window's layout and colours. */\n:root {\n";
  css += Box("client", layout::kClientArea);
  css += Box("panel", layout::kPanel1);
  css += Box("credit", layout::kStaticText1);
  css += Box("heading", layout::kDisplayLbl, false);
  css += Box("button", layout::kSearchBtn);
  css += Box("puzzle", layout::kMemo1);
  css += Box("results", layout::kMemo2);
  css += "  --text-size: " + PointsAsRems(layout::kTextPoints) + ";\n";
  css += "  --credit-size: " + PointsAsRems(layout::kCreditPoints) + ";\n";
  css += Colours(kLight) + "}\n";
  css += "@media (prefers-color-scheme: dark) {\n:root {\n" + Colours(kDark) + "}\n}\n";
  return css;
}
