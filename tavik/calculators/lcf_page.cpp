/*
 * Prints a finished calculation from tables: the quantity sought picks a row of line descriptions,
 * and each description's member pointer picks the figure to write.
 */
#include "tavik/calculators/lcf_page.hpp"

#include <string_view>

namespace tavik {

namespace {

// A result line: its label, the figure with its decimals, its unit.
struct FigureLine {
  std::string_view label;
  double LcfFigures::*figure;
  int decimals;
  std::string_view unit;
};
constexpr FigureLine inductanceLine{" Inductance  <L> = ", &LcfFigures::inductance, 6, " µH"};
constexpr FigureLine capacitanceLine{" Capacitance <C> = ", &LcfFigures::capacitance, 6, " pF"};
constexpr FigureLine frequencyLine{" Frequency   <F> = ", &LcfFigures::frequency, 3, " kHz"};

// In the order of LcfSought.
constexpr const FigureLine* lines[][3] = {
    {&frequencyLine, &capacitanceLine, &inductanceLine},
    {&inductanceLine, &frequencyLine, &capacitanceLine},
    {&inductanceLine, &capacitanceLine, &frequencyLine},
};

}  // namespace

void LcfLines(console::WriteConsole& con, const LcfDesign& design) {
  con.writeLine();
  // The enum value is the row index, so a new LcfSought value needs a row of its own: Capacitance
  // is row 1, which prints L, F and then C.
  for (const FigureLine* line : lines[static_cast<int>(design.sought)]) {
    con.write(line->label);
    con.writeReal(design.figures.*line->figure, 6, line->decimals);
    con.writeLine(line->unit);
  }
}

}  // namespace tavik
