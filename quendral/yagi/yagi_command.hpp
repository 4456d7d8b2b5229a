// "quendral yagi": a design from the command line, as its printed report, a CSV cutting list
// or JSON; a range of frequencies or element counts gives one design for each.
#pragma once

#include <filesystem>
#include <vector>

#include "console/cli/design_output.hpp"
#include "console/cli/options.hpp"

namespace quendral {

inline constexpr console::OptionRule yagiOptions[] = {
    {"frequency", true}, {"elements", true}, {"element-diameter", true}, {"boom-diameter", true},
    {"mounting", true},  {"units", true},    {"bushing", true},          {"format", true},
};

// The most designs one sweep may ask for.
inline constexpr long maxSweepDesigns = 10'000;

// A refusal, or the design (each of a sweep as it is worked out) given to `emit`.
console::CommandResult yagiCommand(const console::Arguments& args,
                                   const std::vector<std::filesystem::path>& curveFolders,
                                   const console::Emit& emit);

}  // namespace quendral
