// NURIK's table of dimensions, from its headings to the PVC row, written to the page or to
// any print target.
#pragma once

#include "console/screen/print_target.hpp"
#include "nurik/j_pole.hpp"

namespace nurik {

void JPoleTable(console::PrintTarget& out, const JPoleDesign& design);

}  // namespace nurik
