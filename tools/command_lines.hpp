// Every program's command line, for what is made from their declarations: the formats
// manual, the shell completion, and the tests that hold the programs to them.
#pragma once

#include <vector>

#include "console/cli/command.hpp"

namespace suite_tools {

// In the order the suite's manuals list the programs.
std::vector<console::cli::Program> commandLines();

}  // namespace suite_tools
