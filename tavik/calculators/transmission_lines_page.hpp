// The transmission-line results below the entries: the spacings of an open-wire line for
// every gauge, and an electrical length of line.
#pragma once

#include "console/dialects/write_console.hpp"
#include "tavik/calculators/transmission_lines.hpp"

namespace tavik {

void OpenWireLines(console::WriteConsole& con, const OpenWireDesign& design);
void ElectricalLengthLines(console::WriteConsole& con, const ElectricalLengthDesign& design);

}  // namespace tavik
