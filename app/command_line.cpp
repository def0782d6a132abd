#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>

namespace {

bool AsksForInfo(int argc, char* argv[]) {
  for (int k = 1; k < argc; ++k) {
    for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
      if (std::strcmp(argv[k], option) == 0) return true;
    }
  }
  return false;
}

}  // namespace

int AnswerInfoOptions(int argc, char* argv[]) {
  // Only then is a toolkit object made here: an ordinary start pays nothing for this.
  if (!AsksForInfo(argc, argv)) return -1;
  QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "A word puzzle about the state abbreviations hidden in U.S. state names.\n"
      "Qt's standard options, such as -platform, -display, -style and -reverse, work too."));
  parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // Unknown options are ignored, as on an ordinary start.
  parser.parse(QCoreApplication::arguments());
  if (parser.isSet(version)) parser.showVersion();
  parser.showHelp(0);
}
