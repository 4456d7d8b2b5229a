// The figures of a Yagi design, apart from its screens: each function takes the design
// record (and the element table) and fills in or returns its figures, in 32-bit arithmetic.
#pragma once

#include <array>
#include <vector>

#include "quendral/design.hpp"

namespace quendral {

// Director lengths in wavelengths at the reference radius ratio, director 1 first.
inline constexpr int curveLength = 46;
using CurveValues = std::array<float, curveLength>;

inline constexpr float referenceRadiusRatio = 0.0028819f;
inline constexpr float boomMarginMm = 13;  // boom before the reflector and after the last element
inline constexpr float boomRatioLimit = 0.07f;  // thicker booms are off the correction table

// Wavelength in metres.
float wavelengthFor(float frequency);
// Element radius over wavelength.
float radiusRatioFor(float elementDiameterMm, float wavelengthMm);

// The boom correction, in wavelengths, for a boom diameter over wavelength; 0 from the limit on.
float boomCorrectionFactor(float boomRatio);
// Mountings 1 and 3: the boom ratio and the correction (half the table value for mounting 1).
// Mounting 2 leaves both untouched.
void applyBoomCorrection(YagiDesign& design);

// The tapered spacings scaled to the design frequency, the boom length and its wavelengths.
void computeSpacings(YagiDesign& design, ElementTable& elements);
// Each element's distance from the reflector end of the boom (the reflector's is the margin)
// and the fabrication length: the last element's plus the margin.
void computePositions(YagiDesign& design, ElementTable& elements);
// The same as a list: each element's in turn, then the fabrication length.
std::vector<float> progressivePositions(const YagiDesign& design, const ElementTable& elements);

struct BeamWidths {
  float horizontal;
  float vertical;
};
BeamWidths beamWidthsFor(float boomWavelengths);
void computeBeamWidths(YagiDesign& design);
// dBd, truncated to hundredths.
float gainFor(float boomWavelengths);

// The figures of the design-details page beyond the record's own.
DesignFigures designFiguresFor(const YagiDesign& design);

// A length in wavelengths at the reference thickness, corrected for the design's radius ratio;
// NaN where a step leaves the float range or a term vanishes (no radius, or one near 0.18
// wavelength, where both logarithmic terms reach 0).
float thicknessCorrection(float length, float radiusRatio);
// The reflector and the folded dipole, which need no curve.
void computeReflectorAndDipole(YagiDesign& design);
// All 46 directors, the reflector and the folded dipole.
void computeElementLengths(YagiDesign& design, ElementTable& elements, const CurveValues& curve);

// Everything a design works out once its criteria are confirmed (its boom correction
// applied): spacings and boom length, beam widths, element lengths and the gain.
void computeDesign(RunValues& run, const CurveValues& curve);

Protrusion protrusionFor(float lengthMm, float bushingThicknessMm, float boomDiameterMm);

// The band whose report range holds the frequency, or none.
const Band* bandFor(float frequency);
// The thickest boom the correction table takes at the band's centre, in mm.
float maximumBoomDiameterMm(const Band& band);

}  // namespace quendral
