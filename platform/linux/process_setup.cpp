// PrepareProcess on Linux:
// - standard input, output or error that the caller closed is opened on /dev/null, so the
//   display connection can never take descriptor 2 and receive the toolkit's warnings;
// - SIGPIPE is ignored: a warning written to a pipe nobody reads must not end the program;
// - a scale setting the program cannot use is dropped with a warning (scale_factor.h).
#include "platform.h"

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
  DropUnusableScaleSettings();
}
