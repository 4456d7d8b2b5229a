// The pages of the design report. Each writes its lines to output channel 1 (the screen or
// the printer chosen for the report) and its few screen-only lines to the screen.
#pragma once

#include "console/print_console.hpp"
#include "quendral/design.hpp"

namespace quendral {

// Works out the gain as it prints it.
void DesignDetailsPage(console::PrintConsole& con, YagiDesign& design);
void ElementLengthPage(console::PrintConsole& con, const RunValues& run);
// The table of the protrusion page, after its heading and thickness line.
void ProtrusionTable(console::PrintConsole& con, const RunValues& run);
void ElementSpacingPage(console::PrintConsole& con, const RunValues& run);
void ProgressiveSpacingPage(console::PrintConsole& con, const RunValues& run);
// Printed right after the progressive spacing page.
void BoomLengthPage(console::PrintConsole& con, const RunValues& run);

}  // namespace quendral
