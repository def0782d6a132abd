#pragma once

// Holds back Qt's messages while the application object is created. If that fails because no
// display can be opened, Qt would abort with a core dump; this prints one line saying what to
// set and exits with code 1 instead. Any other failure keeps Qt's own report.
class DisplayCheck {
 public:
  DisplayCheck();
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

  // The application object exists: pass on what was held back and stop holding.
  void Passed();
};
