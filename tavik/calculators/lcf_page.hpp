// A calculation's three figures below its entries, in its own order: the entries shown
// back, then the figure found.
#pragma once

#include "console/dialects/write_console.hpp"
#include "tavik/calculators/lcf.hpp"

namespace tavik {

void LcfLines(console::WriteConsole& con, const LcfDesign& design);

}  // namespace tavik
