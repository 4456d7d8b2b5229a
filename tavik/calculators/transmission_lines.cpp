/*
 * Checks the entries of the two line calculators and works out their designs; the first entry at
 * fault ends the work with a Refusal naming it.
 */
#include "tavik/calculators/transmission_lines.hpp"

namespace tavik {

Designed<OpenWireDesign> designOpenWireLine(double impedanceOhms) {
  // Written as a negation so that NaN is refused too; the velocity factor's limits below do the
  // same.
  if (!(impedanceOhms > 0)) return Refusal{Answer::LineImpedance, Fault::BelowLimit};
  OpenWireDesign d{};
  d.impedance = impedanceOhms;
  for (size_t i = 0; i < std::size(wireGauges); ++i) {
    d.spacings[i] = openWireSpacing(impedanceOhms, wireGauges[i].radiusInches);
    if (!(std::isfinite(d.spacings[i].inches) && std::isfinite(d.spacings[i].cm)))
      return Refusal{Answer::LineImpedance, Fault::TooLarge};
  }
  return d;
}

Designed<ElectricalLengthDesign> designElectricalLength(const ElectricalLengthAnswers& answers) {
  if (std::optional<Refusal> refusal = frequencyRefusal(answers.frequency)) return *refusal;
  if (!(answers.velocityFactor <= 1.0)) return Refusal{Answer::VelocityFactor, Fault::AboveLimit};
  if (!(answers.velocityFactor >= 0.1)) return Refusal{Answer::VelocityFactor, Fault::BelowLimit};
  const double fraction = answers.fraction == WaveFraction::Quarter ? 0.25 : 0.5;
  const double lambda = wavelengthFeet(answers.frequency);
  const double length = electricalLengthFeet(lambda, fraction, answers.velocityFactor);
  return ElectricalLengthDesign{answers.fraction, answers.frequency, answers.velocityFactor,
                                dimensionOf(lambda), dimensionOf(length)};
}

}  // namespace tavik
