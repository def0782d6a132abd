// COUNT ordinary windows, small and mapped, for the window manager's list of the windows it
// manages to hold before anything else comes. It runs until it is killed.
// usage: ordinary_windows COUNT
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  const int count = argc == 2 ? std::atoi(argv[1]) : 0;
  if (count <= 0) {
    std::fprintf(stderr, "usage: ordinary_windows COUNT\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  const Window root = DefaultRootWindow(display);
  for (int k = 0; k < count; ++k) {
    XMapWindow(display, XCreateSimpleWindow(display, root, 0, 0, 40, 40, 0, 0, 0x808080));
  }
  XSync(display, False);
  for (;;) pause();
}
