// The text of a page or a printout for standard output is what the screen's rows show or
// what the printer gets, for the same print statements.
#include "console/screen/text_target.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/session_run.hpp"

namespace console {
namespace {

// Lines that try the rules: a line past column 80, an item that does not fit the rest of its
// line, zones up to the last, a tab behind the column, blanks at the end of a line, text
// other than ASCII. Written to a TextTarget as such they take its own print(); through a
// PrintTarget& the general one.
template <class Out>
void Statements(Out& out) {
  out.print(std::string(85, 'x'));
  out.print(tab(70), "fifteen letters");
  out.print("a", zone, "b", zone, "c", zone, "d", zone, "e", zone, "f");
  out.print(tab(40), "forty", tab(10), "ten");
  out.print(" ");
  out.print(1.5f, zone, -2.25f, zone, keepLine);
  out.print(std::string(80, 'y'));
  out.print(std::string(75, ' '), "\u00e9t\u00e9 \u2500\u2500", 12, 0.5);
  out.print("ends in blanks   ");
  out.print("last");
}

// The text of the statements both ways, and the same with a line left open, which is not
// in it yet.
std::string bothWays(TextTarget::Ends ends) {
  TextTarget own(ends), general(ends);
  Statements(own);
  Statements(static_cast<PrintTarget&>(general));
  EXPECT_EQ(own.text(), general.text());
  std::string text = own.text();
  own.print("open", keepLine);
  EXPECT_EQ(own.text(), text);
  return text;
}

TEST(TextTarget, TrimmedAsThePageRowsShowThem) {
  suite_test::SessionRun page([](PrintConsole& con) { Statements<PrintTarget>(con); }, {});
  std::string rows;
  for (int row = 1; row < page.screen.row(); ++row) rows += page.screen.rowText(row) + "\n";

  EXPECT_EQ(bothWays(TextTarget::Ends::Trimmed), rows);
  EXPECT_NE(rows.find("\nlast\n"), std::string::npos) << rows;
}

TEST(TextTarget, AsPrintedTheLinesThePrinterGets) {
  suite_test::SessionRun session(
      [](PrintConsole& con) {
        Channel& printer = con.channel1();
        printer.open("LPT1:");
        Statements<PrintTarget>(printer);
        printer.endPrintout();
      },
      {});
  std::string paper = session.printer.paper;
  std::erase(paper, '\r');

  EXPECT_EQ(bothWays(TextTarget::Ends::AsPrinted), paper);
  EXPECT_NE(paper.find("blanks   \nlast\n"), std::string::npos) << paper;
}

}  // namespace
}  // namespace console
