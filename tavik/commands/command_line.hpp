// What tavik does from the command line: --help, --version, its designs and calculators.
#pragma once

#include "console/cli/command.hpp"

namespace tavik {

console::cli::Program commandLine();

}  // namespace tavik
