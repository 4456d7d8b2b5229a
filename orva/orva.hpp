// ORVA, the inverted-vee designer: title and questions, the results and their menu, the
// print menu and the printed page, ending by the hand-over to MENU.
#pragma once

#include "console/dialects/print_console.hpp"
#include "console/host/program.hpp"

namespace orva {

console::Ending runOrva(console::PrintConsole& con);

}  // namespace orva
