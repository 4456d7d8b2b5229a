// Main-menu item 5: how to check out an antenna built from this program's design.
#include <array>
#include <string>

#include "quendral/calculators/calculators.hpp"
#include "quendral/calculators/page.hpp"

namespace quendral {

using console::PrintConsole;

namespace {

// The line breaks are set by hand: the longest line has 79 characters, so it ends short of an
// 80-column row. The array's size is stated, so a line added or removed means changing the 17 as
// well.
constexpr std::array<std::string_view, 17> procedure = {
    "     The antennas designed by this program were proved with an equal-diameter",
    "folded dipole driven element and a half-wave 4:1 coaxial balun.  A T-match",
    "dipole with a 4:1 balun, or a balanced dipole with a 1:1 balun, may be used in",
    "its place and the results will be unaltered.  With parasitic antennas the",
    "match of the feed line to the radiator is critical.  No element or spacing",
    "other than the driven element may be changed: the lengths and spacings of the",
    "reflector and of every director are fixed by the design.",
    "     Put a 50 ohm pad temporarily in the feed line to the receiver and adjust",
    "the driven element for the strongest received signal; it is then resonant.",
    "The pad is mandatory.  A suitable T pad can be made of three 1% 27 ohm carbon",
    "resistors, R1, R2 and R3.",
    "     Check the match with the antenna pointed skyward by measuring the SWR.  If",
    "it is higher than expected while all the measurements are right, check the",
    "balun.  If the balun is right, adjust the position of the driven element on",
    "the boom for the lowest SWR.  Tweaking any other element will gain no more",
    "than a fraction of a dB over the QR5TK figures, and may well lose far more.",
    "Keep to the design.",
};

}  // namespace

// Draws one page and asks one question. Counting one row for the program line, the headings fill 6
// rows, the text 17 and the blank after it 1, which puts the question on row 25. Nothing positions
// the cursor, so a further line of text would push the question off that row.
Next CheckOutProcedure(PrintConsole& con, RunValues&) {
  con.color(yellow, blue);
  con.cls();
  con.print();
  con.print();
  printProgramLine(con);
  con.print();
  con.print("                         ***** CHECK OUT PROCEDURE *****");
  con.print();
  printLines(con, procedure);
  con.print();
  // Only the question is in bright white; the page above keeps its yellow.
  con.color(brightWhite, blue);
  std::string answer = con.askText("            Do you wish to return to the Main Menu   <Y/Q>  ");
  con.print();
  return mainMenuOrQuit(con, answer, Next::FoldedDipole);
}

}  // namespace quendral
