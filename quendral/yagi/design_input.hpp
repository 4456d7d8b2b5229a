// The design questions, the criteria screen with its confirmation, and the two screens that
// refuse a design (too many elements, a boom too thick for the correction table).
#pragma once

#include <optional>
#include <string_view>

#include "console/dialects/print_console.hpp"
#include "quendral/design.hpp"
#include "quendral/feature.hpp"
#include "quendral/yagi/design_yagi.hpp"

namespace quendral {

// Each returns where the program goes when the design ends here; nothing when it goes on.
// The questions keep `record` as the design record of the answers taken so far.
std::optional<Next> DesignQuestions(console::PrintConsole& con, YagiAnswers& answers,
                                    YagiDesign& record);
std::optional<Next> CriteriaConfirmation(console::PrintConsole& con, const YagiAnswers& answers,
                                         const YagiDesign& record);

// What a question prints under an answer it refuses, in the words of the screen (its leading
// blanks included); nothing for an answer that is taken, and for the refusals that have a
// screen of their own.
std::string_view refusalLine(const std::optional<YagiRefusal>& refusal);

}  // namespace quendral
