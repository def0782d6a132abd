#include "start_failure.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The text after `prefix` up to the next `end`, or to the end of the line.
std::string After(const std::string& text, std::string_view prefix, char end) {
  const size_t start = text.find(prefix);
  if (start == std::string::npos) return {};
  const size_t from = start + prefix.size();
  size_t to = text.find(end, from);
  to = std::min(to, text.find('\n', from));
  return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

std::string Quoted(std::string_view value) {
  std::string quoted(1, '"');
  quoted += Printable(value);
  quoted += '"';
  return quoted;
}

std::string XClause(const StartFailure& failure) {
  if (!failure.display_option.empty()) {
    return "the X display " + Quoted(failure.display_option) + " given with -display";
  }
  if (failure.display_variable == nullptr || failure.display_variable[0] == '\0') {
    return "an X display: DISPLAY is not set";
  }
  return "the X display " + Quoted(failure.display_variable) + " named by DISPLAY";
}

std::string WaylandClause(const StartFailure& failure) {
  if (failure.wayland_variable == nullptr || failure.wayland_variable[0] == '\0') {
    return "a Wayland compositor: WAYLAND_DISPLAY is not set";
  }
  return "the Wayland compositor " + Quoted(failure.wayland_variable) + " named by WAYLAND_DISPLAY";
}

}  // namespace

std::string DescribeStartFailure(const StartFailure& failure) {
  std::string missing_plugin;
  std::string unstarted_plugin;
  std::string available;
  bool x_failed = false;
  bool wayland_failed = false;
  for (const std::string& message : failure.messages) {
    if (Contains(message, "could not connect to display")) {
      x_failed = true;
    } else if (Contains(message, "Failed to create wl_display")) {
      wayland_failed = true;
    } else if (Contains(message, "Could not find the Qt platform plugin \"")) {
      missing_plugin = After(message, "Could not find the Qt platform plugin \"", '"');
    } else if (Contains(message, "Could not load the Qt platform plugin \"")) {
      unstarted_plugin = After(message, "Could not load the Qt platform plugin \"", '"');
    }
    if (Contains(message, "Available platform plugins are: ")) {
      available = After(message, "Available platform plugins are: ", '.');
    }
  }

  const std::string name = "statepairs: ";
  if (!missing_plugin.empty()) {
    const std::string line = name + "no display platform " + Quoted(missing_plugin);
    const std::string choices = "use one of " + Printable(available, 200);
    if (!failure.platform_option.empty()) {
      return line + " given with -platform (" + choices + ", or leave it out)";
    }
    if (failure.platform_variable != nullptr && failure.platform_variable[0] != '\0') {
      return line + " named by QT_QPA_PLATFORM (" + choices + ", or leave it unset)";
    }
    // Neither named one, so it is the toolkit's default whose plugin is not installed.
    return line + ", the toolkit's default (" + choices + " with -platform)";
  }
  if (wayland_failed || x_failed) {
    std::string line = name + "cannot connect to ";
    if (wayland_failed) line += WaylandClause(failure);
    if (wayland_failed && x_failed) line += ", nor to ";
    if (x_failed) line += XClause(failure);
    return line +
           " (run it in a desktop session, name a running display, or set "
           "QT_QPA_PLATFORM=offscreen to run without one)";
  }
  // Found, yet it did not start, with no word of a display it could not reach: the display
  // went away while it started, or the platform's own libraries are missing.
  if (!unstarted_plugin.empty()) {
    std::string line =
        name + "the display platform " + Quoted(unstarted_plugin) + " could not start";
    if (unstarted_plugin == "xcb") line += " on " + XClause(failure);
    if (unstarted_plugin.rfind("wayland", 0) == 0) line += " on " + WaylandClause(failure);
    return line + " (did the display end? If it still runs, reinstall the platform's libraries)";
  }
  const std::string& last = failure.messages.empty() ? std::string() : failure.messages.back();
  return name + "cannot start: " + Printable(last.substr(0, last.find('\n')), 200);
}
