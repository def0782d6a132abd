#include "printable.h"

#include <cstdio>
#include <cstring>

std::string Printable(std::string_view value, std::size_t limit) {
  std::string shown;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    char piece[5] = {c, '\0'};
    if (byte < 0x20 || byte >= 0x7f) std::snprintf(piece, sizeof piece, "\\x%02x", byte);
    // Cut between characters, never inside an escape.
    if (shown.size() + std::strlen(piece) > limit) {
      return shown + "... (" + std::to_string(value.size()) + " bytes)";
    }
    shown += piece;
  }
  return shown;
}
