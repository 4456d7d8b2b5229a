// The quarter-wave matching section (menu 16): load and source, the section's impedance, and
// another calculation or the main menu.
#include <optional>
#include <variant>

#include "tavik/calculators/calculators.hpp"
#include "tavik/calculators/quarter_wave_match.hpp"
#include "tavik/calculators/quarter_wave_match_page.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

constexpr long long anotherCalculation = 0;

}  // namespace

void QuarterWaveMatchScreen(WriteConsole& con, DesignState&) {
  for (;;) {
    NewPage(con);
    ShowProgramTitle(con);
    con.writeLine(" Quarter Wave Matching Section");
    con.writeLine();
    con.writeLine(" Formula used: Zt = sqrt(Zo * Zl)");
    con.writeLine();
    // A load of 0 leaves the screen.
    const double load =
        EnterNumber(con, " Enter load impedance <Ω> [0 to quit]: ", [](double ohms) {
          return ohms == 0 ? std::nullopt : loadRefusal(ohms);
        });
    if (load == 0) return;
    const double source = EnterNumber(con, " Enter source impedance <Ω>: ", [&](double ohms) {
      return refusalIn(designMatchingSection({load, ohms}));
    });
    const auto design = std::get<MatchingDesign>(designMatchingSection({load, source}));

    MatchingLines(con, design);
    con.writeLine();
    con.writeLine();
    con.writeLine(" <0> Another calculation");
    con.writeLine(" <9> Return to Main Menu");
    con.writeLine();
    con.write(" Selection: ");
    if (con.readWhole() != anotherCalculation) return;
  }
}

}  // namespace tavik
