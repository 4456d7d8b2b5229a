// Typing a line on the page: the echo goes into the screen at the cursor, Backspace and Esc
// take it back off, Enter moves to the next row.
#pragma once

#include <string>

#include "console/input/host.hpp"
#include "console/screen/screen.hpp"

namespace console {

std::string readLine(Screen& screen, Host& host, size_t limit, bool escapeClears);

}  // namespace console
