#include "platform.h"

#include "display_check.h"
#include "font_warm_up.h"

// PrepareProcess is in process_setup.cpp.

struct StartUp::Parts {
  // First, so that the font configuration loads while the display connects.
  FontWarmUp fonts;
  DisplayCheck check;

  Parts(int argc, char* argv[]) : check(argc, argv) {}
};

StartUp::StartUp(int argc, char* argv[]) : parts(std::make_unique<Parts>(argc, argv)) {}

StartUp::~StartUp() = default;

void StartUp::ApplicationMade() { parts->fonts.Wait(); }

void StartUp::WindowUp() { parts->check.Passed(); }
