// The design report: the hard-copy choice, then the pages in their fixed order with a
// question between them.
#pragma once

#include "console/print_console.hpp"
#include "quendral/design.hpp"
#include "quendral/feature.hpp"

namespace quendral {

Next DesignReport(console::PrintConsole& con, RunValues& run);

}  // namespace quendral
