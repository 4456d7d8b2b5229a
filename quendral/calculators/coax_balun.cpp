// Main-menu item 3: coax baluns. The length of a half-wave 4:1 balun from the frequency and
// the velocity factor read off the cable table, and how to check a balun.
#include <array>
#include <string>
#include <variant>

#include "console/format/format.hpp"
#include "quendral/calculators/calculators.hpp"
#include "quendral/calculators/page.hpp"
#include "quendral/calculators/refusal_words.hpp"

namespace quendral {

using console::PrintConsole;
using console::tab;

namespace {

constexpr std::array<std::string_view, 2> baluns = {
    "      Coaxial cable is often used to make 1:1 and 4:1 baluns, to join an",
    "      unbalanced coax feed line to the balanced terminals of an antenna.",
};

constexpr std::array<std::string_view, 4> halfWave = {
    "      This section calculates the length of an electrical half wave of coax",
    "      for the common 4:1 balun (200 ohms to 50 ohms), as used with a folded",
    "      dipole or with a balanced dipole and T-match.  A table of popular",
    "      cables and their velocity factors is provided.",
};

constexpr std::array<std::string_view, 4> currentBalun = {
    "      A 1:1 balun for a balanced dipole can be made by winding 50 ohm coax",
    "      on ferrite toroidal cores, or by slipping ferrite beads over it; use",
    "      cores of the proper frequency rating.  See the following references",
    "      for details:",
};

constexpr std::array<std::string_view, 3> references = {
    "                      QST, June 1991,      Page 30",
    "                      QST, September 1993, Page 77",
    "                      CQ,  January 1993,   Page 30",
};

constexpr std::array<std::string_view, 2> beads = {
    "      Sources of ferrite beads (cores) are listed in the section on sources",
    "      of materials.",
};

// For the user's choice only: neither the cable nor its velocity factor is looked up.
struct Cable {
  // The velocity factor and the impedance are kept as text so that they print exactly as written
  // here, ".80" with its closing zero.
  std::string_view name, dielectric, velocity, ohms;
};

// The 13 rows matter to the layout: they fill rows 10 to 22 of the calculation page, right above
// the question on row 23. A longer list would run into that question.
constexpr std::array<Cable, 13> cables = {{
    {"RG-8/U", "POLY", ".66", "52"},
    {"RG-8/U FOAM", "FOAM POLY", ".80", "50"},
    {"RG-9/U", "POLY", ".66", "51"},
    {"RG-11/U", "POLY", ".66", "75"},
    {"RG-58/U", "POLY", ".66", "53.5"},
    {"RG-58/U FOAM", "FOAM POLY", ".79", "50"},
    {"RG-59/U", "POLY", ".66", "73"},
    {"RG-59/U FOAM", "FOAM POLY", ".79", "75"},
    {"RG-62/U FOAM", "FOAM POLY", ".79", "95"},
    {"RG-141/U", "TEFLON", ".70", "50"},
    {"RG-142/U", "TEFLON", ".70", "50"},
    {"RG-174/U", "POLY", ".66", "50"},
    {"RG-213/U", "POLY", ".66", "50"},
}};

constexpr std::array<std::string_view, 4> shieldNote = {
    "      NOTE: The physical length is the length of the shield (outer",
    "      conductor).  Keep the center conductor leads as short as possible,",
    "      with the insulation left long enough for high power.  At 432 Mhz,",
    "      5 mm or .197 ins of insulation is suggested.",
};

constexpr std::array<std::string_view, 9> checking = {
    "      When the velocity factor of a cable is in doubt, use .7 in the",
    "      calculation and cut the coax somewhat longer than the formula gives.",
    "      Short the center conductor and the shield together at one end, and",
    "      form a small loop with the leads at the other end.  Couple a grid-dip",
    "      oscillator to the loop, at minimum coupling, and tune it for a sharp",
    "      dip while listening to its signal on the receiver.  Shorten the coax",
    "      in small steps, checking the dip each time, until the frequency",
    "      approaches the desired one.  Keep the leads just long enough to make",
    "      the connections.",
};

constexpr std::array<std::string_view, 4> anyBalun = {
    "      The same method can be used to check any balun made with the figures",
    "      of this program.  The velocity factors of some cables have been found",
    "      to differ from the figures given by their makers, so it pays to check",
    "      every balun before it goes up.",
};

// The page comes to 22 rows, which leaves row 24 free for the question that CoaxBalunCalculator
// places there. Longer text would have to stay above that row.
void Introduction(PrintConsole& con) {
  con.color(yellow, blue);
  con.cls();
  con.print();
  con.print("                         ***** COAX CABLE BALUN *****");
  con.print();
  printLines(con, baluns);
  con.print();
  printLines(con, halfWave);
  con.print();
  printLines(con, currentBalun);
  con.print();
  printLines(con, references);
  con.print();
  printLines(con, beads);
}

// Clears the page and fills 20 rows, so the offer that follows on row 24 has clear space above it.
void CheckingProcedure(PrintConsole& con) {
  con.cls();
  con.color(yellow, blue);
  con.print();
  con.print("                  ***** BALUN CHECKING PROCEDURE *****");
  con.print();
  printLines(con, checking);
  con.print();
  printLines(con, anyBalun);
  con.print();
  con.print();
  con.print("                KEEP THE LEADS SHORT AND USE MINIMUM COUPLING");
}

// A velocity factor that leaves the balun without a length is refused on the blank row above
// the question. Its answer scrolled the page up a row: the page comes back as it was, and the
// question is asked again in its place.
CoaxBalunDesign askVelocityFactor(PrintConsole& con, float frequency, const std::string& cable) {
  // A copy, taken before the first answer can scroll the page. It is never changed, so any number
  // of refused answers can be undone from it. The caller must have put the cursor at row 25,
  // column 6 already; the loop does so itself only for the later rounds.
  const console::Screen page = con.screen();
  for (;;) {
    float factor = con.askNumber("What is the velocity factor of the coax to be used ");
    // The design function is the judge of the factor, so the question and the calculation cannot
    // disagree. The frequency must have been accepted beforehand: this loop can only ask for the
    // factor again, and would not end on a refusal of the frequency.
    Designed<CoaxBalunDesign> balun = coaxBalunDesign(frequency, cable, factor);
    if (const CoaxBalunDesign* design = std::get_if<CoaxBalunDesign>(&balun)) return *design;
    // Restored before the message is written, or the message would be wiped with the rest. A
    // second refusal also starts from the untouched page, so messages do not pile up.
    con.screen() = page;
    con.locate(24, 1);
    con.print(refusalWords(std::get<CalculatorRefusal>(balun).fault).shown);
    con.locate(25, 6);
  }
}

// Asks for the frequency, shows the cable table, then asks for the cable and its velocity factor.
// The cable's name is only carried into the design for display: typing RG-8/U does not fill in
// .66, and a name that is not in the table is taken as well.
CoaxBalunDesign Calculation(PrintConsole& con) {
  con.color(yellow, blue);
  con.cls();
  con.print();
  con.print();
  float frequency = askFrequency(con, "              WHAT IS THE BALUN'S CENTER FREQUENCY in MHz ");
  con.print();
  con.print("     THE VELOCITY FACTORS OF SOME OF THE POPULAR VHF/UHF COAX CABLES ARE:");
  con.print();
  con.print("         CABLE             DIELECTRIC               VEL     OHMS");
  con.print(std::string(77, '*'));
  con.color(brightWhite, blue);
  con.print("     (You may wish to substitute your favorite cables here)");
  con.color(yellow, blue);
  // The stops leave room for the longest entries: "RG-62/U FOAM" ends in column 22, before the
  // dielectric at 30, and "FOAM POLY" in column 38, before the velocity factor at 52.
  for (const Cable& cable : cables)
    con.print(tab(11), cable.name, tab(30), cable.dielectric, tab(52), cable.velocity, tab(61),
              cable.ohms);
  con.print();
  con.locate(23, 6);
  std::string cable = con.askText("Which coax do you plan to use  ");
  // Leaves row 24 blank between the two questions, as that is where askVelocityFactor writes a
  // refusal.
  con.locate(25, 6);
  return askVelocityFactor(con, frequency, cable);
}

}  // namespace

// Draws only the page of results and asks nothing, so that the command line can use it too. It
// sets no colour and prints in whatever the caller left. Counting one row for the program line it
// fills 24 rows, which leaves the next question on row 25 without a locate.
void CoaxBalunResult(PrintConsole& con, const CoaxBalunDesign& design) {
  con.cls();
  con.print();
  con.print();
  printProgramLine(con);
  con.print();
  con.print();
  con.print("                   ***** 4:1 COAXIAL CABLE BALUN *****");
  con.print();
  con.print();
  con.print("               The frequency selected is:               ", design.frequency, " Mhz");
  con.print();
  con.print("               The coax you selected is:                 ", design.cable);
  con.print();
  con.print("               The velocity factor of the coax selected is:", design.velocityFactor);
  con.print();
  con.print("               The physical length of a half-wave coaxial (4:1)");
  con.print();
  con.print("                    Balun is:", design.length.mm, " mm  or  ", design.length.ins,
            " ins");
  con.print();
  con.print();
  printLines(con, shieldNote);
  con.print();
}

// Runs the balun screens until the user leaves by N, for the main menu, or by Q, for the end of
// the program. Nothing is read from or written to the run's values.
Next CoaxBalunCalculator(PrintConsole& con, RunValues&) {
  Introduction(con);
  con.color(brightWhite, blue);
  con.locate(24, 15);
  // Only a lone Y or y shows the procedure; anything else, an empty answer too, goes straight to
  // the offer.
  bool showChecking =
      answered(con.askText("Do you wish to check and/or test a balun   <Y/N>  "), 'Y');
  // Each pass: the checking procedure when it was asked for, then the dimensions offer.
  for (;;) {
    if (showChecking) CheckingProcedure(con);
    con.color(brightWhite, blue);
    // Without the checking page the introduction is still on the screen. This question spans
    // columns 8 to 71 and so covers the earlier one, which stood in columns 15 to 64 of the same
    // row.
    con.locate(24, 8);
    std::string answer =
        con.askText("Do you wish to calculate dimensions for a 4:1 coax balun <Y/N/Q>");
    // Only N and Q leave here. Any other answer, an empty one too, goes on to the calculation as Y
    // does.
    if (answered(answer, 'N')) return clearForMainMenu(con);
    if (answered(answer, 'Q')) return Next::Termination;

    // Another coax asks for the frequency again.
    do {
      // The argument is worked out first, so all the questions are asked and answered before the
      // results clear the page.
      CoaxBalunResult(con, Calculation(con));
      con.color(brightWhite, 9);
      answer = con.askText("                 Do you wish to try another type coax  <Y/N/Q> ");
    } while (answered(answer, 'Y'));
    if (answered(answer, 'N')) return clearForMainMenu(con);
    if (answered(answer, 'Q')) return Next::Termination;
    // Reached when the answer was none of Y, N and Q. The checking page then clears the results
    // away; otherwise the offer would be written across them on row 24.
    showChecking = true;
  }
}

}  // namespace quendral
