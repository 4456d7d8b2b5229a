// The host for a real terminal, on ncursesw.
#pragma once

#include <memory>

#include "console/host.hpp"

namespace console {

std::unique_ptr<Host> makeTerminalHost(const Screen& screen);

}  // namespace console
