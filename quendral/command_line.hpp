// What quendral does from the command line: --help, --version, the Yagi and the calculators.
#pragma once

#include "console/cli/command.hpp"

namespace quendral {

console::cli::Program commandLine();

}  // namespace quendral
