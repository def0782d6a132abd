#pragma once

#include <thread>

// Loads the system's font configuration on a second thread while the application object
// connects to the display. The first font the window asks for would otherwise load it on the
// main thread, the largest single cost before the first paint.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Waits until the configuration is loaded; call before anything uses a font.
  void Wait();

 private:
  std::thread loader;
};
