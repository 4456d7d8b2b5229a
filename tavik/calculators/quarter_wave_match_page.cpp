/*
 * Prints the source, load and transformer impedances, one to a line, below a blank line.
 */
#include "tavik/calculators/quarter_wave_match_page.hpp"

#include <string_view>

namespace tavik {

using console::WriteConsole;

namespace {

void ShowImpedance(WriteConsole& con, std::string_view label, double ohms) {
  con.write(label);
  con.writeReal(ohms, 4, 2);
  con.writeLine(" Ω");
}

}  // namespace

void MatchingLines(WriteConsole& con, const MatchingDesign& design) {
  con.writeLine();
  // The labels are padded to one width so that the figures start in the same column.
  ShowImpedance(con, " Source <Zo> = ", design.source);
  ShowImpedance(con, " Load   <Zl> = ", design.load);
  ShowImpedance(con, " Xfmr   <Zt> = ", design.transformer);
}

}  // namespace tavik
