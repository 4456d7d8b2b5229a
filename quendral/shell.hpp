// QUENDRAL's frame: the title screen, the main menu and its dispatch, the main-menu return,
// the termination question and the two ways the program ends.
#pragma once

#include "console/dialects/print_console.hpp"
#include "console/host/program.hpp"

namespace quendral {

console::Ending runQuendral(console::PrintConsole& con);

}  // namespace quendral
