// "quendral folded-dipole", "t-match", "balun" and "wavelengths": the companion calculators
// from the command line, one option per question of their screens.
#pragma once

#include <vector>

#include "console/cli/command.hpp"

namespace quendral {

// In the order of the main menu. Each report is the screen's page of results as plain mode
// shows it.
std::vector<console::cli::CommandEntry> calculatorCommands();

}  // namespace quendral
