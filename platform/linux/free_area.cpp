#include "free_area.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "struts.h"
#include "x11.h"

namespace {

// The 32-bit values of a property, none when it is missing or of another format.
std::vector<long> Values(xcb_connection_t* x, xcb_get_property_cookie_t cookie) {
  const auto reply = Own(xcb_get_property_reply(x, cookie, nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return std::vector<long>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// The first values of a property: as many as a strut has, and more.
xcb_get_property_cookie_t Property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name,
                                   xcb_atom_t type) {
  return xcb_get_property(x, 0, window, name, type, 0, 64);
}

// Every 32-bit value of a property, however many, read a page at a time, up to a bound no
// desktop comes near (the window manager writes the list; it is not to take the memory).
std::vector<long> AllValues(xcb_connection_t* x, xcb_window_t window, xcb_atom_t name,
                            xcb_atom_t type) {
  constexpr std::uint32_t kPage = 1024;
  constexpr std::size_t kMost = 1 << 16;
  std::vector<long> all;
  for (;;) {
    const auto reply = Own(xcb_get_property_reply(
        x,
        xcb_get_property(x, 0, window, name, type, static_cast<std::uint32_t>(all.size()), kPage),
        nullptr));
    if (!reply || reply->format != 32) return all;
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    const auto count = static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / 4;
    all.insert(all.end(), values, values + count);
    if (reply->bytes_after == 0 || count == 0 || all.size() >= kMost) return all;
  }
}

// Every panel's struts on the X screen of `root`, in its pixels, with the screen's size. The
// window manager lists the windows it manages, docks among them; one that leaves docks
// unmanaged leaves them children of the root.
std::pair<std::vector<Strut>, QSize> PanelStruts(xcb_connection_t* x, xcb_window_t root) {
  const auto partial_cookie = Intern(x, "_NET_WM_STRUT_PARTIAL");
  const auto strut_cookie = Intern(x, "_NET_WM_STRUT");
  const auto clients_cookie = Intern(x, "_NET_CLIENT_LIST");
  const auto tree_cookie = xcb_query_tree(x, root);
  const auto geometry_cookie = xcb_get_geometry(x, root);
  const xcb_atom_t partial = Atom(x, partial_cookie);
  const xcb_atom_t strut = Atom(x, strut_cookie);
  const xcb_atom_t clients = Atom(x, clients_cookie);
  const auto clients_values = AllValues(x, root, clients, XCB_ATOM_WINDOW);
  std::vector<xcb_window_t> windows(clients_values.begin(), clients_values.end());
  if (const auto tree = Own(xcb_query_tree_reply(x, tree_cookie, nullptr))) {
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    windows.insert(windows.end(), children, children + xcb_query_tree_children_length(tree.get()));
  }
  std::sort(windows.begin(), windows.end());
  windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
  QSize size;
  if (const auto geometry = Own(xcb_get_geometry_reply(x, geometry_cookie, nullptr))) {
    size = QSize(geometry->width, geometry->height);
  }
  // All asked at once: one round trip for every window, not two each.
  std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
  cookies.reserve(windows.size());
  for (const xcb_window_t window : windows) {
    cookies.emplace_back(Property(x, window, partial, XCB_ATOM_CARDINAL),
                         Property(x, window, strut, XCB_ATOM_CARDINAL));
  }
  std::vector<Strut> struts;
  for (const auto& [partial_values, strut_values] : cookies) {
    std::vector<long> values = Values(x, partial_values);
    std::vector<long> legacy = Values(x, strut_values);
    // The partial strut, where a panel gives one, says more than the old one.
    const auto found = StrutsOf(values.size() == 12 ? values : legacy, size);
    struts.insert(struts.end(), found.begin(), found.end());
  }
  return {struts, size};
}

// The window manager's work area on the first desktop, as the toolkit reads it, in the X
// screen's pixels; empty where it gives none.
QRect WorkArea(xcb_connection_t* x, xcb_window_t root) {
  const auto name = Intern(x, "_NET_WORKAREA");
  const auto values = Values(x, Property(x, root, Atom(x, name), XCB_ATOM_CARDINAL));
  if (values.size() < 4) return {};
  return QRect(static_cast<int>(values[0]), static_cast<int>(values[1]),
               static_cast<int>(values[2]), static_cast<int>(values[3]));
}

// Tells of changes to the root's list of windows and work area, where a panel that comes,
// goes or changes its struts shows.
class RootWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  RootWatch(QObject* owner, std::function<void()> on_change)
      : QObject(owner), changed(std::move(on_change)) {
    // The names are looked up when the first change comes, not at start-up. The toolkit
    // already asks for the root's property changes.
    xcb_connection_t* x = X11Connection();
    workarea_cookie = Intern(x, "_NET_WORKAREA");
    clients_cookie = Intern(x, "_NET_CLIENT_LIST");
    qGuiApp->installNativeEventFilter(this);
  }
  ~RootWatch() override { qGuiApp->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    if (!named) {
      workarea = Atom(X11Connection(), workarea_cookie);
      clients = Atom(X11Connection(), clients_cookie);
      named = true;
    }
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    if (property->atom == workarea || property->atom == clients) changed();
    return false;
  }

 private:
  std::function<void()> changed;
  xcb_intern_atom_cookie_t workarea_cookie;
  xcb_intern_atom_cookie_t clients_cookie;
  bool named = false;
  xcb_atom_t workarea = XCB_ATOM_NONE;
  xcb_atom_t clients = XCB_ATOM_NONE;
};

// Whether monitors came or went while the program ran.
bool monitors_changed = false;

}  // namespace

QRect FreeArea(const QScreen* screen) {
  if (screen == nullptr) return {};
  xcb_connection_t* x = X11Connection();
  const QRect available = screen->availableGeometry();
  if (x == nullptr) return available;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const QRect monitor = screen->geometry();
  const double ratio = screen->devicePixelRatio();
  const QRect monitor_pixels(monitor.topLeft(),
                             QSize(static_cast<int>(std::lround(monitor.width() * ratio)),
                                   static_cast<int>(std::lround(monitor.height() * ratio))));
  // One monitor from the start: the toolkit's area is that monitor's work area, and asking
  // the panels would cost each start time (bench/RESULTS.md).
  const bool one_monitor = QGuiApplication::screens().size() < 2 && !monitors_changed;
  if (one_monitor) {
    // The toolkit rounds the work area's edges to the nearest of its pixels, which at a
    // fractional or odd scale may lie a device pixel inside a panel or off the screen; the
    // window manager's own figures are read only where that can be.
    if (ratio == 1 || available == monitor) return available;
    const QRect free = WorkArea(x, root) & monitor_pixels;
    if (free.isEmpty()) return available;
    return InToolkitPixels(free, monitor_pixels.topLeft(), ratio) & monitor;
  }
  const auto [struts, root_size] = PanelStruts(x, root);
  const QRect free = FreeOfStruts(monitor_pixels, root_size, struts);
  if (free.isEmpty()) return available;
  // The toolkit's area, from _NET_WORKAREA, holds what a window manager reserves besides
  // panels; it is the whole monitor where there are several, and stays so when all but one go
  // away, until the work area changes.
  return InToolkitPixels(free, monitor_pixels.topLeft(), ratio) & available;
}

bool FreeAreaKnown() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void WatchFreeArea(QObject* owner, std::function<void()> changed) {
  if (X11Connection() == nullptr) return;
  new RootWatch(owner, std::move(changed));
  const auto note = [] { monitors_changed = true; };
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, owner, note);
  QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, owner, note);
}
