// The horizontal rhombic (menu 12): design frequency and wave angle, then one result page.
#include "tavik/designs/rhombic.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "console/format.hpp"
#include "tavik/designs/designs.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

constexpr std::string_view title = " Rhombic Design";

// Fed at the left corner, terminated at the right one.
constexpr std::string_view drawing[] = {
    "                                    *                           ",
    "                                * \\   / *                       ",
    "                           *        a        *                  ",
    "                       *                         *              ",
    "                  *                                  /*         ",
    "           feed                                     b    <R>    ",
    "                  *                                  \\*         ",
    "                       *                         *              ",
    "                           *                 *                  ",
    "                                *       *                       ",
    "                                    *                           ",
};
static_assert([] {
  for (std::string_view row : drawing)
    if (row.size() != 64) return false;
  return true;
}());

std::string real(double value, int width, int decimals) {
  return console::fixedReal(value, width, decimals);
}

// "296.192 ft  <90.302 m>".
std::string length(double feet, double metres) {
  return real(feet, 3, 3) + " ft  <" + real(metres, 3, 3) + " m>";
}

// Asks for the wave angle until it lies in 0 < angle <= 90 and gives lengths a double holds;
// the frequency stays as entered. No blank line follows these messages.
RhombicDesign EnterWaveAngle(WriteConsole& con, double frequency) {
  for (;;) {
    con.write(" Enter desired wave angle <0 to 90>: ");
    double angle = con.readReal();
    if (angle <= 0) {
      Beep(con);
      con.writeLine(" Entry error!  Must be > 0");
    } else if (angle > 90) {
      Beep(con);
      con.writeLine(" Entry error!  Must be <= 90");
    } else {
      RhombicDesign d = designRhombic(frequency, angle);
      // The feet are the largest figures: finite feet, finite metres.
      if (std::isfinite(d.legFeet) && std::isfinite(d.heightFeet)) return d;
      Beep(con);
      con.writeLine(" Entry error!  Too small");
    }
  }
}

}  // namespace

RhombicDesign designRhombic(double frequencyMhz, double waveAngleDegrees) {
  RhombicDesign d{};
  d.wavelength = 300 / frequencyMhz;
  d.angleA = 2 * (90 - waveAngleDegrees);
  d.angleB = 180 - d.angleA;
  double radians = (waveAngleDegrees * 3.141592654) / 180;
  double sine = std::sin(radians);
  if ((sine * 2) * sine == 0) {
    // An angle so small that the sine's square underflows: no length a double holds, and
    // no division by zero to find that out.
    d.heightMetres = d.heightFeet = d.legMetres = d.legFeet = HUGE_VAL;
    return d;
  }
  d.heightMetres = (1 / (sine * 4)) * d.wavelength;
  d.heightFeet = d.heightMetres * 3.28;
  d.legMetres = (1 / ((sine * 2) * sine)) * d.wavelength;
  d.legFeet = d.legMetres * 3.28;
  return d;
}

void RhombicScreen(WriteConsole& con, DesignState& state) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(title);
  con.writeLine();
  EnterDesignFrequency(con, state);
  RhombicDesign d = EnterWaveAngle(con, state.designFrequency);
  state.wavelength = d.wavelength;

  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(title);
  con.writeLine();
  con.writeLine(" freq  : " + real(state.designFrequency, 3, 3) + " mhz");
  con.writeLine(" lambda: " + real(state.wavelength, 3, 3) + " meters");
  for (std::string_view row : drawing) con.writeLine(row);
  con.writeLine();
  con.writeLine(" Dimensions:  length per side   = " + length(d.legFeet, d.legMetres));
  con.writeLine("              angle a <degrees> = " + real(d.angleA, 3, 1) + " degrees");
  con.writeLine("              angle b <degrees> = " + real(d.angleB, 3, 1) + " degrees");
  con.writeLine("              term resistor R   = 800 Ω");
  con.writeLine("              antenna height    = " + length(d.heightFeet, d.heightMetres));
  PromptMainMenu(con);
}

}  // namespace tavik
