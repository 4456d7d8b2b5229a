#include "tavik/calculators/lcf.hpp"

#include <cmath>
#include <limits>

namespace tavik {

namespace {

// 1 / x for x >= 0, taken as infinite at 0; the screens refuse entries whose figures come
// out infinite.
double reciprocal(double x) {
  return x == 0 ? std::numeric_limits<double>::infinity() : 1 / x;
}

// A working value or product that underflows into the subnormal numbers has lost digits
// (1e-300 uH by 1 pF keeps five of them), so it is taken as 0 and the figures through it come
// out infinite: the entry is refused rather than a figure shown that is wrong from its first
// digits.
double kept(double x) {
  return std::isnormal(x) ? x : 0;
}

}  // namespace

LcfFigures findL(double capacitance, double frequency) {
  const double cf = kept(farads(capacitance));
  const double fh = frequency * 1000;
  const double lh = reciprocal(kept((twoPi * fh) * (twoPi * fh))) * reciprocal(cf);
  return {lh * 1000000, (cf * 1000000) * 1000000, fh / 1000};
}

LcfFigures findC(double inductance, double frequency) {
  const double lh = kept(henries(inductance));
  const double fm = kept(frequency / 1000);
  const double cp = reciprocal(kept((twoPi * fm) * (twoPi * fm))) * reciprocal(lh);  // in pF
  return {lh * 1000000, cp, fm * 1000};
}

LcfFigures findF(double inductance, double capacitance) {
  const double lh = kept(henries(inductance));
  const double cf = kept((capacitance / 1000000000) / 1000);
  const double fh = reciprocal(std::sqrt(kept(lh * cf)) * twoPi);
  return {lh * 1000000, (cf * 1000000) * 1000000, fh / 1000};
}

namespace {

// How each calculation works out its figures from its two entries, and which figures show
// the entries back.
struct Calculation {
  Answer firstAnswer, secondAnswer;
  double (*firstWorking)(double);
  LcfFigures (*find)(double first, double second);
  double LcfFigures::*first, LcfFigures::*second;
};

// In the order of LcfSought.
constexpr Calculation calculations[] = {
    {Answer::Capacitance, Answer::ResonantFrequency, farads, findL, &LcfFigures::capacitance,
     &LcfFigures::frequency},
    {Answer::Inductance, Answer::ResonantFrequency, henries, findC, &LcfFigures::inductance,
     &LcfFigures::frequency},
    {Answer::Inductance, Answer::Capacitance, henries, findF, &LcfFigures::inductance,
     &LcfFigures::capacitance},
};

bool allFinite(const LcfFigures& f) {
  return std::isfinite(f.inductance) && std::isfinite(f.capacitance) && std::isfinite(f.frequency);
}

}  // namespace

std::optional<Refusal> lcfFirstEntryRefusal(LcfSought sought, double first) {
  const Calculation& calc = calculations[static_cast<int>(sought)];
  if (!(first > 0)) return Refusal{calc.firstAnswer, Fault::BelowLimit};
  if (!std::isnormal(calc.firstWorking(first))) return Refusal{calc.firstAnswer, Fault::TooSmall};
  // The figure that shows the first entry back depends on that entry alone.
  if (!std::isfinite(calc.find(first, 1).*calc.first))
    return Refusal{calc.firstAnswer, Fault::TooLarge};
  return std::nullopt;
}

Designed<LcfDesign> designLcf(const LcfAnswers& answers) {
  const Calculation& calc = calculations[static_cast<int>(answers.sought)];
  if (std::optional<Refusal> refusal = lcfFirstEntryRefusal(answers.sought, answers.first))
    return *refusal;
  if (!(answers.second > 0)) return Refusal{calc.secondAnswer, Fault::BelowLimit};
  const LcfFigures figures = calc.find(answers.first, answers.second);
  if (!allFinite(figures))
    return Refusal{calc.secondAnswer,
                   std::isfinite(figures.*calc.second) ? Fault::TooSmall : Fault::TooLarge};
  return LcfDesign{answers.sought, figures};
}

}  // namespace tavik
