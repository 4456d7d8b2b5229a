// The horizontal rhombic: its legs, corner angles and height from the design frequency and
// the wave angle.
#pragma once

namespace tavik {

struct RhombicDesign {
  double wavelength;  // metres
  double angleA;      // degrees, at the top and bottom corners of the drawing
  double angleB;      // degrees, at the feed and the resistor corners
  double legMetres, legFeet;
  double heightMetres, heightFeet;
};

// 0 < frequency < 30 MHz, 0 < wave angle <= 90 degrees. Small angles give huge lengths; for
// the smallest they are infinite.
RhombicDesign designRhombic(double frequencyMhz, double waveAngleDegrees);

}  // namespace tavik
