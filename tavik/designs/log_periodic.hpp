// The five-element log-periodic dipole array of wire: its figures from the lowest and the
// highest frequency of the band.
#pragma once

namespace tavik {

struct LogPeriodicDesign {
  double designFrequency;  // MHz, 5 % below the lowest frequency
  double operatingBandwidth;
  double structureBandwidth;
  double elementFeet[5];  // full lengths, A (shortest) to E
  double spacingFeet[4];  // S1 (between A and B) to S4 (between D and E)
  double arrayLengthFeet;
  double elementImpedance;  // Za, ohms
  double lineImpedance;     // Z0 of the criss-crossed phasing line, ohms
  double lineSpacingInches;
  double lineSpacingCm;
};

inline constexpr double tau = 0.9, sigma = 0.05, arrayBandwidth = 1.254;

// 0 < lowest < highest < 30 MHz.
LogPeriodicDesign designLogPeriodic(double lowestMhz, double highestMhz);

}  // namespace tavik
