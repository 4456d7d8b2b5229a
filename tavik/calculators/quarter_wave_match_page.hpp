// The matching section's three impedances below the entries.
#pragma once

#include "console/dialects/write_console.hpp"
#include "tavik/calculators/quarter_wave_match.hpp"

namespace tavik {

void MatchingLines(console::WriteConsole& con, const MatchingDesign& design);

}  // namespace tavik
