#include "tavik/designs/wire_array.hpp"

#include <span>

namespace tavik {

namespace {

// A length of (numerator / f) x factor feet.
struct LengthFormula {
  double numerator;
  double factor = 1;
};

constexpr LengthFormula zepp[] = {{984, 0.64}};
constexpr LengthFormula threeHalfWaves[] = {{468}, {234}, {234}};
constexpr LengthFormula lazyH[] = {{413}, {119}};
constexpr LengthFormula zlSpecial[] = {{447.3}, {475.7}, {119.3}};
constexpr LengthFormula bobtailCurtain[] = {{473}, {225}};
constexpr LengthFormula bruceArray[] = {{234}, {234}};
constexpr LengthFormula sterbaCurtain[] = {{234}, {468}, {468}};
// A, and the vertical spacing.
constexpr LengthFormula dipoleCurtain[] = {{234}, {468}};
// A and B per side, and the spacing.
constexpr LengthFormula twoElementQuad[] = {{250}, {262}, {984, 0.2}};

// In the order of WireArrayName.
constexpr std::span<const LengthFormula> lengthFormulas[wireArrayCount] = {
    zepp,       threeHalfWaves, lazyH,         zlSpecial,      bobtailCurtain,
    bruceArray, sterbaCurtain,  dipoleCurtain, twoElementQuad,
};

}  // namespace

Designed<WireArrayDesign> designWireArray(WireArrayName array, double frequencyMhz) {
  if (std::optional<Refusal> refusal = frequencyRefusal(frequencyMhz)) return *refusal;
  WireArrayDesign design{array, frequencyMhz, 300 / frequencyMhz, {}};
  for (const LengthFormula& length : lengthFormulas[static_cast<int>(array)])
    design.lengths.push_back(dimensionOf(length.numerator / frequencyMhz * length.factor));
  return design;
}

}  // namespace tavik
