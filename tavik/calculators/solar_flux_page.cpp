/*
 * Prints a conversion as two labelled lines, the entry above its result; both directions share one
 * helper and differ just in the order they pass the figures.
 */
#include "tavik/calculators/solar_flux_page.hpp"

#include <string_view>

namespace tavik {

using console::WriteConsole;

namespace {

// Padded to equal width, so the figures line up whichever comes first.
constexpr std::string_view fluxLabel = " Solar Flux     = ", sunspotLabel = " Sunspot Number = ";

void ShowPair(WriteConsole& con, std::string_view firstLabel, double first,
              std::string_view secondLabel, double second) {
  con.writeLine();
  con.write(firstLabel);
  con.writeReal(first, 3, 2);
  con.writeLine();
  con.write(secondLabel);
  con.writeReal(second, 3, 2);
  con.writeLine();
}

}  // namespace

// The flux was the entry here, so it leads.
void FluxToSunspotLines(WriteConsole& con, const SolarFluxDesign& design) {
  ShowPair(con, fluxLabel, design.solarFlux, sunspotLabel, design.sunspotNumber);
}

void SunspotToFluxLines(WriteConsole& con, const SolarFluxDesign& design) {
  ShowPair(con, sunspotLabel, design.sunspotNumber, fluxLabel, design.solarFlux);
}

}  // namespace tavik
