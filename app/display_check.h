#pragma once

// Stands guard over the toolkit's start-up and its display connection.
//
// While the application object is created it holds back the toolkit's messages. If the
// creation fails (no display, an unreachable one, a platform that cannot be loaded), the
// toolkit would print several lines and abort with a core dump; this prints the one line of
// DescribeStartFailure and exits with code 1 instead. Once the application object exists,
// the held messages are passed on, and a display connection that breaks later ends the
// program the same way: one line and exit code 1, without running exit handlers over a
// half-dead connection.
class DisplayCheck {
 public:
  // `argc` and `argv` as main received them, before the toolkit takes its options out.
  DisplayCheck(int argc, char* argv[]);
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

  // The application object exists: pass on what was held back.
  void Passed();
};
