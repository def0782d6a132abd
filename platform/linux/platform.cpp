#include "platform.h"

#include "display_check.h"
#include "font_warm_up.h"

struct StartUp::Guards {
  // First, so that the font configuration loads while the display connects.
  FontWarmUp fonts;
  DisplayCheck check;

  Guards(int argc, char* argv[]) : check(argc, argv) {}
};

StartUp::StartUp(int argc, char* argv[]) : guards(std::make_unique<Guards>(argc, argv)) {}

StartUp::~StartUp() = default;

void StartUp::ApplicationMade() { guards->fonts.Wait(); }

void StartUp::WindowUp() { guards->check.Passed(); }
