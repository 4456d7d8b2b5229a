// ORVA, the inverted-vee designer: title and questions, the results and their menu, the
// print menu and the printed page, ending by the hand-over to MENU.
#pragma once

#include "console/print_console.hpp"
#include "console/program.hpp"

namespace orva {

console::Ending runOrva(console::PrintConsole& con);

}  // namespace orva
