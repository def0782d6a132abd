#pragma once

#include <QString>
#include <QUrl>

// The page the credit line opens: the address chosen at build time, or else the page
// installed beside the program.
QUrl HomePageUrl();

// The page as its user would write it: a local page as a path with the system's separators.
QString HomePageText();
