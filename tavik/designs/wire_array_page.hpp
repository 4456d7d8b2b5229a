// The pages of the wire arrays: every array drawn by the same pattern, its title, the
// frequency header, the drawing, the dimension lines and notes; and, for most, a page of
// notes that follows.
#pragma once

#include <string_view>

#include "console/dialects/write_console.hpp"
#include "tavik/designs/wire_array.hpp"

namespace tavik {

std::string_view wireArrayTitle(WireArrayName array);
void WireArrayPage(console::WriteConsole& con, const WireArrayDesign& design);
// Whether the array's notes go on to a page of their own, and that page.
bool hasContinuationPage(WireArrayName array);
void WireArrayContinuationPage(console::WriteConsole& con, WireArrayName array);

}  // namespace tavik
