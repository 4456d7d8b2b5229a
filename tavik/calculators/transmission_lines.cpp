#include "tavik/calculators/transmission_lines.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "console/format.hpp"
#include "tavik/calculators/calculators.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

// Where a line screen's closing selection leads; the menu's loop goes there, so a long
// session keeps a flat stack.
enum class Next { again, lineMenu, mainMenu };
using LineScreen = Next (*)(WriteConsole&, DesignState&);

// The closing choices of every line screen.
Next AskNext(WriteConsole& con) {
  con.writeLine(" <0> Another calculation");
  con.writeLine(" <1> Return to T-line Menu");
  con.writeLine(" <9> Return to Main Menu");
  con.writeLine();
  con.write(" Selection: ");
  switch (con.readWhole()) {
    case 0: return Next::again;
    case 1: return Next::lineMenu;
    default: return Next::mainMenu;
  }
}

// An impedance whose spacings are all numbers: beyond some 84000 ohms the exponential
// leaves the range of a double.
double EnterLineImpedance(WriteConsole& con) {
  for (;;) {
    con.write(" Enter desired impedance <Ω>: ");
    double impedance = con.readReal();
    bool finite = true;
    for (const WireGauge& gauge : wireGauges) {
      WireSpacing spacing = openWireSpacing(impedance, gauge.radiusInches);
      finite = finite && std::isfinite(spacing.inches) && std::isfinite(spacing.cm);
    }
    if (impedance <= 0)
      RefuseEntry(con, " Entry error!  Must be > 0");
    else if (!finite)
      RefuseEntry(con, " Entry error!  Too large");
    else
      return impedance;
  }
}

Next OpenWireScreen(WriteConsole& con, DesignState&) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(" Open-Wire Transmission Line Design");
  con.writeLine();
  double impedance = EnterLineImpedance(con);

  con.writeLine();
  con.writeLine(" Data for: " + console::fixedReal(impedance, 4, 2) + " Ω");
  con.writeLine();
  con.writeLine(" gauge         spacing");
  con.writeLine(" -----    ------------------");
  for (const WireGauge& gauge : wireGauges) {
    WireSpacing spacing = openWireSpacing(impedance, gauge.radiusInches);
    con.writeLine("  " + std::string(gauge.name) + "  =  " +
                  console::fixedReal(spacing.inches, 2, 2) + " in  <" +
                  console::fixedReal(spacing.cm, 2, 2) + " cm>");
  }
  con.writeLine();
  con.writeLine();
  return AskNext(con);
}

struct LengthScreen {
  std::string_view title;
  double fraction;  // of a wave
  std::string_view resultLabel;
};

constexpr LengthScreen quarterWave{" Electrical Quarter-Wave Calculation", 0.25, " 1/4 Wave   = "};
constexpr LengthScreen halfWave{" Electrical Half-Wave Calculation", 0.5, " Half Wave  = "};

double EnterVelocityFactor(WriteConsole& con) {
  for (;;) {
    con.write(" Enter velocity factor <0.1 to 1.0>: ");
    double velocityFactor = con.readReal();
    if (velocityFactor > 1.0)
      RefuseEntry(con, " Entry error!  Must be <= 1.0");
    else if (velocityFactor < 0.1)
      RefuseEntry(con, " Entry error!  Must be >= 0.1");
    else
      return velocityFactor;
  }
}

Next ElectricalLengthScreen(WriteConsole& con, DesignState& state, const LengthScreen& screen) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(screen.title);
  con.writeLine();
  EnterDesignFrequency(con, state);
  double velocityFactor = EnterVelocityFactor(con);
  double lambda = wavelengthFeet(state.designFrequency);
  double length = electricalLengthFeet(lambda, screen.fraction, velocityFactor);

  con.writeLine();
  con.writeLine(" Frequency  = " + console::fixedReal(state.designFrequency, 3, 3) + " mhz");
  con.writeLine(" Lambda     = " + console::fixedReal(lambda / 3.28, 3, 3) + " meters");
  con.writeLine(" Vel Factor = " + console::fixedReal(velocityFactor, 1, 2));
  con.writeLine(std::string(screen.resultLabel) + console::fixedReal(length, 3, 3) + " ft  <" +
                console::fixedReal(length / 3.28, 3, 3) + " m>");
  con.writeLine();
  return AskNext(con);
}

Next ElectricalQuarterWaveScreen(WriteConsole& con, DesignState& state) {
  return ElectricalLengthScreen(con, state, quarterWave);
}

Next ElectricalHalfWaveScreen(WriteConsole& con, DesignState& state) {
  return ElectricalLengthScreen(con, state, halfWave);
}

struct LineMenuEntry {
  long long number;
  std::string_view label;
  LineScreen screen;  // none: back to the main menu
};

constexpr LineMenuEntry lineMenu[] = {
    {1, " <1> Open-wire Dimensions", OpenWireScreen},
    {2, " <2> Electrical quarter-wave", ElectricalQuarterWaveScreen},
    {3, " <3> Electrical half-wave", ElectricalHalfWaveScreen},
    {9, " <9> Return to Main Menu", nullptr},
};

// The chosen screen, or none for the main menu (9 and every number not listed).
LineScreen ChooseLineScreen(WriteConsole& con) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(" Transmission Line Design");
  con.writeLine();
  for (const LineMenuEntry& entry : lineMenu) con.writeLine(entry.label);
  con.writeLine();
  con.write(" Selection: ");
  long long selection = con.readWhole();
  for (const LineMenuEntry& entry : lineMenu)
    if (entry.number == selection) return entry.screen;
  return nullptr;
}

}  // namespace

void TransmissionLineMenu(WriteConsole& con, DesignState& state) {
  for (;;) {
    LineScreen screen = ChooseLineScreen(con);
    if (screen == nullptr) return;
    Next next;
    do next = screen(con, state);
    while (next == Next::again);
    if (next == Next::mainMenu) return;
  }
}

}  // namespace tavik
