// The transmission-line menu (menu 19): open-wire dimensions and the electrical quarter and
// half wave, each as often as the user likes.
#include <string_view>
#include <variant>

#include "tavik/calculators/calculators.hpp"
#include "tavik/calculators/transmission_lines.hpp"
#include "tavik/calculators/transmission_lines_page.hpp"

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

Next OpenWireScreen(WriteConsole& con, DesignState&) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(" Open-Wire Transmission Line Design");
  con.writeLine();
  const double impedance = EnterNumber(con, " Enter desired impedance <Ω>: ", [](double ohms) {
    return refusalIn(designOpenWireLine(ohms));
  });

  OpenWireLines(con, std::get<OpenWireDesign>(designOpenWireLine(impedance)));
  con.writeLine();
  con.writeLine();
  return AskNext(con);
}

struct LengthScreen {
  std::string_view title;
  WaveFraction fraction;
};

constexpr LengthScreen quarterWave{" Electrical Quarter-Wave Calculation", WaveFraction::Quarter};
constexpr LengthScreen halfWave{" Electrical Half-Wave Calculation", WaveFraction::Half};

Next ElectricalLengthScreen(WriteConsole& con, DesignState& state, const LengthScreen& screen) {
  NewPage(con);
  ShowProgramTitle(con);
  con.writeLine(screen.title);
  con.writeLine();
  EnterDesignFrequency(con, state);
  const double frequency = state.designFrequency;
  const double velocityFactor =
      EnterNumber(con, " Enter velocity factor <0.1 to 1.0>: ", [&](double factor) {
        return refusalIn(designElectricalLength({screen.fraction, frequency, factor}));
      });
  const auto design = std::get<ElectricalLengthDesign>(
      designElectricalLength({screen.fraction, frequency, velocityFactor}));

  ElectricalLengthLines(con, design);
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
