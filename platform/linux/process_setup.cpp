#include "process_setup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "scale_factor.h"

namespace {

void OpenClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open() takes the lowest free descriptor, which is this one.
    const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened != -1) close(opened);
  }
}

}  // namespace

void PrepareProcess() {
  OpenClosedStandardStreams();
  signal(SIGPIPE, SIG_IGN);
  DropUnusableScaleFactor();
}
