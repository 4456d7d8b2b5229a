// A resonant circuit of an inductance L and a capacitance C at a frequency F: each one from
// the other two, entered in microhenries, picofarads and kilohertz.
#pragma once

#include <optional>

#include "tavik/design_values.hpp"

namespace tavik {

inline constexpr double twoPi = 6.283185307;

// All three as the screens show them: microhenries, picofarads, kilohertz.
struct LcfFigures {
  double inductance;
  double capacitance;
  double frequency;
};

// The working units of the first entries: henries and, as L is found, farads.
inline double henries(double microhenries) {
  return microhenries / 1000000;
}
inline double farads(double picofarads) {
  return (picofarads / 1000000) / 1000000;
}

// Entries so far out that a figure leaves the range of a double make it infinite or NaN.
LcfFigures findL(double capacitance, double frequency);
LcfFigures findC(double inductance, double frequency);
LcfFigures findF(double inductance, double capacitance);

// What is found, as the L C F menu offers it (1 to 3).
enum class LcfSought { Inductance, Capacitance, Frequency };

// The two entries in the order they are asked: C and F for L, L and F for C, L and C for F.
struct LcfAnswers {
  LcfSought sought;
  double first;
  double second;
};

struct LcfDesign {
  LcfSought sought;
  LcfFigures figures;  // the two entries shown back, and the one found
};

// The first entry on its own, as its question takes it: above 0, not so small that every
// result would be infinite, and not so large that it cannot be shown back. Any first entry it
// takes has seconds that give finite figures.
std::optional<Refusal> lcfFirstEntryRefusal(LcfSought sought, double first);
// A second entry that leaves a figure infinite is too large when the figure that shows it
// back overflows, else too small for the first.
Designed<LcfDesign> designLcf(const LcfAnswers& answers);

}  // namespace tavik
