#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* AnnouncerAccessible(const QString&, QObject* object) {
  auto* announcer = qobject_cast<Announcer*>(object);
  return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  static const bool factory_installed = [] {
    QAccessible::installFactory(AnnouncerAccessible);
    return true;
  }();
  (void)factory_installed;
  // Never drawn: what it says is on screen already.
  setVisible(false);
}

void Announcer::Say(const QString& words) {
  if (!QAccessible::isActive()) return;
  setAccessibleName(words);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}
