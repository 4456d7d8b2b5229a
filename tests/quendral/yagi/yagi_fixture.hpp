// Designs built the way the design questions build them, for the figure tests.
#pragma once

#include "quendral/design.hpp"
#include "quendral/yagi/figures.hpp"

namespace quendral {

inline RunValues designAt(float frequency, float elementCount, float elementDiameterMm,
                          float boomDiameterMm, MountingType mounting) {
  RunValues run;
  YagiDesign& d = run.design;
  d.frequency = frequency;
  d.wavelength = wavelengthFor(frequency);
  d.elementCount = elementCount;
  d.elementDiameterMm = elementDiameterMm;
  d.wavelengthMm = 1000 * d.wavelength;
  d.radiusRatio = radiusRatioFor(elementDiameterMm, d.wavelengthMm);
  d.boomDiameterMm = boomDiameterMm;
  d.mounting = mounting;
  applyBoomCorrection(d);
  computeSpacings(d, run.elements);
  computeBeamWidths(d);
  return run;
}

}  // namespace quendral
