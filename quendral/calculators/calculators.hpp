// Main-menu items 2 to 7: the companion screens, and the pages of results that they draw
// between their questions (the command line's reports draw the same pages).
#pragma once

#include <string_view>

#include "quendral/calculators/designs.hpp"
#include "quendral/feature.hpp"

namespace quendral {

Next FoldedDipoleCalculator(console::PrintConsole& con, RunValues& run);
Next CoaxBalunCalculator(console::PrintConsole& con, RunValues& run);
Next TMatchCalculator(console::PrintConsole& con, RunValues& run);
Next CheckOutProcedure(console::PrintConsole& con, RunValues& run);
Next WavelengthTable(console::PrintConsole& con, RunValues& run);
Next SourcesOfMaterials(console::PrintConsole& con, RunValues& run);

// The folded dipole's calculation page: its heading, the frequency question, then the
// results and the drawing.
inline constexpr std::string_view foldedDipoleQuestion =
    "      What is the center freq of the folded dipole in Mhz ";
void FoldedDipoleHeading(console::PrintConsole& con);
void FoldedDipoleResults(console::PrintConsole& con, const FoldedDipoleDesign& design);

// The T-match's calculation page: its heading, the frequency question, then the results and
// how to adjust the shorts.
inline constexpr std::string_view tMatchQuestion =
    "      FREQUENCY of the Antenna  (Mhz)                    ";
void TMatchHeading(console::PrintConsole& con);
void TMatchResults(console::PrintConsole& con, const TMatchDesign& design);

// The balun's page of results, on a page of its own.
void CoaxBalunResult(console::PrintConsole& con, const CoaxBalunDesign& design);

// The wavelength table's page above its closing question, on a cleared page.
void WavelengthTablePage(console::PrintConsole& con, const BandWavelengths& table);

}  // namespace quendral
