// Open-wire line spacing for six wire gauges, and the length of an electrical fraction of a
// wave of line.
#pragma once

#include <cmath>
#include <iterator>
#include <string_view>

#include "tavik/design_values.hpp"

namespace tavik {

struct WireGauge {
  std::string_view name;  // "#10"
  double radiusInches;    // half the wire's diameter
};

inline constexpr WireGauge wireGauges[] = {
    {"#10", 0.051},  {"#12", 0.0404},  {"#14", 0.03205},
    {"#16", 0.0254}, {"#18", 0.02015}, {"#20", 0.016},
};

struct WireSpacing {
  double inches;
  double cm;
};

// Centre to centre, for a line of `impedanceOhms` of wire of `radiusInches`.
inline WireSpacing openWireSpacing(double impedanceOhms, double radiusInches) {
  double e = std::exp(impedanceOhms / 118.68);
  double inches = e * radiusInches;
  return {inches, inches * 2.54};
}

// A wavelength in free space, in feet.
inline double wavelengthFeet(double frequencyMhz) {
  return 984 / frequencyMhz;
}

// The length in feet of `fraction` of a wave of line whose velocity factor is `velocityFactor`.
inline double electricalLengthFeet(double wavelengthFeet, double fraction, double velocityFactor) {
  return (wavelengthFeet * fraction) * velocityFactor;
}

struct OpenWireDesign {
  double impedance;                             // ohms
  WireSpacing spacings[std::size(wireGauges)];  // in the order of wireGauges
};

// An impedance above 0 whose spacings are all numbers: beyond some 84000 ohms the
// exponential leaves the range of a double.
Designed<OpenWireDesign> designOpenWireLine(double impedanceOhms);

enum class WaveFraction { Quarter, Half };

struct ElectricalLengthAnswers {
  WaveFraction fraction;
  double frequency;       // MHz, a design frequency
  double velocityFactor;  // 0.1 to 1.0
};

struct ElectricalLengthDesign {
  WaveFraction fraction;
  double frequency;  // MHz
  double velocityFactor;
  Dimension wavelength;  // in free space
  Dimension length;
};

Designed<ElectricalLengthDesign> designElectricalLength(const ElectricalLengthAnswers& answers);

}  // namespace tavik
