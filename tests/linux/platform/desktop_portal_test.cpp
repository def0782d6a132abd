#include "desktop_appearance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QtCore/qtestsupport_core.h>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kConnection = QStringLiteral("portal");

// How long a wait may take before it fails; well below the bus's own time-out for an answer,
// so that a wait for nothing's answer fails rather than passes late.
constexpr int kWaitMs = 10000;

// The address of a session bus of the test's own, on which the desktop portal never starts by
// itself: a desktop without one until a case serves its own. Not through QProcess, whose way
// of starting a process fails under the emulator the arm64 build's tests run in.
QString StartSessionBus() {
  int out[2];
  if (pipe(out) != 0) return {};
  if (fork() == 0) {
    // Ends with the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execlp("dbus-daemon", "dbus-daemon", "--config-file=" STATEPAIRS_NO_PORTAL_BUS,
           "--print-address", "--nofork", nullptr);
    _exit(127);
  }
  close(out[1]);
  // Its first line; the pipe stays open, for the daemon's sake.
  std::string address;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') address += c;
  return QString::fromStdString(address);
}

// Started once, with the application the bus needs, before anything connects to it.
QString OwnSessionBus() {
  static const QString address = [] {
    const QString started = StartSessionBus();
    qputenv("DBUS_SESSION_BUS_ADDRESS", started.toUtf8());
    static int argc = 1;
    static char name[] = "desktop_portal_tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    return started;
  }();
  return address;
}

// The desktop portal's settings, as the case says them: each read is held until the case
// answers it, and changes are signalled when the case makes them.
class Portal : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  Portal() : bus(QDBusConnection::connectToBus(OwnSessionBus(), kConnection)) {
    EXPECT_TRUE(bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots));
    EXPECT_TRUE(bus.registerService(kService));
  }
  ~Portal() override {
    // Waits for the bus, so that the next case finds no portal.
    bus.unregisterService(kService);
    bus.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(kConnection);
  }

  // Answers the held read of `key` with `value`, or, with none, as of a setting it lacks.
  void Answer(const QString& key, const std::optional<QVariant>& value) {
    const QDBusMessage read = held.at(key);
    // Read gives the value inside one more variant than the change signal.
    bus.send(value ? read.createReply(QVariant::fromValue(
                         QDBusVariant(QVariant::fromValue(QDBusVariant(*value)))))
                   : read.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                           QStringLiteral("Requested setting not found")));
  }

  void Change(const QString& space, const QString& key, const QVariant& value) {
    QDBusMessage signal =
        QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
    signal << space << key << QVariant::fromValue(QDBusVariant(value));
    bus.send(signal);
  }

  // The reads asked for and not yet answered, by key.
  std::map<QString, QDBusMessage> held;

 public slots:
  QDBusVariant Read(const QString& space, const QString& key, const QDBusMessage& message) {
    EXPECT_EQ(space, key == QStringLiteral("high-contrast") ? kGnomeA11y : kAppearance);
    message.setDelayedReply(true);
    held.emplace(key, message);
    return {};
  }

 private:
  QDBusConnection bus;
};

std::string Said(const DesktopAppearance& appearance) {
  auto said = [](const auto& value) {
    return value ? std::to_string(*value) : std::string("none");
  };
  return "scheme " + said(appearance.colour_scheme) + ", contrast " + said(appearance.contrast) +
         ", high contrast " + said(appearance.high_contrast);
}

class DesktopPortal : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(OwnSessionBus().isEmpty()) << "no session bus started"; }

  void Follow() {
    FollowDesktopAppearance(&context, [this](const DesktopAppearance& appearance) {
      said.push_back(Said(appearance));
    });
  }

  // Whether the program has been told `count` times what the desktop says, and no more.
  testing::AssertionResult Told(std::size_t count) {
    const bool told = QTest::qWaitFor([&] { return said.size() >= count; }, kWaitMs);
    if (told && said.size() == count) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "told " << said.size() << " times, not " << count;
  }

  static testing::AssertionResult AllRead(const Portal& portal) {
    if (QTest::qWaitFor([&] { return portal.held.size() == 3; }, kWaitMs)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << portal.held.size() << " reads of 3";
  }

  // What the program was told, each time; the program stops following with `context`.
  std::vector<std::string> said;
  QObject context;
};

// Without a portal the program is told once, at once, that the desktop said nothing.
TEST_F(DesktopPortal, NoPortalTellsOfNothingSaid) {
  Follow();
  ASSERT_TRUE(Told(1));
  EXPECT_EQ(said[0], "scheme none, contrast none, high contrast none");
}

// The desktop turned dark after the portal read its scheme but before the read's answer came:
// the answer is older than the change and must not undo it.
TEST_F(DesktopPortal, ChangeBeforeItsReadsAnswerStands) {
  Portal portal;
  Follow();
  ASSERT_TRUE(AllRead(portal));
  portal.Change(kAppearance, QStringLiteral("color-scheme"), 1u);
  portal.Answer(QStringLiteral("color-scheme"), 0u);
  portal.Answer(QStringLiteral("contrast"), 1u);
  portal.Answer(QStringLiteral("high-contrast"), std::nullopt);
  ASSERT_TRUE(Told(2));
  EXPECT_EQ(said[0], "scheme 1, contrast none, high contrast none");
  EXPECT_EQ(said[1], "scheme 1, contrast 1, high contrast none");
}

// Once read, each change the look depends on is followed, and only those.
TEST_F(DesktopPortal, LaterChangesAreFollowed) {
  Portal portal;
  Follow();
  ASSERT_TRUE(AllRead(portal));
  portal.Answer(QStringLiteral("color-scheme"), 2u);
  portal.Answer(QStringLiteral("contrast"), 0u);
  portal.Answer(QStringLiteral("high-contrast"), false);
  ASSERT_TRUE(Told(1));
  EXPECT_EQ(said[0], "scheme 2, contrast 0, high contrast 0");
  // A key of the same name in GNOME's own settings says nothing to the program.
  portal.Change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"),
                QStringLiteral("default"));
  portal.Change(kAppearance, QStringLiteral("color-scheme"), 1u);
  ASSERT_TRUE(Told(2));
  EXPECT_EQ(said[1], "scheme 1, contrast 0, high contrast 0");
  portal.Change(kGnomeA11y, QStringLiteral("high-contrast"), true);
  ASSERT_TRUE(Told(3));
  EXPECT_EQ(said[2], "scheme 1, contrast 0, high contrast 1");
}

}  // namespace

#include "desktop_portal_test.moc"
