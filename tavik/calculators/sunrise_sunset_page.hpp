// The sunrise and sunset lines below the entries, or that there are none.
#pragma once

#include "console/dialects/write_console.hpp"
#include "tavik/calculators/sunrise_sunset.hpp"

namespace tavik {

void SunTimesLines(console::WriteConsole& con, const SunriseSunsetDesign& design);

}  // namespace tavik
