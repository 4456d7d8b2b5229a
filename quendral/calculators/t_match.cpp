// Main-menu item 4: the T-match feed of a balanced dipole, with its schematic, and the
// figures for one frequency.
#include <array>
#include <string>
#include <variant>

#include "console/format/format.hpp"
#include "quendral/calculators/calculators.hpp"
#include "quendral/calculators/page.hpp"

namespace quendral {

using console::masked;
using console::PrintConsole;
using console::tab;
using console::zone;

namespace {

constexpr std::array<std::string_view, 6> introduction = {
    "      The T-match, with its balanced feed point, is one way to feed a",
    "      balanced dipole; it is used together with a 4:1 balun.  The T-match,",
    "      the 4:1 balun and the balanced dipole may replace the folded dipole",
    "      and its 4:1 coax balun as the driven element of these antennas.",
    "      For the balun, see the schematic below and the section of this",
    "      program on baluns.",
};

// Printed twice, on the opening page and again under the results, so a longer text has to fit both
// pages.
constexpr std::array<std::string_view, 4> adjustment = {
    "      Adjust the position of the shorts on both arms, keeping them equally",
    "      spaced from the center, until the SWR is acceptable.  For the lowest",
    "      SWR the length of the driven element may have to be changed; if so,",
    "      readjust the position of the shorts.",
};

// The dipole from column 28, the arm centred under it with the feed in its middle.
constexpr std::array<std::string_view, 5> schematic = {
    "     SCHEMATIC:                          Balanced  Dipole",
    "                           ---------------------------------------------",
    "  Spacing between Arms &               |                   |",
    "  Dipole can be anything         Short +--------O O--------+",
    "  convenient for construction               Bal Feed  Arm",
};

}  // namespace

// Heads both the opening page and the calculation page. On the second, its closing blank line is
// the row where askFrequency writes a refusal, so it must stay last.
void TMatchHeading(PrintConsole& con) {
  con.print();
  printProgramLine(con);
  con.print();
  con.print("                          ***** T - MATCH *****");
  con.print();
}

// The diameter lines are left open after the zone: a frequency outside every band leaves the
// dipole-diameter line to the arm length.
void TMatchResults(PrintConsole& con, const TMatchDesign& design) {
  const DipoleFigures& dipole = design.dipole;
  const ArmLength& arm = design.arm;
  con.print("      LAMBDA                                  ", masked("####.##", dipole.lambdaMm),
            "  mm  or ", masked("###.###", dipole.lambdaIns), " ins");
  con.print("      DIPOLE                                 ", masked("#####.##", dipole.lengthMm),
            "  mm  or ", masked("###.###", dipole.lengthIns), " ins");
  con.print("      DIPOLE DIAMETER ", zone);
  if (design.band) con.print(tab(49), design.band->dipoleDiameter);
  // These are the whole figures, rounded down by tMatchArm, so no mask is needed: at 146 MHz the
  // arm shows as 242 mm and 9 ins.
  con.print("      ARM LENGTH        ", tab(51), arm.mm, " mm  or  ", arm.ins, " ins");
  con.print("      ARM DIAMETER ", zone);
  if (design.band) con.print(tab(49), design.band->armDiameter);
  // Compares addresses, so design.band must point into TMatchDiameterTable itself; a copy of the
  // last entry would not match. The 2300 to 2310 MHz band gets no blank line here and the other
  // bands get one. With no band the pointer is null, and this print ends the diameter line left
  // open above.
  if (design.band != &TMatchDiameterTable.back()) con.print();
  con.print("      ELEMENT SPACING: make it convenient for construction");
  con.print();
  printLines(con, adjustment);
  con.print();
}

// Shows the explanation first, then works out one frequency per visit, without the repeat loop of
// the folded dipole. RunValues is not used.
Next TMatchCalculator(PrintConsole& con, RunValues&) {
  con.color(yellow, blue);
  con.cls();
  TMatchHeading(con);
  printLines(con, introduction);
  con.print();
  printLines(con, adjustment);
  con.print();
  printLines(con, schematic);
  con.print();
  con.color(brightWhite, blue);
  // With the program line on one row, the text above takes 23 rows, so one more line would reach
  // the row of this question.
  con.locate(24, 7);
  std::string answer =
      con.askText("Would you like to calculate a T-MATCH for a Balanced Dipole  <Y/N> ");
  // Only N leaves, and it does so without clearing. Any other answer, Q and an empty one included,
  // goes on to the calculation.
  if (answered(answer, 'N')) return Next::MainMenu;

  con.cls();
  con.color(yellow, blue);
  TMatchHeading(con);
  // tMatchDesign repeats the check that askFrequency has just passed, so std::get below finds a
  // design; on a refusal it would throw.
  float frequency = askFrequency(con, tMatchQuestion);
  // The question takes only a frequency that the design takes.
  TMatchResults(con, std::get<TMatchDesign>(tMatchDesign(frequency)));
  con.color(brightWhite, blue);
  con.locate(24, 20);
  answer = con.askText("Do you wish to return to Main Menu  <Y/Q>  ");
  // Any answer other than Y or Q leads on to the coax balun calculator, the other half of this
  // feed.
  return mainMenuOrQuit(con, answer, Next::CoaxBalun);
}

}  // namespace quendral
