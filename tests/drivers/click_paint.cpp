// Real clicks on a window, from the X server's side: a synthetic button press and release
// through XTEST, each followed by a wait until the window has repainted the given area
// (XDamage) and then gone quiet, so that a screenshot taken next shows the finished paint.
// usage: click_paint WINDOW-ID CLICK-X CLICK-Y AREA-X AREA-Y AREA-W AREA-H [CLICKS]
// Coordinates are relative to the window; prints the median, minimum and maximum time to the
// repaint in ms. Exits with 1 if a click repaints nothing there within five seconds, which
// leaves room for a loaded machine. With CLICKS 0 it only waits for the window to finish what
// it is painting.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Waits for damage that meets the area; false after five seconds without it.
bool WaitForDamage(Display* display, int damage_event, const XRectangle& area) {
  pollfd watch{ConnectionNumber(display), POLLIN, 0};
  while (true) {
    if (!XPending(display) && poll(&watch, 1, 5000) <= 0) return false;
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != damage_event + XDamageNotify) continue;
    const XRectangle& hit = reinterpret_cast<XDamageNotifyEvent&>(event).area;
    if (hit.x < area.x + area.width && area.x < hit.x + hit.width && hit.y < area.y + area.height &&
        area.y < hit.y + hit.height) {
      return true;
    }
  }
}

// Waits until the window has reported no damage for a while: its paint is finished.
void WaitForQuiet(Display* display) {
  constexpr int kQuietMs = 100;
  pollfd watch{ConnectionNumber(display), POLLIN, 0};
  while (XPending(display) || poll(&watch, 1, kQuietMs) > 0) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
    }
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 8) {
    std::fprintf(stderr, "usage: click_paint WINDOW X Y AREA-X AREA-Y AREA-W AREA-H [CLICKS]\n");
    return 2;
  }
  const Window window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const int x = std::atoi(argv[2]);
  const int y = std::atoi(argv[3]);
  const XRectangle area = {static_cast<short>(std::atoi(argv[4])),
                           static_cast<short>(std::atoi(argv[5])),
                           static_cast<unsigned short>(std::atoi(argv[6])),
                           static_cast<unsigned short>(std::atoi(argv[7]))};
  const int clicks = argc > 8 ? std::atoi(argv[8]) : 40;

  Display* display = XOpenDisplay(nullptr);
  int damage_event = 0;
  int damage_error = 0;
  int xtest[4];
  if (!display || !XDamageQueryExtension(display, &damage_event, &damage_error) ||
      !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
    std::fprintf(stderr, "click_paint: no X display with the DAMAGE and XTEST extensions\n");
    return 1;
  }
  Window child;
  int root_x = 0;
  int root_y = 0;
  XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &root_x, &root_y,
                        &child);
  XDamageCreate(display, window, XDamageReportRawRectangles);
  XTestFakeMotionEvent(display, -1, root_x, root_y, CurrentTime);
  XSync(display, False);
  WaitForQuiet(display);

  std::vector<double> times;
  for (int k = 0; k < clicks; ++k) {
    const auto start = Clock::now();
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    if (!WaitForDamage(display, damage_event, area)) {
      std::fprintf(stderr, "click_paint: click %d repainted nothing there\n", k + 1);
      return 1;
    }
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    WaitForQuiet(display);
  }
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  std::printf("%d clicks to repaint: median %.2f ms, min %.2f, max %.2f\n", clicks,
              times[times.size() / 2], times.front(), times.back());
  return 0;
}
