#pragma once

#include <thread>

// Loads the system's font configuration on a second thread while the application object
// connects to the display; the first font the window asks for would otherwise load it on the
// main thread. The first paint comes about 4 ms sooner, of some 60: desktop_bench.sh against a
// build without it, median ratio 0.91 to 0.97 in three runs (750 paired rounds), where a
// build against itself stays within 1.00 to 1.015.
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
