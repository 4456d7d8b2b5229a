// The 10.7 cm solar flux and the sunspot number, each from the other by an empirical formula.
#pragma once

#include "tavik/design_values.hpp"

namespace tavik {

// SSN = 33.52 * sqrt(85.12 + SF) - 408.99, for SF from 65.
double sunspotNumber(double solarFlux);
// SF = 63.75 + 0.728 * SSN + 0.00089 * SSN^2, for SSN from 1.
double solarFlux(double sunspotNumber);

struct SolarFluxDesign {
  double solarFlux;
  double sunspotNumber;
};

// From a solar flux of 65 or more; every flux a double holds gives a finite sunspot number.
Designed<SolarFluxDesign> designSunspotNumber(double solarFlux);
// From a sunspot number of 1 or more whose flux a double holds.
Designed<SolarFluxDesign> designSolarFlux(double sunspotNumber);

}  // namespace tavik
