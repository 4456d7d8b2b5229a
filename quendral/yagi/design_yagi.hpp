// A Yagi design as a value: from its answers and the director lengths of CURVE-46.DAT to the
// whole design with every figure, or to the refusal of the answer that cannot be designed.
// The screens, the command line, the tests and the sweep benchmark all take it from here.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "quendral/design.hpp"
#include "quendral/yagi/figures.hpp"

namespace quendral {

// What a refusal concerns: one of the answers, in the order they are asked, or the curve file.
enum class YagiInput {
  Frequency,
  ElementCount,
  ElementDiameter,
  BoomDiameter,
  Mounting,
  Bushing,
  CurveFile,
};

struct YagiRefusal {
  enum class Fault {
    NotPositive,   // the frequency or the element diameter is not more than 0
    TooSmall,      // a frequency or an element diameter whose figures leave the float range
    TooLarge,      // an element diameter whose thickness terms vanish or overflow
    TooFew,        // fewer than the reflector and the driven element
    TooMany,       // more than ElementTable::maxElements elements
    OutOfRange,    // a boom diameter or a bushing that leaves a figure without a value
    BoomTooLarge,  // a boom off the correction table, with a mounting that corrects for it
    NoLength,      // a director that the curve gives no length the design can show
  };
  YagiInput input;
  Fault fault;
  float frequency = 0;    // BoomTooLarge: the design frequency, MHz
  float boomRatio = 0;    // BoomTooLarge: boom diameter / wavelength
  float boomLimitMm = 0;  // BoomTooLarge: the thickest boom the table takes at the frequency
  int director = 0;       // NoLength: the first director without a length, or the last
};

using YagiOutcome = std::variant<RunValues, YagiRefusal>;

inline std::optional<YagiRefusal> refusalOf(const YagiOutcome& outcome) {
  if (const YagiRefusal* refusal = std::get_if<YagiRefusal>(&outcome)) return *refusal;
  return std::nullopt;
}

// The whole design, or the refusal of the first answer refused in the order of the questions;
// then, with the answers taken, the curve's (a director without a length), then the bushing's.
YagiOutcome designYagi(const YagiAnswers& answers, const CurveValues& curve);
// The same for answers that answerRefusal() has taken, each of them: the curve's and the
// bushing's refusals only. A sweep checks its answers once before it writes anything.
YagiOutcome designChecked(const YagiAnswers& answers, const CurveValues& curve);

// One answer as the questions take it, those before it given and those after it not asked yet:
// its refusal, or nothing. The mounting's is the boom's: too large for the correction table.
// The bushing and the curve file refuse only with the curve (designYagi).
std::optional<YagiRefusal> answerRefusal(const YagiAnswers& answers, YagiInput answer);

// The design record of the answers as far as they go, before the curve is read: what the
// criteria screen shows (the boom correction included). Nothing is refused here.
YagiDesign designRecord(const YagiAnswers& answers);

// The refusal as the command line states it after the option: "the CENTER FREQUENCY must be
// more than 0 MHz", "boom too large for correction calculation (under 19.99 mm at 1050 MHz)".
// The curve file's is the file's fault (curveFault), naming the file.
std::string refusalReason(const YagiRefusal& refusal);

// An answer in mm: the unit system's unit times its length.
float inMm(float answer, UnitSystem units);

// The number of elements the pages and the cutting list show: the element count's whole part.
int printedElements(const YagiDesign& design);

// Element 1 the reflector, 2 the folded dipole, then the directors.
float elementLengthMm(const RunValues& run, int element);

}  // namespace quendral
