#include "window_frame.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include "coordinates.h"
#include "x11.h"

namespace {

// The window manager's word on `native`'s frame (_NET_FRAME_EXTENTS) in device pixels, none
// before it has said it; a frame of nothing is a word too.
std::optional<QMargins> FrameExtents(xcb_connection_t* x, xcb_window_t native) {
  // The toolkit names it at start-up, so the server knows it.
  static const xcb_atom_t extents = Atom(x, Intern(x, "_NET_FRAME_EXTENTS"));
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  const auto reply = Own(xcb_get_property_reply(
      x, xcb_get_property(x, 0, native, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
    return std::nullopt;
  }
  const auto* sides = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
  // Left, right, top, bottom, as any client may write them: kept to what X coordinates can be.
  return QMargins(coordinates::Length(sides[0]), coordinates::Length(sides[2]),
                  coordinates::Length(sides[1]), coordinates::Length(sides[3]));
}

// The atom of _NET_REQUEST_FRAME_EXTENTS, none where the X server does not know it: a window
// manager that answers the request has named it.
xcb_atom_t RequestAtom(xcb_connection_t* x) {
  static const xcb_atom_t request = Atom(x, Intern(x, "_NET_REQUEST_FRAME_EXTENTS"));
  return request;
}

}  // namespace

// The script measures the whole window from outside on Linux.
std::optional<QRect> SystemFrameRect(quintptr /*native*/) { return std::nullopt; }

// The toolkit rounds each side to its own pixels, and at a scale of 4 a border of one pixel
// counts as none.
QMargins SystemFrame(quintptr native) {
  xcb_connection_t* x = X11Connection();
  if (x == nullptr || native == 0) return {};
  return FrameExtents(x, static_cast<xcb_window_t>(native)).value_or(QMargins());
}

bool CanAskFrame() {
  xcb_connection_t* x = X11Connection();
  if (x == nullptr) return false;
  // Asked together: one round trip.
  const auto supported_cookie = Intern(x, "_NET_SUPPORTED");
  const xcb_atom_t request = RequestAtom(x);
  const xcb_atom_t supported = Atom(x, supported_cookie);
  if (supported == XCB_ATOM_NONE || request == XCB_ATOM_NONE) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const auto reply = Own(xcb_get_property_reply(
      x, xcb_get_property(x, 0, root, supported, XCB_ATOM_ATOM, 0, 1024), nullptr));
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const auto* end = atoms + xcb_get_property_value_length(reply.get()) / 4;
  return std::find(atoms, end, request) != end;
}

void AskFrame(quintptr native) {
  xcb_connection_t* x = X11Connection();
  if (x == nullptr || native == 0 || RequestAtom(x) == XCB_ATOM_NONE) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = static_cast<xcb_window_t>(native);
  message.type = RequestAtom(x);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  xcb_send_event(x, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(x);
}

QMargins AskedFrame(quintptr native) {
  xcb_connection_t* x = X11Connection();
  if (x == nullptr || native == 0) return {};
  const auto window = static_cast<xcb_window_t>(native);
  // The answer comes as a property of the window; the toolkit reads the connection's events
  // itself, so the property is asked for until it is there. A busy machine can keep a window
  // manager's answer a tenth of a second and more; one that says it answers but does not
  // costs start-up this long, once.
  constexpr auto kLimit = std::chrono::milliseconds(500);
  const auto deadline = std::chrono::steady_clock::now() + kLimit;
  for (;;) {
    if (const std::optional<QMargins> frame = FrameExtents(x, window)) return *frame;
    if (std::chrono::steady_clock::now() >= deadline) return {};
    std::this_thread::sleep_for(std::chrono::microseconds(250));
  }
}

void MoveAgain(quintptr native, QPoint device) {
  xcb_connection_t* x = X11Connection();
  if (x == nullptr || native == 0) return;
  const std::uint32_t values[] = {static_cast<std::uint32_t>(device.x()),
                                  static_cast<std::uint32_t>(device.y())};
  xcb_configure_window(x, static_cast<xcb_window_t>(native),
                       XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  xcb_flush(x);
}
