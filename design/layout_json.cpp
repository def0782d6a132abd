// Writes the designed layout as JSON, for the scripts that compare a view with it.
#include <cstdio>

#include "layout.h"

namespace {

void Put(std::FILE* out, const char* name, const layout::Rect& r, bool last = false) {
  std::fprintf(out, "    \"%s\": [%d, %d, %d, %d]%s\n", name, r.left, r.top, r.width, r.height,
               last ? "" : ",");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: layout_json OUTPUT\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "{\n  \"designDpi\": %g,\n  \"rects\": {\n", layout::kDesignDpi);
  Put(out, "ClientArea", layout::kClientArea);
  Put(out, "StaticText1", layout::kStaticText1);
  Put(out, "Panel1", layout::kPanel1);
  Put(out, "DisplayLbl", layout::kDisplayLbl);
  Put(out, "SearchBtn", layout::kSearchBtn);
  Put(out, "Memo1", layout::kMemo1);
  Put(out, "Memo2", layout::kMemo2, true);
  std::fprintf(out, "  }\n}\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
