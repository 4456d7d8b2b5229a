/*
 * Works out the wire lengths by formula and the impedance and VSWR by table lookup. designVee
 * checks both answers through faultIn before it divides by the frequency, then derives later
 * figures from earlier ones, so the order of its steps matters.
 */
#include "orva/vee_design.hpp"

#include <cmath>
#include <utility>

namespace orva {

// The first row whose bound lies above the ratio wins, so the table must stay in ascending order.
const FeedPointRow& feedPointFor(float heightRatio) {
  for (const FeedPointRow& row : FeedPointTable)
    if (heightRatio < row.upperBound) return row;
  return FeedPointTable.back();  // only a NaN gets here
}

std::string_view reasonFor(const VeeRefusal& refusal) {
  for (const RefusalReason& r : refusalReasons)
    if (r.answer == refusal.answer && r.fault == refusal.fault) return r.reason;
  return "gives no design";
}

std::optional<VeeFault> faultIn(VeeAnswer answer, float value) {
  // Written as a negated test so that a NaN, which fails both comparisons, is refused too.
  for (const AnswerRange& range : answerRanges)
    if (range.answer == answer && !(value >= range.low && value <= range.high))
      return VeeFault::OutOfRange;
  return std::nullopt;
}

std::variant<VeeDesign, VeeRefusal> designVee(const VeeAnswers& answers) {
  for (auto [answer, value] : {std::pair{VeeAnswer::Frequency, answers.frequency},
                               std::pair{VeeAnswer::Height, answers.height}})
    if (std::optional<VeeFault> fault = faultIn(answer, value)) return VeeRefusal{answer, *fault};

  VeeDesign vee;
  vee.frequency = answers.frequency;
  vee.height = answers.height;
  // 492 x 9.5 / MHz is the whole wire in tenths of a foot, rounded to a whole tenth.
  float tenthsOfFeet = std::floor(halfWaveFeetMhz * 9.5f / vee.frequency + 0.5f);
  vee.totalLength = tenthsOfFeet / 10;
  vee.wavelength = halfWaveFeetMhz * 2 / vee.frequency;
  // Feet x 12 x 10, taken from the rounded feet: 64.9 ft gives 7788 tenths, or 778.8 inches, and
  // legs of 389.4.
  float tenthsOfInches = std::floor(vee.totalLength * 120 + 0.5f);
  vee.totalInches = tenthsOfInches / 10;
  vee.legLength = vee.totalLength / 2;
  vee.legInches = vee.totalInches / 2;
  // For 30 ft at 7.2 MHz the wavelength is about 136.67 ft and the ratio about 0.22, which falls
  // in the row bounded by 0.25: 70 ohms, VSWR 1.4.
  float heightRatio = vee.height / vee.wavelength;
  const FeedPointRow& feedPoint = feedPointFor(heightRatio);
  vee.impedance = feedPoint.impedance;
  vee.vswr = feedPoint.vswr;
  return vee;
}

}  // namespace orva
