// Saves the contents of an X window, as the X server holds them for it, to a PNG file: what
// the program painted, whether or not a compositor has put it on screen yet.
// usage: grab_window WINDOW-ID FILE
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>

// After Qt's headers: Xlib's macros (Status, None, Bool) would rename Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// A channel of the pixel, under the visual's mask, scaled to 8 bits.
int Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  const unsigned long top = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255u / top);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: grab_window WINDOW-ID FILE\n");
    return 2;
  }
  const Window window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "grab_window: no X display\n");
    return 1;
  }
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return 1;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    std::fprintf(stderr, "grab_window: the X server gave no image of window %s\n", argv[1]);
    return 1;
  }
  QImage shot(attributes.width, attributes.height, QImage::Format_RGB32);
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      shot.setPixel(x, y,
                    qRgb(Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                         Channel(pixel, image->blue_mask)));
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return shot.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
