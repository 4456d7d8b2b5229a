// The nine wire arrays of the main menu (selections 0 to 8): every length a fixed number of
// feet over the design frequency in MHz.
#pragma once

#include <vector>

#include "tavik/design_values.hpp"

namespace tavik {

// In the order of the menu, 0 to 8.
enum class WireArrayName {
  ExtendedDoubleZepp,
  ThreeHalfWaves,
  LazyH,
  ZlSpecial,
  BobtailCurtain,
  BruceArray,
  SterbaCurtain,
  DipoleCurtain,
  TwoElementQuad,
};
inline constexpr int wireArrayCount = 9;

struct WireArrayDesign {
  WireArrayName array;
  double frequency;                // MHz
  double wavelength;               // metres
  std::vector<Dimension> lengths;  // in the order of the dimension lines: A, B, ...
};

Designed<WireArrayDesign> designWireArray(WireArrayName array, double frequencyMhz);

}  // namespace tavik
