// The station calculators of the main menu; each returns to the main menu when the user
// leaves it, after any of its own sub-menus and repeats.
#pragma once

#include "console/dialects/write_console.hpp"
#include "tavik/page.hpp"

namespace tavik {

void SunriseSunsetScreen(console::WriteConsole& con, DesignState& state);
void QuarterWaveMatchScreen(console::WriteConsole& con, DesignState& state);
void SolarFluxMenu(console::WriteConsole& con, DesignState& state);
void LcfMenu(console::WriteConsole& con, DesignState& state);
void TransmissionLineMenu(console::WriteConsole& con, DesignState& state);

}  // namespace tavik
