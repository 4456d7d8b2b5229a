// NURIK, the J-pole calculator: one question, the table of dimensions with its PVC row, then
// a restart or the hand-over to MENU.
#pragma once

#include "console/dialects/print_console.hpp"
#include "console/host/program.hpp"

namespace nurik {

console::Ending runNurik(console::PrintConsole& con);

}  // namespace nurik
