#include "display_check.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QByteArray file;
  QByteArray function;
  int line;
  QString text;
};

QtMessageHandler previous = nullptr;
bool holding = false;
std::vector<HeldMessage> held;

void PassOn(const HeldMessage& message) {
  const QMessageLogContext context(message.file.constData(), message.line,
                                   message.function.constData(), message.category.constData());
  previous(message.type, context, message.text);
}

bool DisplayUnreachable() {
  for (const HeldMessage& message : held) {
    if (message.text.contains(QLatin1String("could not connect to display")) ||
        message.text.contains(QLatin1String("Failed to create wl_display"))) {
      return true;
    }
  }
  return false;
}

[[noreturn]] void ReportNoDisplay() {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) {
    std::fputs(
        "statepairs: no display to show the window on: DISPLAY is not set "
        "(set DISPLAY to the desktop's display, or QT_QPA_PLATFORM=offscreen to run without one)\n",
        stderr);
  } else {
    std::fprintf(stderr,
                 "statepairs: cannot connect to the display \"%s\" named by DISPLAY "
                 "(set DISPLAY to a running X display, or QT_QPA_PLATFORM=offscreen)\n",
                 display.constData());
  }
  // Qt is half set up here; leave without running its destructors.
  std::_Exit(1);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!holding) {
    previous(type, context, text);
    return;
  }
  if (type == QtFatalMsg) {
    const bool no_display_set = qEnvironmentVariableIsEmpty("DISPLAY") &&
                                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (no_display_set || DisplayUnreachable()) ReportNoDisplay();
    // Not ours to explain: Qt's own report, in order, then Qt's own abort.
    holding = false;
    for (const HeldMessage& message : held) PassOn(message);
    held.clear();
    previous(type, context, text);
    return;
  }
  held.push_back({type, QByteArray(context.category), QByteArray(context.file),
                  QByteArray(context.function), context.line, text});
}

}  // namespace

DisplayCheck::DisplayCheck() {
  holding = true;
  previous = qInstallMessageHandler(Hold);
}

DisplayCheck::~DisplayCheck() { Passed(); }

void DisplayCheck::Passed() {
  if (!holding) return;
  holding = false;
  qInstallMessageHandler(previous);
  for (const HeldMessage& message : held) PassOn(message);
  held.clear();
}
