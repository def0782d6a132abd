#pragma once

#include <string>
#include <string_view>

// `value` fit to be shown inside a message: anything but printable ASCII as \xNN, and cut to
// about `limit` characters with the full length noted.
std::string Printable(std::string_view value, std::size_t limit = 60);
