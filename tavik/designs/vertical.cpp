/*
 * Scales fixed lengths inversely with frequency, once the frequency is accepted.
 */
#include "tavik/designs/vertical.hpp"

namespace tavik {

Designed<VerticalDesign> designLinearLoadedVertical(double frequencyMhz) {
  if (std::optional<Refusal> refusal = frequencyRefusal(frequencyMhz)) return *refusal;
  VerticalDesign d{};
  d.frequency = frequencyMhz;
  d.wavelength = 300 / frequencyMhz;
  // In feet: 14.2 MHz gives legs of 2.472 and a radiator of 11.535.
  d.a = dimensionOf(35.1 / frequencyMhz);
  d.b = d.a;
  d.c = dimensionOf(163.8 / frequencyMhz);
  return d;
}

}  // namespace tavik
