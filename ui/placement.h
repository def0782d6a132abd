#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

#include "placement_rule.h"

class QScreen;
class QWidget;

// Carries out placement::Decide for the window: when it is first shown, again once the window
// manager has framed it (the frame is known only then), and whenever PlaceAgain is called. A
// window manager that gives the window a size of its own, by tiling, maximising or making it
// fullscreen, keeps it: the window is then neither resized nor moved, as such a window
// manager refuses that and the toolkit would keep the refused size. The window lays itself
// out for the size it has. When the screen or its panels change, a window the user has not
// moved or resized is placed again, any other one moved back where its title bar is in reach.
class Placement : public QObject {
 public:
  // Where the window manager can tell the frame before it takes the window, the window is
  // made at once and the frame asked for, its answer to come while the program goes on.
  explicit Placement(QWidget* window);

  // The geometry the user gave on the command line; to be set before the window is shown.
  void UseGeometry(const placement::UserGeometry& geometry);

  // Decides and places the window again for its screen as it is now, as when first shown.
  void PlaceAgain();

  // The part of `screen` that panels leave free, in window pixels: the platform's FreeArea.
  static QRect FreeArea(const QScreen* screen);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Shown();
  // Places the window again once the window manager has framed it.
  void PlaceInFrame();
  // Takes note of a size the window system gave, `given`, and keeps it where the toolkit
  // dropped it.
  void SizeGiven(QSize given);
  // The screen the window is placed on.
  const QScreen* Home() const;
  placement::Desktop ReadDesktop() const;
  bool WindowManagerSizes() const;
  void Apply(const placement::Decision& decision);
  // Where the free area is unknown (Wayland) and the design may not fit what the user sees,
  // asks for a maximised window; true when the window is or will be maximised.
  bool MaximiseToFit(const QScreen& where);
  // Follows the screen the window is on, and the panels on it, as they change.
  void FollowScreens();
  void ScreenChanged();
  // Whether the window is no longer where and as large as it was last placed.
  bool MovedByUser() const;
  // Moves the frame back inside the free area, as far as it fits, its title bar first.
  void KeepInReach();

  QWidget* window;
  std::optional<placement::UserGeometry> user;
  // Every client size asked for, against which a size the window manager chose shows.
  std::vector<QSize> asked;
  // The frame the window manager said it would give, in device pixels, before it had framed
  // the window; null where it did not say.
  QMargins frame_asked;
  bool frame_to_come = false;
  // Where maximising was asked for, the size to keep when the compositor refuses.
  std::optional<QSize> unmaximised;
  bool shown = false;
  bool framed = false;
  bool placed = false;
  bool sized_by_window_manager = false;
  // The client area as last placed.
  QRect placed_geometry;
  bool change_pending = false;
  QMetaObject::Connection screen_geometry;
  QMetaObject::Connection screen_free_area;
};
