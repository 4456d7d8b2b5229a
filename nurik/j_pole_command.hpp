// "nurik --frequency MHZ": the J-pole from the command line, as the page's table, one CSV row
// or JSON.
#pragma once

#include "console/cli/design_output.hpp"
#include "console/cli/options.hpp"

namespace nurik {

inline constexpr console::OptionRule jPoleOptions[] = {{"frequency", true}, {"format", true}};

console::CommandResult jPoleCommand(const console::Arguments& args);

}  // namespace nurik
