#include "local_file.h"

#include <unistd.h>

#include <QFile>
#include <array>

QByteArray ProgramFile() {
  // The toolkit's applicationFilePath gives nothing for a name that is not UTF-8.
  std::array<char, 4096> name{};
  const ssize_t length = readlink("/proc/self/exe", name.data(), name.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= name.size()) return {};
  return QByteArray(name.data(), static_cast<qsizetype>(length));
}

QString FileNameText(const QByteArray& name) { return QFile::decodeName(name); }

QUrl FileUrl(const QByteArray& name) {
  // Percent-encoded, every byte stays as it is; the browser is handed the address so.
  return QUrl::fromEncoded("file://" + name.toPercentEncoding("/"), QUrl::StrictMode);
}

QByteArray FileName(const QUrl& url) {
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

bool FileExists(const QByteArray& name) { return access(name.constData(), F_OK) == 0; }
