#include <QApplication>

#include "command_line.h"
#include "display_check.h"
#include "font_warm_up.h"
#include "form1.h"
#include "process_setup.h"
#include "window_icon.h"

int main(int argc, char* argv[]) {
  PrepareProcess();
  QCoreApplication::setApplicationName(QStringLiteral("statepairs"));
  QCoreApplication::setApplicationVersion(QStringLiteral(STATEPAIRS_VERSION));
  if (const int status = AnswerInfoOptions(argc, argv); status >= 0) return status;

  FontWarmUp fonts;
  DisplayCheck check(argc, argv);
  QApplication application(argc, argv);
  check.Passed();
  fonts.Wait();
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(STATEPAIRS_APP_ID));

  TForm1 Form1;
  SetIconAfterFirstPaint(&Form1);
  Form1.show();
  return application.exec();
}
