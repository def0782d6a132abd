#include "desktop_appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <utility>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
// GNOME's portal passes its own settings on; the shared namespace has no high contrast there.
const QString kGnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");

using Namespaces = QMap<QString, QVariantMap>;

// The portal's settings, read once and then followed through its change signal.
class PortalSettings : public QObject {
  Q_OBJECT

 public:
  PortalSettings(QObject* context, std::function<void(const DesktopAppearance&)> on_change)
      : QObject(context), changed(std::move(on_change)) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    qDBusRegisterMetaType<Namespaces>();
    // Subscribed before reading, so that no change falls between the two; from whoever sends
    // it, as the portal is started by the read itself, and may be started again.
    bus.connect(QString(), kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(SettingChanged(QDBusMessage)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ReadAll"));
    read << QStringList{kAppearance, kGnomeA11y};
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalSettings::Answered);
  }

 private slots:
  void SettingChanged(const QDBusMessage& message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() != 3) return;
    if (Take(arguments[0].toString(), arguments[1].toString(), arguments[2])) changed(appearance);
  }

 private:
  void Answered(QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    const QDBusPendingReply<Namespaces> reply = *watcher;
    // No portal, or one without these settings: as if the desktop said nothing.
    if (reply.isError()) return;
    const Namespaces namespaces = reply.value();
    for (auto space = namespaces.begin(); space != namespaces.end(); ++space) {
      for (auto key = space->begin(); key != space->end(); ++key)
        Take(space.key(), key.key(), *key);
    }
    changed(appearance);
  }

  // Whether the value is one the look depends on.
  bool Take(const QString& space, const QString& key, QVariant value) {
    if (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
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
};

}  // namespace

void FollowDesktopAppearance(QObject* context,
                             std::function<void(const DesktopAppearance&)> changed) {
  new PortalSettings(context, std::move(changed));
}

#include "desktop_appearance.moc"
