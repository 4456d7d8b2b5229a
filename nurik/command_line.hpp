// What nurik does from the command line: --help, --version and its design.
#pragma once

#include "console/cli/command.hpp"

namespace nurik {

console::cli::Program commandLine();

}  // namespace nurik
