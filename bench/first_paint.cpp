// Times a program from exec to the first paint of its first window, from outside it: watches
// the X root window for new top-level windows and uses XDamage to see the first drawing.
// usage: first_paint [--shot COMMAND] PROGRAM [ARGS...]; prints milliseconds. COMMAND, run
// through the shell at the first damage, can take a screenshot to check what was painted.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
  int first = 1;
  const char* shot = nullptr;
  if (argc > 3 && std::strcmp(argv[1], "--shot") == 0) {
    shot = argv[2];
    first = 3;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: first_paint [--shot COMMAND] PROGRAM [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int damage_event = 0;
  int damage_error = 0;
  if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "first_paint: no X display with the DAMAGE extension\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[first], argv + first);
    _exit(127);
  }

  double elapsed = -1;
  pollfd watch{ConnectionNumber(display), POLLIN, 0};
  while (elapsed < 0) {
    if (!XPending(display) && poll(&watch, 1, 10000) <= 0) break;
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
    } else if (event.type == damage_event + XDamageNotify) {
      elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    }
  }
  // Once, to check by eye that the first damage is the painted window and not a blank one.
  if (shot && elapsed >= 0 && std::system(shot) != 0) std::fprintf(stderr, "shot failed\n");
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  if (elapsed < 0) {
    std::fprintf(stderr, "first_paint: no window was painted\n");
    return 1;
  }
  std::printf("%.2f\n", elapsed);
  return 0;
}
