// The design report: the hard-copy choice, then the pages in their fixed order with a
// question between them.
#pragma once

#include <string_view>

#include "console/print_console.hpp"
#include "quendral/design.hpp"
#include "quendral/feature.hpp"

namespace quendral {

Next DesignReport(console::PrintConsole& con, RunValues& run);

// A shoulder bushing that leaves a protrusion of the computed design without a value: the
// screen's words, or nothing.
std::string_view bushingRefusal(RunValues run, float thicknessMm);

}  // namespace quendral
