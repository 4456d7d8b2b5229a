// What orva does from the command line: --help, --version and its design.
#pragma once

#include "console/cli/command.hpp"

namespace orva {

console::cli::Program commandLine();

}  // namespace orva
