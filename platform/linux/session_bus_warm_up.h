#pragma once

#include <thread>

// Connects to the session bus on a second thread while the window is being made: the desktop
// portal is asked over it before the window is shown, and connecting takes longer than the
// asking.
class SessionBusWarmUp {
 public:
  SessionBusWarmUp() = default;
  ~SessionBusWarmUp();
  SessionBusWarmUp(const SessionBusWarmUp&) = delete;
  SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

  // The application object is made, which the bus connection needs.
  void Start();
  // Waits until the connection is made or has failed.
  void Wait();

 private:
  std::thread connector;
};
