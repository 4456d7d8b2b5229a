// ORVA's design record and its figures: wire lengths from the frequency, feed-point impedance
// and VSWR from the height in wavelengths.
#pragma once

#include <array>
#include <limits>

namespace orva {

struct VeeDesign {
  float frequency = 0;       // MHz, 1.8 to 450
  float height = 0;          // feet, height of the feed point, 1 to 1000
  float lengthConstant = 0;  // 492, set at every start
  float totalLength = 0;     // feet, to a tenth
  float wavelength = 0;      // feet
  float totalInches = 0;     // inches, to a tenth
  float impedance = 0;       // ohms
  float vswr = 0;            // to 1
  int recalculate = 0;       // 1 after results-menu choice 2, until a height is read
  int deviceChoice = 0;      // 0 screen, 1 LPT1:, 2 LPT2:, 3 COM1:, 4 COM2:
  float menuChoice = 0;      // answer to the results menu
};

// Half a wavelength in feet times MHz: the length constant.
inline constexpr float halfWaveFeetMhz = 492;

// A row covers the ratios from the previous row's bound up to its own, the bound excluded:
// a ratio exactly on a bound belongs to the next-higher row.
struct FeedPointRow {
  float upperBound;  // height / wavelength
  float impedance;   // ohms
  float vswr;
};

inline constexpr std::array<FeedPointRow, 15> FeedPointTable = {{
    {0.05f, 90, 1.8f},
    {0.1f, 45, 1.1f},
    {0.15f, 55, 1.1f},
    {0.2f, 60, 1.2f},
    {0.25f, 70, 1.4f},
    {0.3f, 75, 1.5f},
    {0.35f, 85, 1.7f},
    {0.4f, 80, 1.6f},
    {0.45f, 75, 1.5f},
    {0.5f, 70, 1.4f},
    {0.55f, 65, 1.3f},
    {0.6f, 55, 1.1f},
    {0.65f, 60, 1.2f},
    {0.7f, 65, 1.3f},
    {std::numeric_limits<float>::infinity(), 70, 1.4f},
}};

const FeedPointRow& feedPointFor(float heightRatio);

// Lengths, wavelength, impedance and VSWR from the frequency, height and length constant.
void computeVee(VeeDesign& vee);

}  // namespace orva
