/*
 * Scales the QZ4N fractions by one wavelength in feet: at 14.2 MHz, 984 / f is 69.30 ft and the
 * driven element 33.93 ft.
 */
#include "tavik/designs/wire_yagi.hpp"

namespace tavik {

Designed<WireYagiDesign> designWireYagi(double frequencyMhz) {
  // A refused frequency returns before the divisions below.
  if (std::optional<Refusal> refusal = frequencyRefusal(frequencyMhz)) return *refusal;
  WireYagiDesign d{};
  d.frequency = frequencyMhz;
  d.wavelength = 300 / frequencyMhz;
  double wavelengthFeet = 984 / frequencyMhz;
  d.reflector = dimensionOf(reflectorFraction * wavelengthFeet);
  d.driven = dimensionOf(drivenFraction * wavelengthFeet);
  d.director = dimensionOf(directorFraction * wavelengthFeet);
  d.spacing = dimensionOf(spacingFraction * wavelengthFeet);
  return d;
}

}  // namespace tavik
