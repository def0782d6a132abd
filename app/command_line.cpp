#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "about.h"
#include "write_text.h"

namespace {

// The toolkit's options that take the next word as their value, whatever it looks like.
bool TakesValue(const char* word) {
  if (word[0] == '-' && word[1] == '-') ++word;
  for (const char* option :
       {"-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-display", "-geometry",
        "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-title", "-name", "-session",
        "-style", "-stylesheet", "-visual", "-ncols", "-dialogs"}) {
    if (std::strcmp(word, option) == 0) return true;
  }
  return false;
}

bool AsksForInfo(int argc, char* argv[]) {
  for (int k = 1; k < argc; ++k) {
    if (TakesValue(argv[k])) {
      ++k;
      continue;
    }
    // -help as X11 programs take it: no option of the toolkit's.
    for (const char* option : {"-h", "-help", "--help", "-?", "/?", "-v", "--version"}) {
      if (std::strcmp(argv[k], option) == 0) return true;
    }
  }
  return false;
}

// Qt's showHelp() and showVersion() would exit 0 after a failed write, and on Windows show a
// message box whenever they cannot tell that a console is there.
int Print(const QString& text) {
  if (WriteText(stdout, text.toStdString())) return 0;
  std::fprintf(stderr, "statepairs: cannot write to standard output: %s\n",
               std::strerror(errno != 0 ? errno : EIO));
  return 1;
}

}  // namespace

int AnswerInfoOptions(int argc, char* argv[]) {
  // Only then is a toolkit object made here: an ordinary start pays nothing for this.
  if (!AsksForInfo(argc, argv)) return -1;
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QString::fromUtf8(about::kDescription) +
      QStringLiteral(".\nQt's standard options, such as -platform, -display, -style and "
                     "-reverse, work too."));
  // Not addHelpOption(): its --help-all would promise the toolkit's options and, without the
  // application object that knows them, print this same text.
  const QCommandLineOption help({QStringLiteral("?"), QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  // Unknown options are ignored, as on an ordinary start.
  // "/?", as Windows programs take it, is help too.
  parser.parse(QCoreApplication::arguments());
  if (parser.isSet(version)) {
    return Print(QCoreApplication::applicationName() + u' ' +
                 QCoreApplication::applicationVersion() + u'\n');
  }
  return Print(parser.helpText());
}
