/*
 * Checks the load, then the source, and gives the section's impedance as their geometric mean, or
 * the first refusal met.
 */
#include "tavik/calculators/quarter_wave_match.hpp"

namespace tavik {

std::optional<Refusal> loadRefusal(double loadOhms) {
  // The negated comparison refuses NaN as well.
  if (!(loadOhms > 0)) return Refusal{Answer::LoadImpedance, Fault::BelowLimit};
  return std::nullopt;
}

Designed<MatchingDesign> designMatchingSection(const MatchingAnswers& answers) {
  if (std::optional<Refusal> refusal = loadRefusal(answers.load)) return *refusal;
  if (!(answers.source > 0)) return Refusal{Answer::SourceImpedance, Fault::BelowLimit};
  const double transformer = matchingImpedance(answers.load, answers.source);
  // The product can overflow though both entries are finite: 1e200 by 1e200 is infinite.
  if (!std::isfinite(transformer)) return Refusal{Answer::SourceImpedance, Fault::TooLarge};
  return MatchingDesign{answers.source, answers.load, transformer};
}

}  // namespace tavik
