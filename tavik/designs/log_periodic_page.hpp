// The log-periodic Yagi's two pages: the drawing with every element and spacing, then the
// additional data and the notes.
#pragma once

#include "console/dialects/write_console.hpp"
#include "tavik/designs/log_periodic.hpp"

namespace tavik {

inline constexpr std::string_view logPeriodicTitle = " Five Element Log Periodic Yagi Design";

void LogPeriodicPage(console::WriteConsole& con, const LogPeriodicDesign& design);
void LogPeriodicDataPage(console::WriteConsole& con, const LogPeriodicDesign& design);

}  // namespace tavik
