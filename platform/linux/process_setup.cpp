#include "process_setup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "start_failure.h"

namespace {

void OpenClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free descriptor, which is this one.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened != -1) close(opened);
  }
}

// Below this the window looks the same, as its layout keeps to a smallest scale, but the
// toolkit lays out and renders at ever larger sizes: 0.01 costs 200 MB, 1e-5 a gigabyte.
constexpr double kSmallestScaleFactor = 0.1;

void DropUnusableScaleFactor() {
  const char* value = std::getenv("QT_SCALE_FACTOR");
  if (value == nullptr || value[0] == '\0') return;
  // Read as the toolkit reads it: surrounding spaces are fine, hexadecimal is not a number.
  bool number = false;
  const double factor = QByteArray(value).toDouble(&number);
  const char* why = nullptr;
  if (!number) {
    why = "which is not a number";
  } else if (!std::isfinite(factor) || factor <= 0) {
    why = "which is not a positive number";
  } else if (factor < kSmallestScaleFactor) {
    why = "which is too small to use (below 0.1)";
  } else {
    return;
  }
  std::fprintf(stderr, "statepairs: ignoring QT_SCALE_FACTOR=\"%s\", %s\n",
               Printable(value).c_str(), why);
  unsetenv("QT_SCALE_FACTOR");
}

}  // namespace

void PrepareProcess() {
  OpenClosedStandardStreams();
  signal(SIGPIPE, SIG_IGN);
  DropUnusableScaleFactor();
}
