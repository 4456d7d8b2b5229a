// Main-menu items 2 to 7: the companion screens.
#pragma once

#include "quendral/feature.hpp"

namespace quendral {

Next FoldedDipoleCalculator(console::PrintConsole& con, RunValues& run);
Next CoaxBalunCalculator(console::PrintConsole& con, RunValues& run);
Next TMatchCalculator(console::PrintConsole& con, RunValues& run);
Next CheckOutProcedure(console::PrintConsole& con, RunValues& run);
Next WavelengthTable(console::PrintConsole& con, RunValues& run);
Next SourcesOfMaterials(console::PrintConsole& con, RunValues& run);

}  // namespace quendral
