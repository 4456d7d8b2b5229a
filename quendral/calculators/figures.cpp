/*
 * Scales one wavelength, the speed of light over the frequency, into the lengths that the
 * calculators show. Nothing is checked here, so callers must refuse 0 and values too near it.
 */
#include "quendral/calculators/figures.hpp"

#include <cmath>

#include "quendral/design.hpp"

namespace quendral {

float wavelengthM(float frequencyMhz) {
  return static_cast<float>(speedOfLight / static_cast<double>(frequencyMhz));
}

DipoleFigures dipoleFigures(float frequencyMhz) {
  float lambda = wavelengthM(frequencyMhz);
  // Lambda is in metres, so 0.473 wavelength in millimetres is lambda * 473.
  return {lambda * 1000, lambda * 39.37f, lambda * 473, lambda * 473 / mmPerInch};
}

LimbRange limbRange(float frequencyMhz) {
  float lambda = wavelengthM(frequencyMhz);
  return {lambda * 20, lambda * 100, lambda * 20 / mmPerInch, lambda * 100 / mmPerInch};
}

ArmLength tMatchArm(float frequencyMhz) {
  float lambda = wavelengthM(frequencyMhz);
  // At 146 MHz lambda is about 2.053 m, giving an arm near 242.8 mm, shown as 242. Inches are
  // worked from the unrounded millimetres.
  float armMm = lambda * 236.5f / 2;
  float armIns = armMm / mmPerInch;
  return {std::floor(armMm), std::floor(armIns), armMm, armIns};
}

BalunLength balunLength(float frequencyMhz, float velocityFactor) {
  float lambda = wavelengthM(frequencyMhz);
  // Half a wavelength, shortened by the cable's velocity factor.
  float mm = lambda * velocityFactor * 1000 / 2;
  float ins = lambda * velocityFactor * 39.37f / 2;
  return {std::floor(mm), std::floor(ins), mm, ins};
}

float wavelengthMm(float frequencyMhz) {
  return static_cast<float>(speedOfLightMm / static_cast<double>(frequencyMhz));
}

}  // namespace quendral
