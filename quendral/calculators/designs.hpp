// The companion calculators' designs: from their answers to every figure that their pages,
// CSV and JSON show, or the answer that is refused and what is wrong with it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "quendral/calculators/figures.hpp"
#include "quendral/design.hpp"

namespace quendral {

enum class CalculatorAnswer { Frequency, VelocityFactor };

enum class CalculatorFault {
  NotAboveZero,         // a frequency of 0 or below
  TooSmallToCalculate,  // a frequency so near 0 that its figures overflow
  OutOfRange,           // a velocity factor that leaves the balun without a length
};

struct CalculatorRefusal {
  CalculatorAnswer answer;
  CalculatorFault fault;
  bool operator==(const CalculatorRefusal&) const = default;
};

template <class Design>
using Designed = std::variant<Design, CalculatorRefusal>;

// What is wrong with a frequency whose figures the calculators cannot show; nothing for one
// they can. The three calculators that take a frequency take the same ones.
std::optional<CalculatorRefusal> calculatorFrequencyRefusal(float frequencyMhz);

struct FoldedDipoleDesign {
  float frequency;  // MHz
  DipoleFigures dipole;
  LimbRange limbs;
};
Designed<FoldedDipoleDesign> foldedDipoleDesign(float frequencyMhz);

struct TMatchDesign {
  float frequency;  // MHz
  DipoleFigures dipole;
  ArmLength arm;
  const TMatchBand* band;  // the band of the recommended diameters; null outside every band
};
Designed<TMatchDesign> tMatchDesign(float frequencyMhz);

struct CoaxBalunDesign {
  float frequency;  // MHz
  std::string cable;
  float velocityFactor;
  BalunLength length;
};
Designed<CoaxBalunDesign> coaxBalunDesign(float frequencyMhz, std::string cable,
                                          float velocityFactor);

// The wavelength table: one row a band of BandTable, in its order.
struct BandWavelength {
  float frequency;  // the band centre, MHz
  std::string_view band;
  float mm;
  float ins;
};
using BandWavelengths = std::array<BandWavelength, BandTable.size()>;
BandWavelengths bandWavelengths();

}  // namespace quendral
