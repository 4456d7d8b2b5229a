#include "orva/paper_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/session.hpp"

namespace orva {
namespace {

using console::keepLine;
using console::tab;
using console::zone;

// Lines that try the printer's rules: a line past column 80, an item that does not fit the
// rest of its line, zones up to the last, a tab behind the column, blanks at the end of a line.
void Statements(console::PrintTarget& out) {
  out.print(std::string(85, 'x'));
  out.print(tab(70), "fifteen letters");
  out.print("a", zone, "b", zone, "c", zone, "d", zone, "e", zone, "f");
  out.print(tab(40), "forty", tab(10), "ten");
  out.print(" ");
  out.print(1.5f, zone, -2.25f, zone, keepLine);
  out.print(std::string(80, 'y'));
  out.print("ends in blanks   ");
  out.print("last");
}

TEST(PaperText, TheLinesThePrinterGets) {
  PrintSession session("");
  console::Channel& printer = session.con.channel1();
  printer.open("LPT1:");
  Statements(printer);
  printer.endPrintout();
  std::string paper = session.printer.paper;
  std::erase(paper, '\r');

  PaperText text;
  Statements(text);
  EXPECT_EQ(text.text(), paper);
  EXPECT_NE(paper.find("blanks   \nlast\n"), std::string::npos) << paper;
}

}  // namespace
}  // namespace orva
