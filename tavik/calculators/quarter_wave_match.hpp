// The quarter-wave matching section between a source and a load.
#pragma once

#include <cmath>
#include <optional>

#include "tavik/design_values.hpp"

namespace tavik {

// Zt = sqrt(Zl * Zo), in ohms.
inline double matchingImpedance(double loadOhms, double sourceOhms) {
  return std::sqrt(loadOhms * sourceOhms);
}

struct MatchingAnswers {
  double load;    // ohms
  double source;  // ohms
};

struct MatchingDesign {
  double source, load, transformer;  // ohms: Zo, Zl, Zt
};

// The load on its own, as its question takes it: above 0.
std::optional<Refusal> loadRefusal(double loadOhms);
// The source is above 0, and the section's impedance a number.
Designed<MatchingDesign> designMatchingSection(const MatchingAnswers& answers);

}  // namespace tavik
