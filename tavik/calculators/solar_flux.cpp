/*
 * Converts either way between flux and sunspot number, refusing entries below each formula's lower
 * limit.
 */
#include "tavik/calculators/solar_flux.hpp"

#include <cmath>

namespace tavik {

double sunspotNumber(double solarFlux) {
  // A flux of 65 gives about 1.71.
  return (std::sqrt(85.12 + solarFlux) * 33.52) - 408.99;
}

double solarFlux(double sunspotNumber) {
  // 100 sunspots give 72.8 + 63.75 + 8.9 = 145.45.
  return ((0.728 * sunspotNumber) + 63.75) + ((0.00089 * sunspotNumber) * sunspotNumber);
}

Designed<SolarFluxDesign> designSunspotNumber(double flux) {
  if (!(flux >= 65)) return Refusal{Answer::SolarFlux, Fault::BelowLimit};
  return SolarFluxDesign{flux, sunspotNumber(flux)};
}

Designed<SolarFluxDesign> designSolarFlux(double sunspots) {
  if (!(sunspots >= 1)) return Refusal{Answer::SunspotNumber, Fault::BelowLimit};
  const double flux = solarFlux(sunspots);
  // The squared term can overflow for a finite entry.
  if (!std::isfinite(flux)) return Refusal{Answer::SunspotNumber, Fault::TooLarge};
  return SolarFluxDesign{flux, sunspots};
}

}  // namespace tavik
