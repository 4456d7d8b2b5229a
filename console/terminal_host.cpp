// Placeholder until the ncurses backend lands: a terminal gets the plain pages.
#include "console/terminal_host.hpp"

#include "console/plain_host.hpp"

namespace console {

std::unique_ptr<Host> makeTerminalHost(const Screen& screen) {
  return std::make_unique<PlainHost>(screen);
}

}  // namespace console
