#include "platform.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdlib>

#include "console.h"
#include "held_messages.h"
#include "running_mark.h"
#include "scale_factor.h"

// Windows has no display connection to check and no font configuration to load: the window
// system and its fonts are part of every session. What is left is the console, and a start
// that fails inside the toolkit, which would show a message box of its own (advising to
// reinstall) and then abort.

namespace {

[[noreturn]] void TellStartFailure(const QStringList& held, const QString& fatal) {
  QString report = QStringLiteral("statepairs could not start:");
  for (const QString& text : held) report += QLatin1Char('\n') + text;
  TellUser((report + QLatin1Char('\n') + fatal).toStdString());
  // The toolkit is half set up: leave without its destructors.
  std::_Exit(1);
}

// The display platforms linked into the program ("windows").
QStringList LinkedPlatforms() {
  QStringList names;
  for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
    const QJsonObject data = plugin.metaData();
    if (!data.value(QLatin1String("IID")).toString().contains(QLatin1String(".QPA."))) continue;
    const QJsonArray keys =
        data.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
    for (const auto& key : keys) names.append(key.toString().toLower());
  }
  return names;
}

// A platform asked for with -platform or QT_QPA_PLATFORM (as one from another system may
// be) that the program does not have: said here, before the toolkit's message box.
void CheckAskedPlatform(int argc, char* argv[]) {
  QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
  QString from = QStringLiteral("QT_QPA_PLATFORM");
  for (int k = 1; k + 1 < argc; ++k) {
    const QString arg = QString::fromLocal8Bit(argv[k]);
    if (arg == QLatin1String("-platform") || arg == QLatin1String("--platform")) {
      asked = QString::fromLocal8Bit(argv[k + 1]);
      from = QStringLiteral("-platform");
    }
  }
  if (asked.isEmpty()) return;
  const QStringList linked = LinkedPlatforms();
  // A list of names separated by ";" is tried in order; ":" starts a name's options.
  for (const QString& entry : asked.split(u';')) {
    if (linked.contains(entry.section(u':', 0, 0).toLower())) return;
  }
  TellUser(QStringLiteral("statepairs: the display platform \"%1\" (from %2) is not part of this "
                          "program, which has \"%3\"; start it without %2")
               .arg(asked, from, linked.join(QLatin1String("\", \"")))
               .toStdString());
  std::_Exit(1);
}

}  // namespace

void PrepareProcess() {
  // First, so that the warning about a scale factor reaches the console.
  JoinParentConsole();
  DropUnusableScaleSettings();
}

struct StartUp::Guards {
  MessageHold hold{TellStartFailure};
};

StartUp::StartUp(int argc, char* argv[]) {
  CheckAskedPlatform(argc, argv);
  // One copy a session, as the installers expect: a second start brings the first forward.
  if (!MarkRunning()) {
    BringRunningCopyForward();
    std::exit(0);
  }
  guards = std::make_unique<Guards>();
}

StartUp::~StartUp() = default;

void StartUp::ApplicationMade() {}

// What was held back until now was not worth a failure: passed on as it came.
void StartUp::WindowUp() { guards->hold.Release(); }
