#include "home_page.h"

#include <QCoreApplication>
#include <QDir>

#include "home_page_config.h"

QUrl HomePageUrl() {
  if (kConfiguredHomePage[0] != '\0') return QUrl(QString::fromUtf8(kConfiguredHomePage));
  // Relative to the executable, so the same build opens its page from the build tree and
  // from wherever it is installed.
  const QDir bindir(QCoreApplication::applicationDirPath());
  return QUrl::fromLocalFile(
      QDir::cleanPath(bindir.filePath(QString::fromUtf8(kInstalledHomePage))));
}

QString HomePageText() {
  const QUrl page = HomePageUrl();
  return page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile()) : page.toDisplayString();
}
