// Tavik's antenna designs from the command line, one command each.
#pragma once

#include <vector>

#include "console/cli/command.hpp"

namespace tavik {

std::vector<console::cli::CommandEntry> designCommands();

}  // namespace tavik
