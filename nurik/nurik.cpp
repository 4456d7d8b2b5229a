#include "nurik/nurik.hpp"

#include <string>

#include "console/colours.hpp"
#include "console/format.hpp"
#include "console/script_host.hpp"
#include "nurik/j_pole.hpp"

namespace nurik {

using console::PrintConsole;
using console::zone;

namespace {

using console::colour::blue, console::colour::lightCyan;

constexpr int restartRow = 23;

// Blanks from `row` to the foot of the text area, so that an earlier answer (and any
// "Redo from start" under it) is gone before the question is asked there again.
void clearFrom(PrintConsole& con, int row) {
  con.screen().clearRows(row, con.screen().textRows());
}

// A frequency without dimensions: beep and ask again at the same place.
float AskFrequency(PrintConsole& con) {
  int row = con.screen().row(), column = con.screen().column();
  for (;;) {
    float frequency = con.askNumber("Please enter the design frequency in mHz");
    if (hasDimensions(frequency)) return frequency;
    con.beep();
    clearFrom(con, row);
    con.locate(row, column);
  }
}

void DimensionRow(PrintConsole& con, float frequency, const JPoleDesign& j) {
  con.print(frequency, zone, j.quarterWave, zone, j.radiator, zone, j.tapDistance, zone, j.gap);
}

// True for a restart, false for the main menu.
bool AskRestart(PrintConsole& con) {
  for (;;) {
    clearFrom(con, restartRow);
    con.locate(restartRow, 7);
    std::string answer = con.askText("   PLEASE PRESS 'R' TO RESTART PROGRAM OR 'M' FOR MAIN MENU");
    if (answer == "R" || answer == "r") return true;
    if (answer == "M" || answer == "m") return false;
    con.beep();
  }
}

}  // namespace

console::Ending runNurik(PrintConsole& con) {
  do {
    con.color(lightCyan, blue);
    con.cls();
    con.locate(5, 1);
    con.print("These calculations are for a 'J' antenna made from 300 ohm");
    con.print("twin-lead such as Belden 8230 with a velocity factor of .8");
    con.print();
    float frequency = AskFrequency(con);
    con.print(" ");
    JPoleDesign j = jPoleFor(frequency);
    con.print("DESIGN         LENGTH OF    LENGTH OF        TAP          GAP");
    con.print(" FREQ          1/4 WAVE     RADIATOR       DISTANCE     DISTANCE");
    con.print("(mHz)          (inches)     (inches)       (inches)     (inches)");
    con.print(" ");
    DimensionRow(con, frequency, j);
    con.print(" ");
    con.print("If this antenna will be inclosed inside a PVC plastic tube,");
    con.print("the dimensions should be reduced (multiply by 0.95).");
    con.print(" ");
    DimensionRow(con, frequency, inPvcTube(j));
  } while (AskRestart(con));
  return console::Ending::HandOver;
}

std::string pageTable(std::string_view frequency) {
  console::Screen screen(24);
  console::ScriptHost host(screen, std::string(frequency) + "\nM\n");
  PrintConsole con(screen, host);
  try {
    runNurik(con);
  } catch (const console::SessionEnd&) {
    return {};  // the frequency was asked again
  }
  // The page as it waits for the restart answer, from the headings to the PVC row.
  const console::Screen& page = host.pages().back();
  int first = 1, last = restartRow - 1;
  while (first < last && !page.rowText(first).starts_with("DESIGN")) ++first;
  while (last > first && page.rowText(last).empty()) --last;
  std::string lines;
  for (int row = first; row <= last; ++row) lines += page.rowText(row) + "\n";
  return lines;
}

}  // namespace nurik
