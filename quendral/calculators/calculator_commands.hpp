// "quendral folded-dipole", "t-match", "balun" and "wavelengths": the companion calculators
// from the command line, one option per question of their screens.
#pragma once

#include <string_view>

#include "console/cli/design_output.hpp"
#include "console/cli/options.hpp"

namespace quendral {

inline constexpr console::OptionRule frequencyOptions[] = {{"frequency", true}, {"format", true}};
inline constexpr console::OptionRule balunOptions[] = {
    {"frequency", true}, {"coax", true}, {"velocity-factor", true}, {"format", true}};
inline constexpr console::OptionRule formatOption[] = {{"format", true}};

// The report is the screen's page of results as plain mode shows it.
console::CommandResult calculatorCommand(const console::Arguments& args);

}  // namespace quendral
