// The host for a real terminal, on ncursesw: the page at the top left in the DOS colours,
// keys read raw from standard input, the terminal given back exactly as it was found.
#pragma once

#include <memory>

#include "console/input/host.hpp"

namespace console {

// Falls back to the plain host when the terminal type is unknown or cannot address the
// cursor.
std::unique_ptr<Host> makeTerminalHost(const Screen& screen);

}  // namespace console
