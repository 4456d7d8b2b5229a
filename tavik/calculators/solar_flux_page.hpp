// A conversion's two figures below its entry: what was entered first, then what it gives.
#pragma once

#include "console/dialects/write_console.hpp"
#include "tavik/calculators/solar_flux.hpp"

namespace tavik {

void FluxToSunspotLines(console::WriteConsole& con, const SolarFluxDesign& design);
void SunspotToFluxLines(console::WriteConsole& con, const SolarFluxDesign& design);

}  // namespace tavik
