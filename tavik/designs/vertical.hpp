// The linear-loaded vertical (menu 13): a radiator and a hairpin of two legs, with fixed
// electrical heights.
#pragma once

#include "tavik/design_values.hpp"

namespace tavik {

struct VerticalDesign {
  double frequency;   // MHz
  double wavelength;  // metres
  Dimension a, b;     // the hairpin's legs
  Dimension c;        // the radiator
};

Designed<VerticalDesign> designLinearLoadedVertical(double frequencyMhz);

}  // namespace tavik
