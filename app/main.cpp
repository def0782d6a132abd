#include <QApplication>
#include <QIcon>

#include "command_line.h"
#include "display_check.h"
#include "font_warm_up.h"
#include "form1.h"
#include "process_setup.h"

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
  // Lets the desktop match the window to its menu entry and icon; the icon comes from the
  // theme where the program is installed, and from the program itself in the build tree.
  QGuiApplication::setDesktopFileName(QStringLiteral(STATEPAIRS_APP_ID));
  QGuiApplication::setWindowIcon(QIcon::fromTheme(
      QStringLiteral(STATEPAIRS_APP_ID), QIcon(QStringLiteral(":/icons/statepairs-48.png"))));

  TForm1 Form1;
  Form1.show();
  return application.exec();
}
