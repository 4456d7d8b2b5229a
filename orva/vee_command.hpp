// "orva --frequency MHZ --height FT": the inverted vee from the command line, as its printed
// page, one CSV row or JSON.
#pragma once

#include "console/cli/design_output.hpp"
#include "console/cli/options.hpp"

namespace orva {

inline constexpr console::OptionRule veeOptions[] = {
    {"frequency", true}, {"height", true}, {"format", true}};

console::CommandResult veeCommand(const console::Arguments& args);

}  // namespace orva
