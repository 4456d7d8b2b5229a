// Main-menu item 2: the equal-diameter folded dipole, with its drawing and the 1296 Mhz
// example. Answers that are not offered go on to the next screen without clearing.
#include <array>
#include <optional>
#include <string>
#include <variant>

#include "console/format/format.hpp"
#include "quendral/calculators/calculators.hpp"
#include "quendral/calculators/page.hpp"

namespace quendral {

using console::masked;
using console::PrintConsole;

namespace {

// Fixed text whose .02 to .1 and .473 lambda repeat the factors in limbRange and dipoleFigures, so
// a change to either function has to be made here as well.
constexpr std::array<std::string_view, 7> introduction = {
    "      The designs of this program have always worked well with an equal-",
    "      diameter folded dipole driven element, fed through a 4:1 coaxial balun.",
    "      The feed point of the folded dipole is balanced, about 200 ohms.  The",
    "      conductor diameter and the limb separation (.02 to .1 lambda) are not",
    "      critical, but the overall length must always be .473 lambda.  For the",
    "      balun from 432 Mhz through 2304 Mhz, RG 141/U semi-rigid hardline is",
    "      recommended.",
};

constexpr std::array<std::string_view, 3> substitutes = {
    "      A T-match driven element with a 4:1 balun, or a split dipole with a 1:1",
    "      current balun, may be substituted with the same results.  Information",
    "      on baluns can be found in the following sources:",
};

constexpr std::array<std::string_view, 3> references = {
    "                       QST, June 1991,      Page 30",
    "                       QST, September 1993, Page 77",
    "                       CQ,  January 1993,   Page 30",
};

// Columns 13 to 66 between the dimension marks; the lower limb is open at the feed point.
constexpr std::array<std::string_view, 7> drawing = {
    "            |<---------------  OVERALL LENGTH ------------------>|",
    "            | __________________________________________________ |",
    "            |/                                                  \\|",
    "            |(                 Limb separation                  )|",
    "            |\\                                                  /|",
    "              ------------------------   -----------------------",
    "                                   BAL FEED",
};

// Fixed, rounded figures that do not come from the calculator. At 1296 MHz dipoleFigures gives
// about 109.4 mm where 110 stands here, and the 18 mm separation lies inside the 4.6 to 23.1 mm
// that limbRange gives.
constexpr std::array<std::string_view, 5> exampleLines = {
    "      Frequency =                      1296 Mhz",
    "      Dipole overall length =          110 mm or 4.330 ins",
    "      Diameter driven element =        2 - 3 mm or .070 -.118 ins",
    "      Limb separation =                18 mm or 0.709 ins",
    "      Connector =                      Type N - chassis",
};

// Where the introduction leads, or nothing when the calculation follows.
std::optional<Next> Introduction(PrintConsole& con) {
  con.color(yellow, blue);
  con.cls();
  con.print();
  printProgramLine(con);
  con.print();
  con.print();
  con.print("               ***** CALCULATIONS FOR FOLDED DIPOLE *****");
  con.print();
  printLines(con, introduction);
  con.print();
  printLines(con, substitutes);
  con.print();
  printLines(con, references);
  con.color(brightWhite, blue);
  // The question has a fixed row, so text added to the introduction must end above row 24.
  con.locate(24, 22);
  std::string answer = con.askText("Do you wish to continue <Y/N/Q>  ");
  // Yellow is restored before the answer is tested, so the next heading has the right colour
  // whether or not the screen is cleared.
  con.color(yellow, blue);
  // N clears for the menu and Q leaves the page as it stands. Y and unlisted answers both return
  // nothing, which tells the caller to carry on; they differ only in whether the introduction is
  // wiped.
  if (answered(answer, 'N')) return clearForMainMenu(con);
  if (answered(answer, 'Q')) return Next::Termination;
  if (answered(answer, 'Y'))
    con.cls();
  else
    con.print();
  return std::nullopt;
}

void Example(PrintConsole& con) {
  con.print();
  con.print("                          ***** EXAMPLE *****");
  con.print();
  con.print("                SIMPLE FOLDED DIPOLE/BALUN FEED COMBINATION");
  con.print();
  // Each line is followed by a blank one, so the five lines take ten rows.
  for (std::string_view line : exampleLines) {
    con.print(line);
    con.print();
  }
  con.print("      BALUN =     Semi-rigid 50 ohm coax cable, (e.g. RG-141/U)");
  con.print("                       88 mm or 3.464 ins long (outer conductor) ");
  con.print();
  con.print();
  con.print("    (Source for above = P 9-7, ARRL UHF/MICROWAVE EXPERIMENTER'S MANUAL)");
  con.print();
}

}  // namespace

// Ends on a blank line because the frequency question comes next: askFrequency clears the row
// above its question and writes the refusal message there.
void FoldedDipoleHeading(PrintConsole& con) {
  con.print();
  con.print();
  printProgramLine(con);
  con.print();
  con.print();
}

// Draws from a finished design, asks nothing and does not clear, so the page continues from
// wherever the cursor stands. At 146 MHz it shows a wavelength of about 2053 mm, a dipole of about
// 971 mm and limbs about 41 to 205 mm apart.
void FoldedDipoleResults(PrintConsole& con, const FoldedDipoleDesign& design) {
  const DipoleFigures& dipole = design.dipole;
  const LimbRange& limb = design.limbs;
  con.print();
  con.print("      LAMBDA =                            ", masked("####.##", dipole.lambdaMm),
            "  mm  or ", masked("###.###", dipole.lambdaIns), " ins");
  con.print();
  con.print("      The Folded Dipole overall length = ", masked("#####.##", dipole.lengthMm),
            "  mm  or ", masked("###.###", dipole.lengthIns), " ins");
  con.print();
  con.print("      The Limb separation range is ", masked("###.##", limb.minMm), " to ",
            masked("###.##", limb.maxMm), " mm or", masked("###.###", limb.minIns), " to",
            masked("###.###", limb.maxIns), " ins");
  con.print();
  con.print("      The suggested conductor diameter range is  2 to 5 mm or .070 to.197 ins");
  con.print();
  con.print("               (Use smaller diameter for higher frequencies)");
  con.print();
  // The drawing is the same for every design; none of its proportions come from the figures above
  // it.
  con.color(yellow);
  printLines(con, drawing);
}

// Runs the introduction, then one calculation after another until the operator stops, then offers
// the example. The returned Next names the screen to follow. RunValues is left unnamed because
// nothing here uses it.
Next FoldedDipoleCalculator(PrintConsole& con, RunValues&) {
  if (std::optional<Next> next = Introduction(con)) return *next;
  for (;;) {
    FoldedDipoleHeading(con);
    // askFrequency and foldedDipoleDesign both rely on calculatorFrequencyRefusal, so the variant
    // below holds a design. If the two checks ever differed, std::get would throw
    // std::bad_variant_access on a refusal.
    float frequency = askFrequency(con, foldedDipoleQuestion);
    // The question takes only a frequency that the design takes.
    FoldedDipoleResults(con, std::get<FoldedDipoleDesign>(foldedDipoleDesign(frequency)));
    con.color(brightWhite, blue);
    std::string answer =
        con.askText("            Do you wish to calculate another folded dipole <Y/N/Q> ");
    if (answered(answer, 'Q')) return Next::Termination;
    // Only Y repeats the calculation. N clears before the example question, while any other answer
    // leaves the results on the screen above it.
    if (!answered(answer, 'Y')) {
      if (answered(answer, 'N')) con.cls();
      break;
    }
    // The closing question left bright white in force, so yellow is set again for the next round.
    con.cls();
    con.color(yellow, blue);
  }

  con.print();
  con.print();
  // Still in the bright white set for the previous question, as neither way out of the loop
  // changes the colour.
  std::string answer =
      con.askText("   Would you like to look at a typical folded dipole for 1296 Mhz <Y/N/Q>");
  if (answered(answer, 'N')) return clearForMainMenu(con);
  if (answered(answer, 'Q')) return Next::Termination;
  // An unlisted answer also goes on to the example, but below this question and in its bright
  // white.
  if (answered(answer, 'Y')) {
    con.cls();
    con.color(yellow, blue);
  }

  Example(con);
  con.color(brightWhite, blue);
  con.print();
  con.print();
  answer = con.askText("             Do you wish to return to Main Menu <Y/Q> ");
  // Anything but Y or Q moves on to the T-match calculator.
  return mainMenuOrQuit(con, answer, Next::TMatch);
}

}  // namespace quendral
