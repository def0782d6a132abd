#pragma once

#include <string>

// The custom properties the page's style sheet lays the window out and colours it with, written
// from the window's layout and designed colours.
std::string DesignCss();

// The colour behind the page, as #rrggbb, on the light or the dark scheme: the colour of an
// installed page's title bar and splash screen.
std::string PageColour(bool dark);
