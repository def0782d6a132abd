#pragma once

#include <QByteArray>
#include <optional>
#include <string>

// The scale settings the toolkit reads at start-up (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS,
// QT_FONT_DPI), checked before it does. A factor below 1 makes the toolkit draw the window
// broken; one above 12 (or a resolution above 12 times 96 dpi) makes even the window's
// smallest layout, half the design (543 by 358 pixels) in the toolkit's pixels, taller than
// the largest screens made (8K, 4320 pixels high), and costs seconds and gigabytes on the way.

// Why the value `value` of the setting `name` cannot be used, read as the toolkit reads it;
// none when it can, or when `name` is not one of them.
std::optional<std::string> WhyUnusable(const char* name, const QByteArray& value);

// Drops every setting WhyUnusable refuses, each with one line on standard error naming it,
// so that the window takes the size the screen's resolution gives it. Call before the
// application object is made.
void DropUnusableScaleSettings();
