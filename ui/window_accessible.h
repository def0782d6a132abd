#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

// An accessibility factory for QAccessible::installFactory: screen readers are to meet a
// window of class `Window` as the program's window, with its title; a plain widget would read
// as a nameless filler. Keyed by the class itself, so a rename cannot leave it behind.
template <class Window>
QAccessibleInterface* WindowAccessible(const QString& /*class_name*/, QObject* object) {
  auto* window = qobject_cast<Window*>(object);
  if (window == nullptr) return nullptr;
  return new QAccessibleWidget(window, QAccessible::Window);
}
