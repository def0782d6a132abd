#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Local files by the names the system gives them: on Linux bytes, which need not be UTF-8
// and which a QString cannot keep (it turns what is not UTF-8 into U+FFFD); on Windows
// UTF-16 names, kept here as UTF-8.

// The running program's file; empty when the system does not tell.
QByteArray ProgramFile();

// The name as text, decoded as the system decodes file names (QFile::decodeName on Linux).
QString FileNameText(const QByteArray& name);

// A file: address of the name that keeps it exactly, and the name back from one.
QUrl FileUrl(const QByteArray& name);
QByteArray FileName(const QUrl& url);

// Whether a file of that name is there.
bool FileExists(const QByteArray& name);
