#include "tavik/designs/rhombic.hpp"

#include <cmath>

namespace tavik {

Designed<RhombicDesign> designRhombic(const RhombicAnswers& answers) {
  const double frequencyMhz = answers.frequency, waveAngleDegrees = answers.waveAngle;
  if (std::optional<Refusal> refusal = frequencyRefusal(frequencyMhz)) return *refusal;
  if (!(waveAngleDegrees > 0)) return Refusal{Answer::WaveAngle, Fault::BelowLimit};
  if (!(waveAngleDegrees <= 90)) return Refusal{Answer::WaveAngle, Fault::AboveLimit};

  RhombicDesign d{};
  d.frequency = frequencyMhz;
  d.wavelength = 300 / frequencyMhz;
  d.angleA = 2 * (90 - waveAngleDegrees);
  d.angleB = 180 - d.angleA;
  double radians = (waveAngleDegrees * 3.141592654) / 180;
  double sine = std::sin(radians);
  // An angle so small that the sine's square underflows has no length a double holds, and no
  // division by zero to find that out.
  if ((sine * 2) * sine == 0) return Refusal{Answer::WaveAngle, Fault::TooSmall};
  d.heightMetres = (1 / (sine * 4)) * d.wavelength;
  d.heightFeet = d.heightMetres * 3.28;
  d.legMetres = (1 / ((sine * 2) * sine)) * d.wavelength;
  d.legFeet = d.legMetres * 3.28;
  // The feet are the largest figures: finite feet, finite metres.
  if (!(std::isfinite(d.legFeet) && std::isfinite(d.heightFeet)))
    return Refusal{Answer::WaveAngle, Fault::TooSmall};
  return d;
}

}  // namespace tavik
