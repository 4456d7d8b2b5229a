// NURIK's figures: a J-pole of 300-ohm twin-lead, all lengths in inches.
#pragma once

namespace nurik {

struct JPoleDesign {
  float wavelength = 0;   // W
  float quarterWave = 0;  // Q, the matching section
  float radiator = 0;     // R
  float tapDistance = 0;  // T
  float gap = 0;          // G
};

// The frequency in MHz must not be 0.
JPoleDesign jPoleFor(float frequency);
// Both rows of the table are numbers: a frequency of 0 has no wavelength, and one near 0 one
// too long for a float.
bool hasDimensions(float frequency);
// The same antenna inside a PVC tube: the section, radiator and tap shortened; the gap kept.
JPoleDesign inPvcTube(JPoleDesign design);

}  // namespace nurik
