// Prints the window's designed geometry on a screen of a given resolution and size, one
// control a line as "NAME LEFT TOP WIDTH HEIGHT" in pixels, for scripts that check or drive
// the real window. The screen is 1920 by 1080 unless given, as the private desktop's is.
// usage: design_geometry [DPI [WIDTH HEIGHT]]   (96 unless given)
#include <cstdio>
#include <cstdlib>

#include "layout.h"
#include "scale.h"

int main(int argc, char* argv[]) {
  const double dpi = argc > 1 ? std::atof(argv[1]) : 96.0;
  const double width = argc > 3 ? std::atof(argv[2]) : 1920.0;
  const double height = argc > 3 ? std::atof(argv[3]) : 1080.0;
  if (argc == 3 || argc > 4 || !(dpi > 0) || !(width > 0) || !(height > 0)) {
    std::fprintf(stderr, "usage: design_geometry [DPI [WIDTH HEIGHT]]\n");
    return 2;
  }
  const double layout = scale::For(scale::Screen{dpi, 1.0, width, height}).layout;
  const struct {
    const char* name;
    layout::Rect rect;
  } controls[] = {
      {"client", layout::kClientArea},   {"StaticText1", layout::kStaticText1},
      {"Panel1", layout::kPanel1},       {"DisplayLbl", layout::kDisplayLbl},
      {"SearchBtn", layout::kSearchBtn}, {"Memo1", layout::kMemo1},
      {"Memo2", layout::kMemo2},
  };
  for (const auto& control : controls) {
    const layout::Rect& r = control.rect;
    std::printf("%s %d %d %d %d\n", control.name, scale::Pixels(r.left, layout),
                scale::Pixels(r.top, layout), scale::Pixels(r.width, layout),
                scale::Pixels(r.height, layout));
  }
  return 0;
}
