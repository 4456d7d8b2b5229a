// NURIK, the J-pole calculator: one question, the table of dimensions with its PVC row, then
// a restart or the hand-over to MENU.
#pragma once

#include <string>
#include <string_view>

#include "console/print_console.hpp"
#include "console/program.hpp"

namespace nurik {

console::Ending runNurik(console::PrintConsole& con);

// The page's table for a frequency answered as typed, from its headings to the PVC row, as
// text lines; empty when the question would ask again.
std::string pageTable(std::string_view frequency);

}  // namespace nurik
