/*
 * Turns a frequency, and for the balun a velocity factor, into either a complete design or a
 * refusal naming the answer at fault. The three design functions begin with the same frequency
 * check, so the figures it tests are finite by the time a design is filled. The balun then tests
 * its own length, which depends on a second answer. The wavelength table takes no answer and
 * follows BandTable.
 */
#include "quendral/calculators/designs.hpp"

#include <utility>

#include "console/format/format.hpp"

namespace quendral {

std::optional<CalculatorRefusal> calculatorFrequencyRefusal(float frequencyMhz) {
  // The comparison is negated so that NaN, which is not greater than 0, is refused along with 0
  // and negative values.
  if (!(frequencyMhz > 0))
    return CalculatorRefusal{CalculatorAnswer::Frequency, CalculatorFault::NotAboveZero};
  DipoleFigures dipole = dipoleFigures(frequencyMhz);
  LimbRange limbs = limbRange(frequencyMhz);
  ArmLength arm = tMatchArm(frequencyMhz);
  // A wavelength can fit a float while its multiples do not: at 1e-34 MHz it is about 3e36 m, but
  // lambda * 1000 overflows.
  if (console::allFinite({dipole.lambdaMm, dipole.lambdaIns, dipole.lengthMm, dipole.lengthIns,
                          limbs.minMm, limbs.maxMm, limbs.minIns, limbs.maxIns, arm.mm, arm.ins}))
    return std::nullopt;
  return CalculatorRefusal{CalculatorAnswer::Frequency, CalculatorFault::TooSmallToCalculate};
}

Designed<FoldedDipoleDesign> foldedDipoleDesign(float frequencyMhz) {
  if (std::optional<CalculatorRefusal> refusal = calculatorFrequencyRefusal(frequencyMhz))
    return *refusal;
  return FoldedDipoleDesign{frequencyMhz, dipoleFigures(frequencyMhz), limbRange(frequencyMhz)};
}

Designed<TMatchDesign> tMatchDesign(float frequencyMhz) {
  if (std::optional<CalculatorRefusal> refusal = calculatorFrequencyRefusal(frequencyMhz))
    return *refusal;
  const TMatchBand* band = nullptr;
  // The pointer refers to the table's own entry, which outlives the design, and stays null between
  // bands, for example at 100 MHz.
  for (const TMatchBand& b : TMatchDiameterTable)
    if (b.holds(frequencyMhz)) band = &b;
  return TMatchDesign{frequencyMhz, dipoleFigures(frequencyMhz), tMatchArm(frequencyMhz), band};
}

Designed<CoaxBalunDesign> coaxBalunDesign(float frequencyMhz, std::string cable,
                                          float velocityFactor) {
  if (std::optional<CalculatorRefusal> refusal = calculatorFrequencyRefusal(frequencyMhz))
    return *refusal;
  BalunLength length = balunLength(frequencyMhz, velocityFactor);
  // The wavelength is known to be finite here, so a length that is not must come from the velocity
  // factor.
  if (!console::allFinite({length.mm, length.ins}))
    return CalculatorRefusal{CalculatorAnswer::VelocityFactor, CalculatorFault::OutOfRange};
  return CoaxBalunDesign{frequencyMhz, std::move(cable), velocityFactor, length};
}

BandWavelengths bandWavelengths() {
  BandWavelengths table{};
  for (size_t i = 0; i < BandTable.size(); ++i) {
    float mm = wavelengthMm(BandTable[i].centre);
    table[i] = {BandTable[i].centre, BandTable[i].reportName, mm, mm / mmPerInch};
  }
  return table;
}

}  // namespace quendral
