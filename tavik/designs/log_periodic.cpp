/*
 * Designs a five-element log-periodic from the two ends of its band. The answers are checked in
 * the order asked, and the first bad one is returned in place of a design. After that the lengths
 * come first, then the spacings from them, and last the feed line from the impedances.
 */
#include "tavik/designs/log_periodic.hpp"

#include <cmath>

namespace tavik {

namespace {

constexpr double feedImpedance = 208;          // ohms, a 4:1 balun from 52-ohm coax
constexpr double wireDiameterInches = 0.0808;  // #12
constexpr double wireRadiusInches = 0.0404;

}  // namespace

std::optional<Refusal> lowestFrequencyRefusal(double lowestMhz) {
  if (std::optional<Refusal> refusal = frequencyRefusal(lowestMhz, Answer::LowestFrequency))
    return refusal;
  // The largest double below 30 is refused too: the next one is 30 itself, which leaves nothing
  // for the highest frequency.
  if (!(std::nextafter(lowestMhz, 30.0) < 30))
    return Refusal{Answer::LowestFrequency, Fault::NoRoomAbove};
  return std::nullopt;
}

Designed<LogPeriodicDesign> designLogPeriodic(const LogPeriodicAnswers& answers) {
  const double lowestMhz = answers.lowest, highestMhz = answers.highest;
  if (std::optional<Refusal> refusal = lowestFrequencyRefusal(lowestMhz)) return *refusal;
  // Written as a negation so that a NaN fails here, as AboveLimit.
  if (!(highestMhz < 30)) return Refusal{Answer::HighestFrequency, Fault::AboveLimit};
  if (!(highestMhz > lowestMhz))
    return Refusal{Answer::HighestFrequency, Fault::BelowLimit, lowestMhz};

  LogPeriodicDesign d{};
  d.designFrequency = lowestMhz - lowestMhz * 0.05;
  d.operatingBandwidth = highestMhz / d.designFrequency;
  d.structureBandwidth = d.operatingBandwidth * arrayBandwidth;
  double* element = d.elementFeet;  // A to E
  // E is sized first and the rest follow from it by tau. A lowest frequency of 10 MHz gives a
  // design frequency of 9.5 and E about 51.8 ft.
  element[4] = 492 / d.designFrequency;
  for (int i = 3; i >= 0; --i) element[i] = tau * element[i + 1];
  double spacing[4];  // S1 to S4
  spacing[3] = (((element[4] - element[3]) * 0.5) * 0.2) / 0.1;
  for (int i = 2; i >= 0; --i) spacing[i] = tau * spacing[i + 1];
  d.arrayLength = dimensionOf(((spacing[3] + spacing[2]) + spacing[1]) + spacing[0]);
  d.elementImpedance = (std::log(element[0] / wireDiameterInches) - 2.25) * 120;
  double meanSpacingFactor = sigma / std::sqrt(tau);
  double k = (8 * meanSpacingFactor) * d.elementImpedance;
  d.lineImpedance = std::sqrt((feedImpedance / k) * (feedImpedance / k) + 1) * feedImpedance +
                    feedImpedance * feedImpedance / k;
  d.lineSpacingInches = std::exp(d.lineImpedance / 118.68) * wireRadiusInches;
  d.lineSpacingCm = d.lineSpacingInches * 2.54;
  for (int i = 0; i < 5; ++i) d.elementSides[i] = dimensionOf(element[i] / 2);
  for (int i = 0; i < 4; ++i) d.spacings[i] = dimensionOf(spacing[i]);
  return d;
}

}  // namespace tavik
