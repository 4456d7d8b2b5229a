#include "nurik/j_pole.hpp"

#include "console/format.hpp"

namespace nurik {

JPoleDesign jPoleFor(float frequency) {
  JPoleDesign j;
  j.wavelength = 11811 / frequency;
  // 0.83 and 0.965: the twin-lead's velocity factor for the section and the radiator.
  j.quarterWave = 0.83f * j.wavelength / 4;
  j.radiator = 0.965f * j.wavelength / 2;
  j.tapDistance = j.wavelength * 0.0136f;
  j.gap = 0.25f;
  return j;
}

JPoleDesign inPvcTube(JPoleDesign design) {
  design.quarterWave = design.quarterWave * 0.95f;
  design.radiator = design.radiator * 0.95f;
  design.tapDistance = design.tapDistance * 0.95f;
  return design;
}

bool hasDimensions(float frequency) {
  if (frequency == 0) return false;
  JPoleDesign j = jPoleFor(frequency);
  JPoleDesign pvc = inPvcTube(j);
  return console::allFinite({frequency, j.wavelength, j.quarterWave, j.radiator, j.tapDistance,
                             j.gap, pvc.quarterWave, pvc.radiator, pvc.tapDistance});
}

}  // namespace nurik
