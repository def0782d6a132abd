#pragma once

#include <memory>

// Start-up as the system the program runs on needs it. CMake picks the system's folder,
// platform/linux or platform/windows, to give these.

// First thing in main: makes the process fit for the toolkit before it starts.
void PrepareProcess();

// Made just before the application object and kept until main returns: what runs alongside
// the toolkit's start-up, and the guard that turns a failed start into one message naming the
// cause and exit code 1.
class StartUp {
 public:
  // `argc` and `argv` as main received them, before the toolkit takes its options out.
  StartUp(int argc, char* argv[]);
  ~StartUp();
  StartUp(const StartUp&) = delete;
  StartUp& operator=(const StartUp&) = delete;

  // The application object is made; call before anything uses a font.
  void ApplicationMade();
  // The window has painted: the start is over.
  void WindowUp();

 private:
  struct Guards;
  std::unique_ptr<Guards> guards;
};
