// The QZ4N three-element wire Yagi (menu 10): every length a fixed fraction of the
// wavelength in feet.
#pragma once

#include "tavik/design_values.hpp"

namespace tavik {

// The QZ4N fractions of the wavelength in feet (984 / f).
inline constexpr double directorFraction = 0.469, drivenFraction = 0.4896,
                        reflectorFraction = 0.498, spacingFraction = 0.15;

struct WireYagiDesign {
  double frequency;   // MHz
  double wavelength;  // metres
  Dimension director, driven, reflector, spacing;
};

Designed<WireYagiDesign> designWireYagi(double frequencyMhz);

}  // namespace tavik
