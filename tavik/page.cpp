#include "tavik/page.hpp"

#include <cmath>

#include "console/colours.hpp"
#include "console/format.hpp"

namespace tavik {

using console::WriteConsole;

void NewPage(WriteConsole& con) {
  con.setBackground(console::colour::blue);
  con.clear();
}

void ShowProgramTitle(WriteConsole& con) {
  con.writeLine();
  con.writeLine(" Tavik v1.7");
  con.writeLine();
}

void Beep(WriteConsole& con) {
  con.tone(800, 50);
}

void PromptMainMenu(WriteConsole& con) {
  con.writeLine();
  con.write(" <enter> for Main Menu...");
  con.waitEnter();
}

void PromptMoreData(WriteConsole& con) {
  con.writeLine();
  con.write(" <enter> for more data...");
  con.waitEnter();
}

void RefuseEntry(WriteConsole& con, std::string_view message) {
  Beep(con);
  con.writeLine(message);
  con.writeLine();
}

// The longest length any screen makes of a frequency is this many feet over f: a frequency
// so near 0 that it leaves the range of a double has no dimensions to show.
constexpr double longestPerMhz = 984;

double EnterFrequency(WriteConsole& con, std::string_view prompt) {
  for (;;) {
    con.write(prompt);
    double frequency = con.readReal();
    if (frequency >= 30)
      RefuseEntry(con, " Entry error!  Must be < 30");
    else if (frequency <= 0)
      RefuseEntry(con, " Entry error!  Must be > 0");
    else if (!std::isfinite(longestPerMhz / frequency))
      RefuseEntry(con, " Entry error!  Too small");
    else
      return frequency;
  }
}

void EnterDesignFrequency(WriteConsole& con, DesignState& state) {
  state.designFrequency = EnterFrequency(con, " Enter design frequency <mhz>: ");
}

void ShowFrequencyHeader(WriteConsole& con, const DesignState& state) {
  con.writeLine();
  con.write(" freq  : ");
  con.writeReal(state.designFrequency, 3, 3);
  con.writeLine(" mhz");
  con.write(" lambda: ");
  con.writeReal(state.wavelength, 3, 3);
  con.writeLine(" meters");
  con.writeLine();
}

std::string dimension(double feet, std::string_view feetText) {
  return console::fixedReal(feet, 3, 2) + std::string(feetText) +
         console::fixedReal(feet / 3.28, 3, 2) + " m>";
}

}  // namespace tavik
