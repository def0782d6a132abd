#include "home_page.h"

#include <QDir>

#include "home_page_config.h"
#include "local_file.h"

namespace {

// Whether `c` would be drawn as nothing or change how the rest is laid out: controls, line and
// paragraph separators, and format characters (bidirectional controls, zero-width spaces, the
// byte order mark) but the two joiners, which scripts need to join or part their letters.
bool Invisible(char32_t c) {
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    case QChar::Other_Format:
      return c != U'\u200C' && c != U'\u200D';
    default:
      return false;
  }
}

QString Visible(const QString& text) {
  QString shown;
  for (const char32_t c : text.toUcs4()) {
    if (Invisible(c)) {
      const int digits = c > 0xFFFF ? 8 : 4;
      shown += (digits == 8 ? QStringLiteral("\\U") : QStringLiteral("\\u")) +
               QString::number(c, 16).toUpper().rightJustified(digits, QLatin1Char('0'));
    } else {
      shown += QString::fromUcs4(&c, 1);
    }
  }
  return shown;
}

}  // namespace

QUrl HomePageUrl() {
  if (kConfiguredHomePage[0] != '\0') return QUrl(QString::fromUtf8(kConfiguredHomePage));
  // Relative to the executable, so the same build opens its page from the build tree and
  // from wherever it is installed.
  return InstalledPageUrl(ProgramFile());
}

QUrl InstalledPageUrl(const QByteArray& program) {
  const qsizetype slash = program.lastIndexOf('/');
  if (slash < 0 || !QDir::isAbsolutePath(FileNameText(program))) return {};
  // Worked out on the bytes as they are (Latin-1 keeps every byte): only '/' and '.' count.
  const QString page = QDir::cleanPath(
      QString::fromLatin1(program.left(slash + 1) + QByteArray(kInstalledHomePage)));
  return FileUrl(page.toLatin1());
}

QString PageText(const QUrl& page) {
  if (page.isEmpty()) return {};
  return Visible(page.isLocalFile() ? QDir::toNativeSeparators(FileNameText(FileName(page)))
                                    : page.toDisplayString());
}

QString HomePageText() { return PageText(HomePageUrl()); }
