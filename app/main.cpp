#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string>
#include <vector>

#include "about.h"
#include "after_first_paint.h"
#include "colours.h"
#include "command_line.h"
#include "desktop_appearance.h"
#include "desktop_scheme.h"
#include "form1.h"
#include "high_contrast.h"
#include "placement_rule.h"
#include "platform.h"
#include "printable.h"
#include "still_buttons.h"

namespace {

// The desktop's scheme where the toolkit reports none, once followed.
const desktop_scheme::Follower* desktop = nullptr;

std::optional<colours::HighContrast> HighContrastNow() {
  if (const std::optional<std::uint32_t> link = HighContrastLinkColour()) {
    return colours::HighContrast{QColor::fromRgb(*link)};
  }
  return desktop != nullptr ? desktop->HighContrast() : std::nullopt;
}

}  // namespace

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
  colours::SetHighContrastQuery(HighContrastNow);
  desktop_scheme::Follower scheme;
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(about::kAppId));

  TForm1 Form1;
  if (geometry) Form1.UseGeometry(*geometry);
  AfterFirstPaint(&Form1, [&start_up, &application, &scheme] {
    // The desktop's scheme where the toolkit reports none: asked before the first paint,
    // connecting to the session bus held it up (bench/RESULTS.md). A platform theme the user
    // named follows the scheme by its own settings.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) {
      desktop = &scheme;
      FollowDesktopAppearance(&application,
                              [&scheme](const DesktopAppearance& now) { scheme.Follow(now); });
    }
    // Finding the icon in the theme and reading it held the first paint up (bench/RESULTS.md);
    // the desktop takes up an icon that comes a moment later. The theme's, else our own.
    QGuiApplication::setWindowIcon(QIcon::fromTheme(
        QString::fromLatin1(about::kAppId), QIcon(QStringLiteral(":/icons/statepairs-48.png"))));
    // Until the window is up, a display that goes away is the one thing worth saying: what
    // the toolkit said on the way there is passed on only now.
    start_up.WindowUp();
  });
  Form1.show();
  return application.exec();
}
