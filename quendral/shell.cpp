/*
 * Runs the interactive program as a loop over Next values. The title screen picks the first one,
 * then each feature returns the next, so features never call one another from here. One RunValues
 * is shared by them all and is emptied on the way into the main menu. The loop ends through the
 * termination question or through PlainEnd, and the two report different endings to the host.
 */
#include "quendral/shell.hpp"

#include <array>
#include <string>

#include "quendral/answers.hpp"
#include "quendral/calculators/calculators.hpp"
#include "quendral/feature.hpp"
#include "quendral/yagi/yagi_design.hpp"

namespace quendral {

using console::PrintConsole;

namespace {

// The title box, rows 2 to 23 from column 8: each entry is an inner row's text and the
// screen column where it starts (0 centres it).
struct BoxRow {
  // A nonzero column must be greater than boxLeft, since the offset worked out from it is
  // converted to an unsigned size.
  int column;
  std::string_view text;
};

constexpr std::array<BoxRow, 20> titleRows = {{
    {0, ""},
    {27, "YAGI ANTENNA DESIGN PROGRAM"},
    {19, "for 50, 144, 222, 432, 903, 1296, & 2304 Mhz"},
    {0, ""},
    {0, "Design method by QR5TK: long Yagis with tapered spacing,"},
    {0, "published in the VHF/UHF Handbook, chapter on long Yagis."},
    {0, ""},
    {0, "The program optimizes element spacing and element length,"},
    {0, "which agree with the published QR5TK 432 MHz yardstick."},
    {0, ""},
    {0, "Best results come with 3/16 inch elements from 144 MHz"},
    {0, "through 432 MHz, and 1/8 inch elements for 902 MHz and up."},
    {0, "The program is too general to give accurate results for"},
    {0, "significant departures from these values."},
    {0, ""},
    {16, "Maximum number of elements (REF,DE,DIR) is 48"},
    {0, ""},
    {10, "Boom should be at least 2 wavelengths long for best results."},
    {0, ""},
    {0, "Program date: December 2026"},
}};

constexpr int boxLeft = 8;
constexpr int boxWidth = 65;
// The two border asterisks take the other two columns. A centred text longer than these 63 would
// make the subtraction in boxRow wrap round.
constexpr size_t innerWidth = boxWidth - 2;

std::string boxRow(const BoxRow& row) {
  std::string inner(innerWidth, ' ');
  // The left border stands in column 8, so the inner text begins in column 9: column 27 gives
  // offset 27 - 8 - 1 = 18. A centred text of 27 characters also starts at (63 - 27) / 2 = 18.
  size_t at = row.column > 0 ? static_cast<size_t>(row.column - boxLeft - 1)
                             : (innerWidth - row.text.size()) / 2;
  // As many blanks are replaced as there are characters put in, so the row keeps its width and the
  // right border stays in line.
  inner.replace(at, row.text.size(), row.text);
  return "*" + inner + "*";
}

void TitleScreen(PrintConsole& con) {
  // This blank takes row 1. The two borders and 20 inner rows then end on row 23, leaving row 24
  // for the question that runQuendral asks.
  con.print();
  std::string border(boxWidth, '*');
  con.print(console::tab(boxLeft), border);
  for (const BoxRow& row : titleRows) con.print(console::tab(boxLeft), boxRow(row));
  con.print(console::tab(boxLeft), border);
}

struct MenuEntry {
  std::string_view answer;
  std::string_view line;
  Next next;
};

// The order here is the order on the screen, while the choice is made by comparing the answer
// text, so a new entry needs its own answer and a change to the prompt.
constexpr std::array<MenuEntry, 8> menuEntries = {{
    {"1", "          1 - Design a Yagi Antenna for VHF/UHF & Microwave Frequencies ",
     Next::YagiDesign},
    {"2", "          2 - Design an Equal-Diameter Folded Dipole", Next::FoldedDipole},
    {"3", "          3 - Design Coaxial Cable Baluns", Next::CoaxBalun},
    {"4", "          4 - Design a T - Match", Next::TMatch},
    {"5", "          5 - Provide an Antenna check-out procedure", Next::CheckOut},
    {"6", "          6 - Provide Lambda for VHF/UHF/Microwave Frequencies", Next::Wavelengths},
    {"7", "          7 - Provide sources for materials", Next::Sources},
    {"8", "          8 - END THE PROGRAM", Next::Termination},
}};

Next MainMenu(PrintConsole& con) {
  con.cls();
  con.color(yellow, blue);
  // Closed at each showing of the menu, so that nothing a feature left open on this channel is
  // carried into the next one.
  con.channel1().close();
  con.print();
  con.print("                     ***** PROGRAM'S MAIN MENU *****");
  con.print();
  con.print();
  con.print("     This program can:");
  con.print();
  for (const MenuEntry& entry : menuEntries) {
    con.print(entry.line);
    con.print();
  }
  con.color(brightWhite, blue);
  con.print();
  std::string answer =
      con.askText("           Which one do you wish to try   <1,2,3,4,5,6,7 or 8>  ");
  for (const MenuEntry& entry : menuEntries)
    if (answer == entry.answer) return entry.next;
  // An empty answer or one such as "9" matches no entry and starts the Yagi design.
  return Next::YagiDesign;  // no answer is refused
}

// True when the user wants to go on with the program.
bool TerminationQuestion(PrintConsole& con) {
  con.cls();
  con.locate(12, 12);
  std::string answer = con.askText(" DO YOU REALLY WANT TO TERMINATE THE PROGRAM  <Y/N> ");
  // Whatever is not taken as N, an empty answer included, ends the program.
  return answered(answer, 'N');
}

}  // namespace

console::Ending runQuendral(PrintConsole& con) {
  RunValues run;
  con.color(yellow, blue);
  con.cls();
  TitleScreen(con);
  con.color(brightWhite, blue);
  con.locate(24, 22);
  std::string answer = con.askText("Do you wish to continue  (Y/Q)  ");
  // Q on the title screen still has to pass the termination question, and answering N there leads
  // to the main menu. Other answers go straight to the menu.
  Next next = answered(answer, 'Q') ? Next::Termination : Next::MainMenu;
  for (;;) {
    switch (next) {
      case Next::MainMenu:
        con.cls();
        // The one place where the values are emptied. A feature that returns another feature
        // directly, as the wavelength table can with the sources, passes them on unchanged.
        run = RunValues{};
        con.reset();
        next = MainMenu(con);
        break;
      case Next::Termination:
        if (!TerminationQuestion(con)) {
          con.reset();
          return console::Ending::HandOver;
        }
        next = Next::MainMenu;
        break;
      case Next::PlainEnd: con.reset(); return console::Ending::Normal;
      // Every feature by name: a Next added without its feature does not compile.
      case Next::YagiDesign: next = YagiAntennaDesign(con, run); break;
      case Next::FoldedDipole: next = FoldedDipoleCalculator(con, run); break;
      case Next::CoaxBalun: next = CoaxBalunCalculator(con, run); break;
      case Next::TMatch: next = TMatchCalculator(con, run); break;
      case Next::CheckOut: next = CheckOutProcedure(con, run); break;
      case Next::Wavelengths: next = WavelengthTable(con, run); break;
      case Next::Sources: next = SourcesOfMaterials(con, run); break;
    }
  }
}

}  // namespace quendral
