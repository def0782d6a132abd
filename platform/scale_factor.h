#pragma once

// A QT_SCALE_FACTOR that the toolkit would ignore, or that is not a positive number, or is too
// small to use, is dropped with a warning on standard error; the toolkit would otherwise make
// an invisible window, or take seconds and a gigabyte to make a tiny one. Call before the
// application object is made.
void DropUnusableScaleFactor();
