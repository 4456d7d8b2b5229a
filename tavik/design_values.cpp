#include "tavik/design_values.hpp"

#include <cmath>

namespace tavik {

namespace {

// The longest length any design makes of a frequency, in feet over MHz.
constexpr double longestPerMhz = 984;

}  // namespace

std::optional<Refusal> frequencyRefusal(double mhz, Answer answer) {
  if (!(mhz < 30)) return Refusal{answer, Fault::AboveLimit};
  if (!(mhz > 0)) return Refusal{answer, Fault::BelowLimit};
  if (!std::isfinite(longestPerMhz / mhz)) return Refusal{answer, Fault::TooSmall};
  return std::nullopt;
}

}  // namespace tavik
