#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// The page the credit line opens: the address chosen at build time, or else the page
// installed beside the program.
QUrl HomePageUrl();

// The page installed beside the program file `program` (named as the system names files,
// local_file.h); none when that is not a whole path, as a page relative to wherever the
// program was started from is not the page.
QUrl InstalledPageUrl(const QByteArray& program);

// The page as its user would write it: a local page as a path with the system's separators,
// its name decoded as the system decodes file names. Control characters, bidirectional
// controls and other invisible ones are shown as \uXXXX, as they would break the line, reorder
// it or hide in it. No page, no text.
QString PageText(const QUrl& page);

// PageText(HomePageUrl()).
QString HomePageText();
