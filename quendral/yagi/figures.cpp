/*
 * Holds the tables and formulas that turn a frequency, an element count and the diameters into the
 * dimensions and performance of a Yagi. The wavelength, radius ratio and boom correction have to
 * be in the record first; computeDesign() then derives the spacings, whose sum gives the boom
 * length in wavelengths that beam widths and gain are read from. Element lengths go separately
 * through thicknessCorrection(). Nothing here reports an error: a figure that cannot be worked out
 * becomes NaN or infinite, and the caller tests for that.
 */
#include "quendral/yagi/figures.hpp"

#include <cmath>
#include <limits>

#include "console/format/format.hpp"

namespace quendral {

namespace {

// The bound is exclusive, and the first row that fits is taken, so the rows must stay in ascending
// order.
struct BoomCorrectionRow {
  float ratioBelow;
  float factor;  // wavelengths
};

constexpr std::array<BoomCorrectionRow, 14> boomCorrectionTable = {{
    {0.005f, 0.0018f},
    {0.010f, 0.003f},
    {0.015f, 0.005f},
    {0.020f, 0.0075f},
    {0.025f, 0.012f},
    {0.030f, 0.014f},
    {0.035f, 0.018f},
    {0.040f, 0.0225f},
    {0.045f, 0.027f},
    {0.050f, 0.032f},
    {0.055f, 0.037f},
    {0.060f, 0.043f},
    {0.065f, 0.049f},
    {0.070f, 0.055f},
}};

// Tapered spacings in mm at 1296 MHz: reflector to driven element, driven element to
// director 1, then director to director.
constexpr float spacingScaleMhz = 1296;
// N elements use the first N - 1 entries, 47 of them for 48 elements. From the 16th entry on the
// spacing is constant.
constexpr std::array<float, 51> spacingTable = {
    42.794f, 18.274f, 41.638f, 49.965f, 58.293f, 65.001f, 69.859f, 73.329f, 76.567f,
    80.037f, 83.276f, 86.514f, 88.365f, 89.984f, 91.603f, 92.991f, 92.991f, 92.991f,
    92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f,
    92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f,
    92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f,
    92.991f, 92.991f, 92.991f, 92.991f, 92.991f, 92.991f,
};

struct BeamWidthRow {
  float upTo;  // boom wavelengths, bound included
  BeamWidths widths;
};

// Searched from the top, so the bounds must ascend. The 47 spacings of 48 elements add up to about
// 3991 mm at 1296 MHz, where the wavelength is 231.3 mm: 17.25 wavelengths, within the last row at
// any frequency, as both scale alike.
constexpr std::array<BeamWidthRow, 20> beamWidthTable = {{
    {1, {52, 70}},     {1.33f, {46, 60}}, {1.67f, {40, 50}},    {2, {36, 43}},
    {2.33f, {33, 38}}, {2.67f, {30, 34}}, {3, {28, 32}},        {3.33f, {27, 30}},
    {3.67f, {26, 29}}, {4, {25, 28}},     {4.33f, {24, 27}},    {5.33f, {23, 26}},
    {7, {22, 24}},     {8, {21, 23}},     {9, {20, 22}},        {10, {19, 21}},
    {11, {18, 20}},    {12, {17, 19}},    {15, {16.5f, 18.5f}}, {18, {16, 18}},
}};

constexpr float reflectorBase = 0.49f;  // wavelengths
constexpr float dipoleBase = 0.473f;

// Each step is rounded to a float, so the last digit can differ from std::log10; gainFor()
// truncates and could show that difference.
float log10(float v) {
  float ln10 = std::log(10.0f);
  return std::log(v) / ln10;
}

bool hasBoomCorrection(MountingType mounting) {
  return mounting == MountingType::InsulatedThru || mounting == MountingType::NotInsulated;
}

}  // namespace

float wavelengthFor(float frequency) {
  return static_cast<float>(speedOfLight / frequency);
}

// The doubled wavelength turns the diameter into a radius: 4 mm at 1000 mm gives 0.002.
float radiusRatioFor(float elementDiameterMm, float wavelengthMm) {
  return elementDiameterMm / (wavelengthMm * 2);
}

// A ratio of 0.012 is not below 0.010 but is below 0.015, so it gets 0.005. The 0 past the end
// means no correction, not a refusal.
float boomCorrectionFactor(float boomRatio) {
  for (const BoomCorrectionRow& row : boomCorrectionTable)
    if (boomRatio < row.ratioBelow) return row.factor;
  return 0;
}

// With a 22 mm boom at a wavelength of 1 m the ratio is 0.022 and the factor 0.012: 12 mm for
// NotInsulated, 6 mm for InsulatedThru.
void applyBoomCorrection(YagiDesign& d) {
  if (!hasBoomCorrection(d.mounting)) return;
  d.boomRatio = d.boomDiameterMm / (1000 * d.wavelength);
  float k = boomCorrectionFactor(d.boomRatio);
  if (d.mounting == MountingType::NotInsulated)
    d.boomCorrectionMm = k * d.wavelength * 1000;
  else
    d.boomCorrectionMm = 0.5f * k * d.wavelength * 1000;
}

// At 432 MHz the scale is 3, so the first spacing is 128.382 mm. The boom length is the bare sum;
// computePositions() adds the end margins.
void computeSpacings(YagiDesign& d, ElementTable& elements) {
  float scale = spacingScaleMhz / d.frequency;
  float sum = 0;
  for (int i = 1; static_cast<float>(i) <= d.elementCount - 1; ++i) {
    elements[i].spacingMm = spacingTable[static_cast<size_t>(i - 1)] * scale;
    sum = elements[i].spacingMm + sum;
  }
  d.boomLengthMm = sum;
  d.boomWavelengths = sum / (1000 * d.wavelength);
}

// Spacing i leads from element i to i + 1. At 1296 MHz the first positions are 13, 55.794 and
// 74.068 mm. With two elements the loop does not run, and the second position stands as the last.
void computePositions(YagiDesign& d, ElementTable& elements) {
  elements[1].positionMm = boomMarginMm;
  float position = elements[1].spacingMm + boomMarginMm;
  elements[2].positionMm = position;
  for (int i = 2; static_cast<float>(i) <= d.elementCount - 1; ++i) {
    position = elements[i].spacingMm + position;
    elements[i + 1].positionMm = position;
  }
  d.fabricationLengthMm = position + boomMarginMm;
}

// Works on copies, so the caller's record and table stay as they are.
std::vector<float> progressivePositions(const YagiDesign& design, const ElementTable& elements) {
  YagiDesign d = design;
  ElementTable e = elements;
  computePositions(d, e);
  std::vector<float> positions{e[1].positionMm, e[2].positionMm};
  for (int i = 2; static_cast<float>(i) <= d.elementCount - 1; ++i)
    positions.push_back(e[i + 1].positionMm);
  positions.push_back(d.fabricationLengthMm);
  return positions;
}

BeamWidths beamWidthsFor(float boomWavelengths) {
  for (const BeamWidthRow& row : beamWidthTable)
    if (boomWavelengths <= row.upTo) return row.widths;
  // No boom of 48 elements or fewer reaches past the table; one that is not a number does.
  constexpr float none = std::numeric_limits<float>::quiet_NaN();
  return {none, none};
}

void computeBeamWidths(YagiDesign& d) {
  BeamWidths widths = beamWidthsFor(d.boomWavelengths);
  d.horizontalBeamWidth = widths.horizontal;
  d.verticalBeamWidth = widths.vertical;
}

// A boom of 2 wavelengths gives 11.539, cut to 11.53 rather than rounded to 11.54.
float gainFor(float boomWavelengths) {
  float g = 7.77f * log10(boomWavelengths) + 9.2f;
  float hundredths = 100 * g;  // held in 32 bits before the truncation
  return std::floor(hundredths) / 100;
}

// Needs the beam widths set, as the stacking distances divide by them: 25 degrees at a wavelength
// of 1 m gives 2.04 m.
DesignFigures designFiguresFor(const YagiDesign& d) {
  DesignFigures f{};
  f.horizontalStackingM = 51 * d.wavelength / d.horizontalBeamWidth;
  f.verticalStackingM = 51 * d.wavelength / d.verticalBeamWidth;
  f.bandwidthMhz = d.frequency * 0.014f;
  f.toleranceMm = d.wavelength * 3;
  f.toleranceIn = d.wavelength * 0.117f;
  f.wavelengthMmShown = d.wavelength * 1000;
  f.wavelengthInShown = d.wavelength * 39.37f;
  f.boomLengthShownMm = d.boomWavelengths * d.wavelength * 1000;
  return f;
}

// At the reference ratio s equals sRef and k equals kRef, so z equals x and the length comes back
// unchanged. Thicker elements come out shorter: 0.49 at twice the reference ratio becomes about
// 0.488.
float thicknessCorrection(float length, float radiusRatio) {
  constexpr float none = std::numeric_limits<float>::quiet_NaN();
  if (!(radiusRatio > 0 && length > 0)) return none;
  float qRef = 1 / referenceRadiusRatio;
  float q = 1 / radiusRatio;
  float sRef = 1 - 1 / (10.7575f * log10(qRef) - 8);
  float shortening = 10.7575f * log10(q) - 8;
  float kRef = 215.15f * log10(qRef) - 160;
  float k = 215.15f * log10(q) - 160;
  // Both terms reach 0 at the same ratio, because the factors of k are 20 times those of the
  // shortening.
  if (shortening == 0 || k == 0) return none;
  float s = 1 - 1 / shortening;

  float x = sRef / (length * 2);
  if (x == 0) return none;
  float y = kRef * (1 / x - x);
  float a = y / k;
  float z = (std::sqrt(a * a + 4) - a) / 2;  // the positive z with 1 / z - z = a
  if (z == 0) return none;
  float corrected = s / (z * 2);
  // The steps are checked too, since an overflow can vanish on the way: an infinite q still gives
  // a finite s of 1.
  return console::allFinite({q, s, x, y, a, a * a, z, corrected}) ? corrected : none;
}

void computeReflectorAndDipole(YagiDesign& d) {
  float correction = hasBoomCorrection(d.mounting) ? d.boomCorrectionMm : 0;
  float reflector = thicknessCorrection(reflectorBase, d.radiusRatio);
  d.reflectorLengthMm = reflector * d.wavelength * 1000 + correction;
  float dipole = thicknessCorrection(dipoleBase, d.radiusRatio);
  d.dipoleLengthMm = dipole * d.wavelength * 1000;  // the boom never lengthens the driven element
}

// Fills all 46 directors whatever the element count. The boom correction is in mm, so it is added
// after the length has been scaled from wavelengths.
void computeElementLengths(YagiDesign& d, ElementTable& elements, const CurveValues& curve) {
  float correction = hasBoomCorrection(d.mounting) ? d.boomCorrectionMm : 0;
  for (int director = 1; director <= curveLength; ++director) {
    ElementRow& row = elements[director + 2];
    row.curveValue = thicknessCorrection(curve[static_cast<size_t>(director - 1)], d.radiusRatio);
    row.lengthMm = row.curveValue * d.wavelength * 1000 + correction;
  }
  computeReflectorAndDipole(d);
}

// Spacings come first because beam widths and gain read the boom length they set.
void computeDesign(RunValues& run, const CurveValues& curve) {
  computeSpacings(run.design, run.elements);
  computeBeamWidths(run.design);
  computeElementLengths(run.design, run.elements, curve);
  run.design.gainDbd = gainFor(run.design.boomWavelengths);
}

// The bushing counts twice, once for each side of the boom. A 300 mm element through a 20 mm boom
// with 2 mm bushings leaves (300 - 24) / 2 = 138 mm on each side.
Protrusion protrusionFor(float lengthMm, float bushingThicknessMm, float boomDiameterMm) {
  float through = 2 * bushingThicknessMm + boomDiameterMm;
  return {(lengthMm - through) / 2, ((lengthMm - through) * inchesPerMm) / 2};
}

// Both ends of a range belong to the band. The pointer is into BandTable, so the caller does not
// own it, and it is null outside the bands.
const Band* bandFor(float frequency) {
  for (const Band& band : BandTable)
    if (frequency >= band.low && frequency <= band.high) return &band;
  return nullptr;
}

// The limit ratio times the wavelength at the centre: about 16.19 mm at 1296 MHz.
float maximumBoomDiameterMm(const Band& band) {
  return static_cast<float>(boomRatioLimit * speedOfLightMm / band.centre);
}

}  // namespace quendral
