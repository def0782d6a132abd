#pragma once

class QWidget;

// Gives the program its icon once `window` has painted for the first time. Finding the icon
// in the theme and reading it costs several milliseconds (the image readers are looked up
// first), which would otherwise hold up the first paint; desktops follow an icon that arrives
// a moment later. The icon comes from the icon theme where the program is installed, and from
// the program itself in the build tree.
void SetIconAfterFirstPaint(QWidget* window);
