// Main-menu items 2 to 7: the companion screens.
#pragma once

#include <string>

#include "quendral/feature.hpp"

namespace quendral {

Next FoldedDipoleCalculator(console::PrintConsole& con, RunValues& run);
Next CoaxBalunCalculator(console::PrintConsole& con, RunValues& run);
Next TMatchCalculator(console::PrintConsole& con, RunValues& run);
Next CheckOutProcedure(console::PrintConsole& con, RunValues& run);
Next WavelengthTable(console::PrintConsole& con, RunValues& run);
Next SourcesOfMaterials(console::PrintConsole& con, RunValues& run);

// The balun's answers, and its page of results for them (the command line's report too).
struct BalunChoice {
  float frequency;
  std::string cable;
  float velocityFactor;
};
void CoaxBalunResult(console::PrintConsole& con, const BalunChoice& choice);

}  // namespace quendral
