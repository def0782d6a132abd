#include "desktop_appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <set>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
// GNOME's portal passes its own settings on; the shared namespace has no high contrast there.
const QString kGnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");

const std::pair<QString, QString> kKeys[] = {{kAppearance, QStringLiteral("color-scheme")},
                                             {kAppearance, QStringLiteral("contrast")},
                                             {kGnomeA11y, QStringLiteral("high-contrast")}};

// The portal's settings, read once and then followed through its change signal.
class PortalSettings : public QObject {
  Q_OBJECT

 public:
  PortalSettings(QObject* context, std::function<void(const DesktopAppearance&)> on_change)
      : QObject(context), changed(std::move(on_change)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // Subscribed before reading, so that no change falls between the two; from whoever sends
    // it, as the portal is started by the read itself, and may be started again.
    bus.connect(QString(), kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(SettingChanged(QDBusMessage)));
    // One key at a time: where several of the portal's backends answer, reading them all
    // gives every backend's value, and only this gives the one for the desktop in use.
    for (const auto& [space, key] : kKeys) {
      QDBusMessage read =
          QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
      read << space << key;
      auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
      connect(watcher, &QDBusPendingCallWatcher::finished, this,
              [this, space = space, key = key](QDBusPendingCallWatcher* answered) {
                Answered(answered, space, key);
              });
      ++pending;
    }
  }

 private slots:
  void SettingChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 3) return;
    const QString space = arguments[0].toString();
    const QString key = arguments[1].toString();
    if (!Take(space, key, arguments[2])) return;
    heard.emplace(space, key);
    changed(appearance);
  }

 private:
  // Once every key has answered, the look is chosen once, from all of them.
  void Answered(QDBusPendingCallWatcher* watcher, const QString& space, const QString& key) {
    watcher->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *watcher;
    // No portal, or one without this setting: as if the desktop said nothing of it. A change
    // heard meanwhile is newer than the answer, which the portal may have composed before it.
    if (!reply.isError() && !heard.contains({space, key})) {
      Take(space, key, reply.value().variant());
    }
    if (--pending == 0) changed(appearance);
  }

  // Whether the value is one the look depends on.
  bool Take(const QString& space, const QString& key, QVariant value) {
    // Read wraps the value in one more variant than the change signal does.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
      value = value.value<QDBusVariant>().variant();
    }
    if (space == kAppearance && key == QStringLiteral("color-scheme")) {
      appearance.colour_scheme = value.toUInt();
    } else if (space == kAppearance && key == QStringLiteral("contrast")) {
      appearance.contrast = value.toUInt();
    } else if (space == kGnomeA11y && key == QStringLiteral("high-contrast")) {
      appearance.high_contrast = value.toBool();
    } else {
      return false;
    }
    return true;
  }

  std::function<void(const DesktopAppearance&)> changed;
  DesktopAppearance appearance;
  // The keys the change signal has given a value, which no read may undo.
  std::set<std::pair<QString, QString>> heard;
  int pending = 0;
};

}  // namespace

void FollowDesktopAppearance(QObject* context,
                             std::function<void(const DesktopAppearance&)> changed) {
  new PortalSettings(context, std::move(changed));
}

#include "desktop_appearance.moc"
