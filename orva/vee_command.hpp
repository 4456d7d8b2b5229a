// "orva --frequency MHZ --height FT": the inverted vee from the command line, as its printed
// page, one CSV row or JSON, a design for each value of a sweep.
#pragma once

#include "console/cli/command.hpp"

namespace orva {

console::cli::CommandEntry veeCommand();

}  // namespace orva
