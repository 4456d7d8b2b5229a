// The text of a page or a printout for standard output is what the screen's rows show or
// what the printer gets, for the same print statements.
#include "console/screen/text_target.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/session_run.hpp"

namespace console {
namespace {

// Lines that try the rules: a line past column 80, an item that does not fit the rest of its
// line, zones up to the last, a tab behind the column, blanks at the end of a line.
void Statements(PrintTarget& out) {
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

TEST(TextTarget, TrimmedAsThePageRowsShowThem) {
  suite_test::SessionRun page([](PrintConsole& con) { Statements(con); }, {});
  std::string rows;
  for (int row = 1; row < page.screen.row(); ++row) rows += page.screen.rowText(row) + "\n";

  TextTarget text(TextTarget::Ends::Trimmed);
  Statements(text);
  EXPECT_EQ(text.text(), rows);
  EXPECT_NE(rows.find("\nlast\n"), std::string::npos) << rows;
}

TEST(TextTarget, AsPrintedTheLinesThePrinterGets) {
  suite_test::SessionRun session(
      [](PrintConsole& con) {
        Channel& printer = con.channel1();
        printer.open("LPT1:");
        Statements(printer);
        printer.endPrintout();
      },
      {});
  std::string paper = session.printer.paper;
  std::erase(paper, '\r');

  TextTarget text(TextTarget::Ends::AsPrinted);
  Statements(text);
  EXPECT_EQ(text.text(), paper);
  EXPECT_NE(paper.find("blanks   \nlast\n"), std::string::npos) << paper;
}

}  // namespace
}  // namespace console
