#pragma once

#include <thread>

// Loads the system's font configuration on a second thread while the application object
// connects to the display; the first font the window asks for would otherwise load it on the
// main thread. It pays where other work keeps the machine busy (bench/RESULTS.md).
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
