// The companion screens are still to come: each goes straight back to the menu.
#include "quendral/calculators/calculators.hpp"

namespace quendral {

Next FoldedDipoleCalculator(console::PrintConsole&, RunValues&) { return Next::MainMenu; }
Next CoaxBalunCalculator(console::PrintConsole&, RunValues&) { return Next::MainMenu; }
Next TMatchCalculator(console::PrintConsole&, RunValues&) { return Next::MainMenu; }
Next CheckOutProcedure(console::PrintConsole&, RunValues&) { return Next::MainMenu; }
Next WavelengthTable(console::PrintConsole&, RunValues&) { return Next::MainMenu; }
Next SourcesOfMaterials(console::PrintConsole&, RunValues&) { return Next::MainMenu; }

}  // namespace quendral
