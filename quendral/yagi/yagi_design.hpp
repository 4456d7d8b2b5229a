// Main-menu item 1: the Yagi design, from its questions to the printed report.
#pragma once

#include "quendral/feature.hpp"

namespace quendral {

Next YagiAntennaDesign(console::PrintConsole& con, RunValues& run);

}  // namespace quendral
