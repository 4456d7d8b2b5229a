// ORVA's results as channel 1 writes them, on the screen or on paper, and the parts that
// only the printed page has: its heading and its drawing.
#pragma once

#include "console/screen/print_target.hpp"
#include "orva/vee_design.hpp"

namespace orva {

void ResultLines(console::PrintTarget& out, const VeeDesign& vee);
void PrintedHeading(console::PrintTarget& out);
void PrintedDrawing(console::PrintTarget& out);
// The whole printed page: heading, results and drawing (the page end is the printer's own).
void PrintedPage(console::PrintTarget& out, const VeeDesign& vee);

}  // namespace orva
