// Prints the window's designed geometry at a screen resolution, one control a line as
// "NAME LEFT TOP WIDTH HEIGHT" in pixels, for scripts that check or drive the real window.
// usage: design_geometry [DPI]   (96 unless given)
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "layout.h"

int main(int argc, char* argv[]) {
  const double dpi = argc > 1 ? std::atof(argv[1]) : 96.0;
  if (argc > 2 || !(dpi > 0)) {
    std::fprintf(stderr, "usage: design_geometry [DPI]\n");
    return 2;
  }
  const double scale = dpi / layout::kDesignDpi;
  const struct {
    const char* name;
    layout::Rect rect;
  } controls[] = {
      {"client", layout::kClientArea},   {"StaticText1", layout::kStaticText1},
      {"Panel1", layout::kPanel1},       {"DisplayLbl", layout::kDisplayLbl},
      {"SearchBtn", layout::kSearchBtn}, {"Memo1", layout::kMemo1},
      {"Memo2", layout::kMemo2},
  };
  const auto px = [scale](int design) { return std::lround(design * scale); };
  for (const auto& control : controls) {
    const layout::Rect& r = control.rect;
    std::printf("%s %ld %ld %ld %ld\n", control.name, px(r.left), px(r.top), px(r.width),
                px(r.height));
  }
  return 0;
}
