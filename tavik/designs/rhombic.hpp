// The horizontal rhombic: its legs, corner angles and height from the design frequency and
// the wave angle.
#pragma once

#include <optional>

#include "tavik/design_values.hpp"

namespace tavik {

struct RhombicAnswers {
  double frequency;  // MHz
  double waveAngle;  // degrees
};

struct RhombicDesign {
  double frequency;   // MHz
  double wavelength;  // metres
  double angleA;      // degrees, at the top and bottom corners of the drawing
  double angleB;      // degrees, at the feed and the resistor corners
  double legMetres, legFeet;
  double heightMetres, heightFeet;
};

// A design frequency, and a wave angle above 0 and up to 90 degrees whose lengths a double
// holds: small angles give huge lengths, and for the smallest they are infinite.
Designed<RhombicDesign> designRhombic(const RhombicAnswers& answers);

}  // namespace tavik
