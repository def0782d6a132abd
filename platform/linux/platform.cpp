#include "platform.h"

#include "display_check.h"
#include "font_warm_up.h"
#include "session_bus_warm_up.h"

struct StartUp::Guards {
  // First, so that the font configuration loads while the display connects.
  FontWarmUp fonts;
  DisplayCheck check;
  SessionBusWarmUp bus;

  Guards(int argc, char* argv[]) : check(argc, argv) {}
};

StartUp::StartUp(int argc, char* argv[]) : guards(std::make_unique<Guards>(argc, argv)) {}

StartUp::~StartUp() = default;

void StartUp::ApplicationMade() {
  guards->fonts.Wait();
  guards->bus.Start();
}

void StartUp::WindowUp() {
  guards->bus.Wait();
  guards->check.Passed();
}
