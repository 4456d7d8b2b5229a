// Main-menu item 6: the free-space wavelength of the seven band centres.
#include <array>
#include <string>

#include "console/format/format.hpp"
#include "quendral/calculators/calculators.hpp"
#include "quendral/calculators/page.hpp"

namespace quendral {

using console::masked;
using console::PrintConsole;

namespace {

// One fixed label a row of BandTable; the figures come from the band's centre frequency.
constexpr std::array<std::string_view, BandTable.size()> rowLabels = {
    "                  50 Mhz          ", "                 144 Mhz          ",
    "                 222 Mhz          ", "                 432 Mhz          ",
    "                 903 Mhz          ", "                1296 Mhz          ",
    "                2304 Mhz          ",
};

}  // namespace

void WavelengthTablePage(PrintConsole& con, const BandWavelengths& table) {
  for (int i = 0; i < 6; ++i) con.print();
  printProgramLine(con, "      Time:  ");
  con.print();
  con.print();
  con.print("                     ***** LAMBDA (Wavelength) *****");
  con.print();
  con.print("                   For VHF/UHF & Microwave Frequencies");
  con.print();
  con.print("                  Lambda (mm) = 299792.458# / Freq (Mhz)");
  con.print();
  con.print();
  con.print("                  FREQ                MM             INCHES");
  con.print("             ------------------------------------------------");
  con.print();
  // The bound is the table's size while the labels are sized by BandTable; the two must agree, or
  // rowLabels would be read past its end.
  for (size_t i = 0; i < table.size(); ++i)
    con.print(rowLabels[i], masked("#####.##", table[i].mm), "          ",
              masked("###.###", table[i].ins));
  con.print();
  con.print();
}

// The run's values are left unnamed because the table depends on the fixed bands and on nothing
// entered in a design.
Next WavelengthTable(PrintConsole& con, RunValues&) {
  con.cls();
  con.color(yellow, blue);
  WavelengthTablePage(con, bandWavelengths());
  con.color(brightWhite, blue);
  std::string answer = con.askText("                Do you wish to return to Main Menu <Y/Q>  ");
  // Next::Sources goes in as an argument and is compared with the result, so the extra blank line
  // appears just on that way out.
  Next next = mainMenuOrQuit(con, answer, Next::Sources);
  if (next == Next::Sources) con.print();  // a blank line before the sources
  return next;
}

}  // namespace quendral
