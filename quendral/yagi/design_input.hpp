// The design questions, the criteria screen with its confirmation, and the two screens that
// refuse a design (too many elements, a boom too thick for the correction table).
#pragma once

#include <optional>

#include "console/print_console.hpp"
#include "quendral/design.hpp"
#include "quendral/feature.hpp"

namespace quendral {

// Each returns where the program goes when the design ends here; nothing when it goes on.
std::optional<Next> DesignQuestions(console::PrintConsole& con, YagiDesign& design);
std::optional<Next> CriteriaConfirmation(console::PrintConsole& con, const YagiDesign& design);

}  // namespace quendral
