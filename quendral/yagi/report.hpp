// The design report: the hard-copy choice, then the pages in their fixed order with a
// question between them.
#pragma once

#include <string>

#include "console/print_console.hpp"
#include "quendral/design.hpp"
#include "quendral/feature.hpp"

namespace quendral {

Next DesignReport(console::PrintConsole& con, RunValues& run);

// Shown when the printer fails: true to try it again, false to give up the printout.
bool PrinterErrorScreen(console::PrintConsole& con, const std::string& message);

}  // namespace quendral
