#include "local_file.h"

#include <QCoreApplication>
#include <QFileInfo>

QByteArray ProgramFile() { return QCoreApplication::applicationFilePath().toUtf8(); }

QString FileNameText(const QByteArray& name) { return QString::fromUtf8(name); }

QUrl FileUrl(const QByteArray& name) { return QUrl::fromLocalFile(QString::fromUtf8(name)); }

QByteArray FileName(const QUrl& url) { return url.toLocalFile().toUtf8(); }

bool FileExists(const QByteArray& name) { return QFileInfo::exists(QString::fromUtf8(name)); }
