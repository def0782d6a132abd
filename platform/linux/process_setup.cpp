#include "process_setup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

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

void DropUnusableScaleFactor() {
  const char* value = std::getenv("QT_SCALE_FACTOR");
  if (value == nullptr || value[0] == '\0') return;
  char* end = nullptr;
  const double factor = std::strtod(value, &end);
  if (*end == '\0' && std::isfinite(factor) && factor > 0) return;
  std::fprintf(stderr,
               "statepairs: ignoring QT_SCALE_FACTOR=\"%s\", which is not a positive number\n",
               Printable(value).c_str());
  unsetenv("QT_SCALE_FACTOR");
}

}  // namespace

void PrepareProcess() {
  OpenClosedStandardStreams();
  signal(SIGPIPE, SIG_IGN);
  DropUnusableScaleFactor();
}
