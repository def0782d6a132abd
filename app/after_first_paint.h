#pragma once

#include <functional>

class QWidget;

// Runs `then` once, as soon as `window` has painted for the first time and the painted frame
// is on its way to the screen: for work the first paint need not wait for.
void AfterFirstPaint(QWidget* window, std::function<void()> then);
