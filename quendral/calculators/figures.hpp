// The figures of the companion calculators, apart from their screens. Each value is a float,
// as the screens print it; the speed of light is held in double and the quotient stored.
#pragma once

#include <array>
#include <string_view>

namespace quendral {

// Wavelength in metres for a frequency in MHz.
float wavelengthM(float frequencyMhz);

// Free-space wavelength and a half-wave dipole of 0.473 wavelength.
struct DipoleFigures {
  float lambdaMm;
  float lambdaIns;
  float lengthMm;
  float lengthIns;
};
DipoleFigures dipoleFigures(float frequencyMhz);

// The limb separation of a folded dipole: 0.02 to 0.1 wavelength.
struct LimbRange {
  float minMm, maxMm;
  float minIns, maxIns;
};
LimbRange limbRange(float frequencyMhz);

// The T-match arm, half of 0.2365 wavelength: both figures whole (INT: rounded down), as the
// page shows them, and as worked out.
struct ArmLength {
  float mm;
  float ins;
  float unroundedMm;
  float unroundedIns;
};
ArmLength tMatchArm(float frequencyMhz);

// Recommended diameters per amateur band; the ends of a band belong to it.
struct TMatchBand {
  float low, high;  // MHz
  std::string_view dipoleDiameter;
  std::string_view armDiameter;
  bool holds(float frequencyMhz) const { return frequencyMhz >= low && frequencyMhz <= high; }
};

inline constexpr std::array<TMatchBand, 7> TMatchDiameterTable = {{
    {50, 54, "12.7   mm  or   0.5   ins", " 6.3   mm  or   0.25  ins"},
    {144, 148, " 4.765 mm  or   0.187 ins", " 4.765 mm  or   0.187 ins"},
    {222, 225, " 4.765 mm  or   0.187 ins", " 4.765 mm  or   0.187 ins"},
    {420, 450, " 4.765 mm  or   0.187 ins", " 3.175 mm  or   0.187 ins"},
    {902, 928, " 4.765 mm  or   0.187 ins", " 3.175 mm  or   0.187 ins"},
    {1240, 1300, " 3.175 mm  or   0.125 ins", " 3.175 mm  or   0.125 ins"},
    {2300, 2310, " 3.175 mm  or   0.125 ins", " 3.175 mm  or   0.125 ins"},
}};

// The shield of a half-wave 4:1 coax balun: both figures whole (INT: rounded down), as the
// page shows them, and as worked out.
struct BalunLength {
  float mm;
  float ins;
  float unroundedMm;
  float unroundedIns;
};
BalunLength balunLength(float frequencyMhz, float velocityFactor);

// Wavelength in millimetres for a band frequency in MHz.
float wavelengthMm(float frequencyMhz);

}  // namespace quendral
