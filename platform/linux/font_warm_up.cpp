#include "font_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

// fontconfig is thread-safe: should the toolkit ask for the configuration while it is still
// loading here, it loads its own copy and one of the two is dropped.
FontWarmUp::FontWarmUp() {
  try {
    loader = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: the toolkit loads the configuration itself when it needs it.
  }
}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
  if (loader.joinable()) loader.join();
}
