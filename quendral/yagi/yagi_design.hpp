// Main-menu item 1: the Yagi design, from its questions to the printed report.
#pragma once

#include <filesystem>
#include <vector>

#include "quendral/feature.hpp"

namespace quendral {

Next YagiAntennaDesign(console::PrintConsole& con, RunValues& run);
// The same, with CURVE-46.DAT looked for in the given folders.
Next YagiAntennaDesign(console::PrintConsole& con, RunValues& run,
                       const std::vector<std::filesystem::path>& curveFolders);

}  // namespace quendral
