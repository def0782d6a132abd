#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "printable.h"

// Why the application object could not start, and the one line that tells the user. Plain
// C++ over the toolkit's messages, so every case can be checked without a display.
struct StartFailure {
  // The toolkit's messages while it started, in order, the fatal one last.
  std::vector<std::string> messages = {};
  // What the user set: "-display" or "-platform" on the command line (empty when not given)
  // and the environment (a null pointer when unset).
  std::string display_option = {};
  std::string platform_option = {};
  const char* display_variable = nullptr;
  const char* wayland_variable = nullptr;
  const char* platform_variable = nullptr;
};

// "statepairs: ..." without a newline: what could not be reached or loaded, named as the user
// named it, and what to do about it.
std::string DescribeStartFailure(const StartFailure& failure);
