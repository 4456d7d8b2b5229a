// A resonant circuit of an inductance L and a capacitance C at a frequency F: each one from
// the other two, entered in microhenries, picofarads and kilohertz.
#pragma once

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

}  // namespace tavik
