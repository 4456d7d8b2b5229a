#include "nurik/nurik.hpp"

#include <string>
#include <variant>

#include "console/screen/colours.hpp"
#include "nurik/j_pole.hpp"
#include "nurik/j_pole_table.hpp"

namespace nurik {

using console::PrintConsole;

namespace {

using console::colour::blue, console::colour::lightCyan;

constexpr int restartRow = 23;

// Blanks from `row` to the foot of the text area, so that an earlier answer (and any
// "Redo from start" under it) is gone before the question is asked there again.
void clearFrom(PrintConsole& con, int row) {
  con.screen().clearRows(row, con.screen().textRows());
}

// The design for the frequency answered; a frequency without one beeps and is asked again
// at the same place.
JPoleDesign AskFrequency(PrintConsole& con) {
  int row = con.screen().row(), column = con.screen().column();
  for (;;) {
    float frequency = con.askNumber("Please enter the design frequency in mHz");
    std::variant<JPoleDesign, JPoleRefusal> outcome = designJPole({frequency});
    if (const JPoleDesign* design = std::get_if<JPoleDesign>(&outcome)) return *design;
    con.beep();
    clearFrom(con, row);
    con.locate(row, column);
  }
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
    JPoleDesign design = AskFrequency(con);
    con.print(" ");
    JPoleTable(con, design);
  } while (AskRestart(con));
  return console::Ending::HandOver;
}

}  // namespace nurik
