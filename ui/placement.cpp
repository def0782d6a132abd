#include "placement.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "free_area.h"
#include "layout.h"
#include "scale.h"
#include "window_frame.h"

namespace {

// The window manager's frame around `window`, in window pixels, by placement::WindowFrame;
// `asked` is what the window manager said it would be before the window was mapped.
QMargins FrameAround(const QWidget* window, double ratio, const QMargins& asked) {
  const QWindow* handle = window->windowHandle();
  if (handle == nullptr) return {};
  const QMargins counted = handle->frameMargins();
  // No frame drawn yet: asking the system would cost start-up a round trip to the display for
  // nothing.
  if (counted.isNull()) return placement::WindowFrame(counted, asked, ratio);
  return placement::WindowFrame(counted, SystemFrame(window->internalWinId()), ratio);
}

}  // namespace

Placement::Placement(QWidget* placed_window) : QObject(placed_window), window(placed_window) {
  window->installEventFilter(this);
  // Where the window manager tells the frame before it takes the window, the first size asked
  // for already fits with it, and no window manager cuts it down to fit. Asked for now, made
  // for it, the window has its answer by the time it is shown.
  if (CanAskFrame()) {
    AskFrame(window->winId());
    frame_to_come = true;
  }
}

void Placement::UseGeometry(const placement::UserGeometry& geometry) { user = geometry; }

QRect Placement::FreeArea(const QScreen* screen) { return ::FreeArea(screen); }

bool Placement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window && event->type() == QEvent::Show && !shown) Shown();
  // The toolkit gives a window the compositor would not maximise the size it had when made.
  if (watched == window && event->type() == QEvent::WindowStateChange && unmaximised &&
      (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
    QTimer::singleShot(0, this, [this] {
      if (!window->isMaximized() && !window->isFullScreen()) window->resize(*unmaximised);
    });
  }
  // Under a window manager the frame is known only once the window is mapped in it; the
  // window is placed again with it, before or just after its first paint.
  if (watched == window->windowHandle() && event->type() == QEvent::Expose) PlaceInFrame();
  if (watched == window->windowHandle() && event->type() == QEvent::Resize) {
    SizeGiven(static_cast<const QResizeEvent*>(event)->size());
  }
  return QObject::eventFilter(watched, event);
}

void Placement::Shown() {
  shown = true;
  if (frame_to_come) frame_asked = AskedFrame(window->internalWinId());
  // There may be no window manager to place the window; where there is one, its frame may be
  // known already (as on Windows) or only once it has taken the window.
  PlaceAgain();
  if (QWindow* handle = window->windowHandle()) handle->installEventFilter(this);
  FollowScreens();
  // Most window managers have framed the window by its first exposure; some tell of the
  // frame only later, and nothing signals when.
  auto* watch = new QTimer(this);
  connect(watch, &QTimer::timeout, this, [this, watch, left = 40]() mutable {
    PlaceInFrame();
    if (framed || --left == 0) watch->deleteLater();
  });
  watch->start(50);
}

void Placement::PlaceInFrame() {
  const QWindow* handle = window->windowHandle();
  // A window manager asked for the frame tells it before it maps the window: framed, the
  // window is on the screen too.
  if (framed || handle == nullptr || !handle->isExposed() || handle->frameMargins().isNull()) {
    return;
  }
  framed = true;
  // Framed, the window has the size the window manager gave it: one other than asked for is
  // the window manager's own choice, a tile. The news of it may be on its way to the widget.
  if (placement::SizedByWindowManager(asked, handle->geometry().size())) {
    sized_by_window_manager = true;
  }
  const QRect before = window->geometry();
  PlaceAgain();
  // Placed with the frame it was to have, the window keeps the place it had; a window manager
  // may put a new window by its own rule all the same (openbox, on another monitor than the
  // one at the origin), and the toolkit may not have heard of it yet.
  if (!frame_asked.isNull() && placed && window->geometry() == before && !WindowManagerSizes()) {
    const QScreen* screen = window->screen();
    const double ratio = screen->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const QPoint offset = window->geometry().topLeft() - origin;
    MoveAgain(window->internalWinId(),
              origin + QPoint(static_cast<int>(std::lround(offset.x() * ratio)),
                              static_cast<int>(std::lround(offset.y() * ratio))));
  }
}

void Placement::SizeGiven(QSize given) {
  // Late news of a size asked for before is not the window manager's choice.
  if (!placement::SizedByWindowManager(asked, given)) return;
  // The toolkit takes the window's size from its last request rather than from the news: a
  // size the window manager gave while a request of the program's was on its way is lost, and
  // the window would keep a size that a tiling window manager refused.
  const bool dropped = given != window->windowHandle()->geometry().size();
  // No user resizes a window before it is framed; some window managers map a window before
  // they give it its tile.
  if (dropped || !framed) sized_by_window_manager = true;
  if (dropped) QTimer::singleShot(0, this, [this, given] { window->resize(given); });
}

bool Placement::WindowManagerSizes() const {
  return sized_by_window_manager ||
         (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

const QScreen* Placement::Home() const {
  // A new window goes to the primary screen, which the user chose for them; the toolkit
  // would take the one at the origin. A geometry the user gave counts from the toolkit's.
  if (!placed && !user) {
    if (const QScreen* primary = QGuiApplication::primaryScreen()) return primary;
  }
  // The toolkit tells of the move to another screen only after the window has moved.
  if (const QScreen* at = QGuiApplication::screenAt(window->geometry().center())) return at;
  return window->screen();
}

placement::Desktop Placement::ReadDesktop() const {
  placement::Desktop desktop;
  const QScreen* screen = Home();
  desktop.screen = screen->geometry();
  desktop.free_area = FreeArea(screen);
  desktop.frame =
      FrameAround(window, screen->devicePixelRatio(), framed ? QMargins() : frame_asked);
  desktop.screen_scale = scale::For(screen);
  desktop.device_pixel_ratio = screen->devicePixelRatio();
  desktop.user = user;
#if QT_CONFIG(sessionmanager)
  desktop.session_restored = qApp->isSessionRestored();
#endif
  desktop.window_manager_sizes = WindowManagerSizes();
  if (placed) desktop.placed_frame = window->frameGeometry();
  return desktop;
}

void Placement::PlaceAgain() {
  const QScreen* home = Home();
  if (home == nullptr) return;
  if (!FreeAreaKnown() && !user && MaximiseToFit(*home)) return;
  Apply(placement::Decide(ReadDesktop()));
}

void Placement::Apply(const placement::Decision& decision) {
  if (decision.size) asked.push_back(*decision.size);
  if (decision.size && decision.position) {
    window->setGeometry(QRect(*decision.position, *decision.size));
    placed = true;
  } else if (decision.size) {
    window->resize(*decision.size);
  } else if (decision.position) {
    window->setGeometry(QRect(*decision.position, window->size()));
    placed = true;
  }
  placed_geometry = window->geometry();
}

bool Placement::MaximiseToFit(const QScreen& where) {
  if (window->isMaximized() || window->isFullScreen()) return true;
  // Room for the panels the compositor does not tell of: one tall one, or two of the usual.
  constexpr int kPanelRoom = 64;
  const QSize design = scale::Pixels(layout::kClientArea, scale::For(&where).layout).size();
  const QSize output = where.geometry().size();
  if (design.width() + kPanelRoom <= output.width() &&
      design.height() + kPanelRoom <= output.height()) {
    return false;
  }
  // A compositor may refuse (sway, for a floating window) and centre the window as it is, its
  // title bar above it: the window then takes a size that leaves the same room, above and
  // below, for a title bar and panels.
  const double ratio = where.devicePixelRatio();
  const scale::Scale fitted =
      scale::Fit(scale::For(&where), output - QSize(kPanelRoom, kPanelRoom), QSize(0, 0), ratio);
  unmaximised = scale::Pixels(layout::kClientArea, fitted.layout).size();
  window->resize(*unmaximised);
  // Maximised, the window has what the compositor leaves free, and lays itself out for it.
  window->setWindowState(window->windowState() | Qt::WindowMaximized);
  return true;
}

void Placement::FollowScreens() {
  QWindow* handle = window->windowHandle();
  if (handle == nullptr) return;
  const auto follow = [this](QScreen* screen) {
    disconnect(screen_geometry);
    disconnect(screen_free_area);
    if (screen == nullptr) return;
    screen_geometry = connect(screen, &QScreen::geometryChanged, this, &Placement::ScreenChanged);
    screen_free_area =
        connect(screen, &QScreen::availableGeometryChanged, this, &Placement::ScreenChanged);
  };
  follow(handle->screen());
  // A monitor that goes away takes the window to another one.
  connect(handle, &QWindow::screenChanged, this, [this, follow](QScreen* screen) {
    follow(screen);
    ScreenChanged();
  });
  WatchFreeArea(this, [this] { ScreenChanged(); });
}

void Placement::ScreenChanged() {
  // A change comes as several signals at once: the window is placed once for all of them.
  // Whether the user moved it is asked at the first, before the window manager has moved it
  // for the change.
  if (change_pending) return;
  change_pending = true;
  const bool untouched = !placed || !MovedByUser();
  QTimer::singleShot(0, this, [this, untouched] {
    change_pending = false;
    if (WindowManagerSizes()) return;
    if (untouched) {
      PlaceAgain();
    } else {
      KeepInReach();
    }
  });
}

bool Placement::MovedByUser() const {
  // Within what the window manager's size steps and the toolkit's rounding of a fractional
  // scale change of the geometry asked for.
  constexpr int kSlack = 3;
  const QRect now = window->geometry();
  const auto near = [](int a, int b) { return std::abs(a - b) <= kSlack; };
  return !(near(now.left(), placed_geometry.left()) && near(now.top(), placed_geometry.top()) &&
           near(now.width(), placed_geometry.width()) &&
           near(now.height(), placed_geometry.height()));
}

void Placement::KeepInReach() {
  const QScreen* where = window->screen();
  if (where == nullptr) return;
  const QRect available = FreeArea(where);
  const QRect frame = window->frameGeometry();
  const int x = std::clamp(frame.left(), available.left(),
                           std::max(available.left(), available.right() + 1 - frame.width()));
  const int y = std::clamp(frame.top(), available.top(),
                           std::max(available.top(), available.bottom() + 1 - frame.height()));
  if (QPoint(x, y) != frame.topLeft()) window->move(x, y);
}
