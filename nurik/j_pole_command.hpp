// "nurik --frequency MHZ": the J-pole from the command line, as the page's table, one CSV row
// or JSON, a design for each value of a sweep.
#pragma once

#include "console/cli/command.hpp"

namespace nurik {

console::cli::CommandEntry jPoleCommand();

}  // namespace nurik
