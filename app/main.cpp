#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string>
#include <vector>

#include "about.h"
#include "after_first_paint.h"
#include "colours.h"
#include "command_line.h"
#include "form1.h"
#include "high_contrast.h"
#include "placement_rule.h"
#include "platform.h"
#include "printable.h"
#include "still_buttons.h"

int main(int argc, char* argv[]) {
  PrepareProcess();
  QCoreApplication::setApplicationName(QStringLiteral("statepairs"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(about::kVersion));
  if (const int status = AnswerInfoOptions(argc, argv); status >= 0) return status;

  StartUp start_up(argc, argv);
  std::vector<std::string> refused;
  const std::optional<placement::UserGeometry> geometry =
      placement::TakeGeometry(argc, argv, refused);
  for (const std::string& value : refused) {
    std::fprintf(stderr,
                 "statepairs: ignoring -geometry \"%s\", which is not WIDTHxHEIGHT, +X+Y or both\n",
                 Printable(value).c_str());
  }
  QApplication application(argc, argv);
  start_up.ApplicationMade();
  KeepButtonsStill(application);
  colours::SetHighContrastQuery([]() -> std::optional<colours::HighContrast> {
    const std::optional<std::uint32_t> link = HighContrastLinkColour();
    if (!link) return std::nullopt;
    return colours::HighContrast{QColor::fromRgb(*link)};
  });
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(about::kAppId));

  TForm1 Form1;
  if (geometry) Form1.UseGeometry(*geometry);
  AfterFirstPaint(&Form1, [&start_up] {
    // Finding the icon in the theme and reading it (the image readers are looked up first)
    // held the first paint up by about 13 ms of 68: desktop_bench.sh against a build that
    // sets it before show, ratio 0.82 over 450 paired rounds. The desktop takes up an icon
    // that comes a moment later. It is the theme's where installed, else the program's own.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(
        QString::fromLatin1(about::kAppId), QIcon(QStringLiteral(":/icons/statepairs-48.png"))));
    // Until the window is up, a display that goes away is the one thing worth saying: what
    // the toolkit said on the way there is passed on only now.
    start_up.WindowUp();
  });
  Form1.show();
  return application.exec();
}
