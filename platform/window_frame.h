#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <optional>

// The frame the window manager gives a top-level window as the user sees it, where the
// toolkit's frame margins may count less: on Windows the toolkit leaves out the resize
// borders, which Wine and systems before Windows 10 draw (from Windows 10 on they are
// invisible and left out here too); on X11 it rounds each side to its own pixels.

// The window `native` (a window's winId) with that frame, in device pixels, where the system
// tells it; none on Linux, and for no window.
std::optional<QRect> SystemFrameRect(quintptr native);

// That frame's width on each side, in device pixels; empty where the system does not tell it
// (no window yet, no window manager, Wayland).
QMargins SystemFrame(quintptr native);

// Whether the window manager can be asked for the frame it is to give a window before it maps
// it: on X11, where it says it answers _NET_REQUEST_FRAME_EXTENTS; not on Windows, whose frame
// the toolkit knows from the start.
bool CanAskFrame();

// Asks the window manager for the frame it is to give `native`, a window not mapped yet. Its
// answer comes while the program goes on.
void AskFrame(quintptr native);

// The frame AskFrame asked for, in device pixels, waited for a short while; empty where none
// came in time.
QMargins AskedFrame(quintptr native);

// Asks the window system to move `native`'s client area to `device`, in device pixels of the
// whole desktop, even where the toolkit takes the window to be there already: a window
// manager may have put a new window elsewhere without the toolkit having heard yet. Nothing
// on Windows.
void MoveAgain(quintptr native, QPoint device);
