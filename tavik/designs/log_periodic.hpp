// The five-element log-periodic dipole array of wire: its figures from the lowest and the
// highest frequency of the band.
#pragma once

#include <optional>

#include "tavik/design_values.hpp"

namespace tavik {

struct LogPeriodicAnswers {
  double lowest;   // MHz
  double highest;  // MHz
};

struct LogPeriodicDesign {
  double designFrequency;  // MHz, 5 % below the lowest frequency
  double operatingBandwidth;
  double structureBandwidth;
  double elementFeet[5];      // full lengths, A (shortest) to E
  Dimension elementSides[5];  // one side of each, half its length, as the drawing shows it
  Dimension spacings[4];      // S1 (between A and B) to S4 (between D and E)
  Dimension arrayLength;
  double elementImpedance;  // Za, ohms
  double lineImpedance;     // Z0 of the criss-crossed phasing line, ohms
  double lineSpacingInches;
  double lineSpacingCm;
};

inline constexpr double tau = 0.9, sigma = 0.05, arrayBandwidth = 1.254;

// The lowest is a design frequency that leaves a number between it and 30 MHz for the
// highest; the check is on the exact value, whatever its message shows rounded.
std::optional<Refusal> lowestFrequencyRefusal(double lowestMhz);

// The highest lies below 30 MHz and above the lowest.
Designed<LogPeriodicDesign> designLogPeriodic(const LogPeriodicAnswers& answers);

}  // namespace tavik
