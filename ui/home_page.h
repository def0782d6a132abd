#pragma once

#include <QUrl>

// The page the credit line opens: the address chosen at build time, or else the page
// installed beside the program.
QUrl HomePageUrl();
