#include "font_warm_up.h"

#include <fontconfig/fontconfig.h>

// fontconfig is thread-safe: should the toolkit ask for the configuration while it is still
// loading here, it loads its own copy and one of the two is dropped.
FontWarmUp::FontWarmUp() : loader([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() { Wait(); }

void FontWarmUp::Wait() {
  if (loader.joinable()) loader.join();
}
