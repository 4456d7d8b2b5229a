// The design questions, the criteria screen with its confirmation, and the two screens that
// refuse a design (too many elements, a boom too thick for the correction table).
#pragma once

#include <optional>
#include <string_view>

#include "console/print_console.hpp"
#include "quendral/design.hpp"
#include "quendral/feature.hpp"

namespace quendral {

// Each returns where the program goes when the design ends here; nothing when it goes on.
std::optional<Next> DesignQuestions(console::PrintConsole& con, YagiDesign& design);
std::optional<Next> CriteriaConfirmation(console::PrintConsole& con, const YagiDesign& design);

// What the questions refuse, in the words of the screen (its leading blanks included), or
// nothing for an answer that is taken. `trial` is the design as far as the questions have
// gone: the frequency and wavelength, then the element count, then the element diameter.
std::string_view frequencyRefusal(float frequency);
std::string_view elementCountRefusal(float elementCount);
std::string_view elementDiameterRefusal(YagiDesign trial, float diameterMm);
std::string_view boomDiameterRefusal(YagiDesign trial, float diameterMm);

}  // namespace quendral
