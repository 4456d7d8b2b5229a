#include "tavik/calculators/quarter_wave_match.hpp"

#include <cmath>

#include "tavik/calculators/calculators.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

constexpr long long anotherCalculation = 0;

// The load; 0 leaves the screen.
double EnterLoad(WriteConsole& con) {
  for (;;) {
    con.write(" Enter load impedance <Ω> [0 to quit]: ");
    double load = con.readReal();
    if (load >= 0) return load;
    RefuseEntry(con, " Entry error!  Must be > 0");
  }
}

// The source, refused too when the section's impedance would not be a number.
double EnterSource(WriteConsole& con, double load) {
  for (;;) {
    con.write(" Enter source impedance <Ω>: ");
    double source = con.readReal();
    if (source <= 0)
      RefuseEntry(con, " Entry error!  Must be > 0");
    else if (!std::isfinite(matchingImpedance(load, source)))
      RefuseEntry(con, " Entry error!  Too large");
    else
      return source;
  }
}

void ShowImpedance(WriteConsole& con, std::string_view label, double ohms) {
  con.write(label);
  con.writeReal(ohms, 4, 2);
  con.writeLine(" Ω");
}

}  // namespace

void QuarterWaveMatchScreen(WriteConsole& con, DesignState&) {
  for (;;) {
    NewPage(con);
    ShowProgramTitle(con);
    con.writeLine(" Quarter Wave Matching Section");
    con.writeLine();
    con.writeLine(" Formula used: Zt = sqrt(Zo * Zl)");
    con.writeLine();
    double load = EnterLoad(con);
    if (load == 0) return;
    double source = EnterSource(con, load);
    double transformer = matchingImpedance(load, source);

    con.writeLine();
    ShowImpedance(con, " Source <Zo> = ", source);
    ShowImpedance(con, " Load   <Zl> = ", load);
    ShowImpedance(con, " Xfmr   <Zt> = ", transformer);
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
