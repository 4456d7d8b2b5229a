#include "console/dialects/write_console.hpp"

#include <gtest/gtest.h>

#include "tests/support/decimal_comma.hpp"
#include "tests/support/session.hpp"

namespace console {
namespace {

TEST(WriteConsole, LinesOneBelowTheOtherAndWrapAt80) {
  WriteSession s("");
  s.con.writeLine(" Tavik v1.7");
  s.con.write(" freq  : ");
  s.con.writeReal(14.2, 3, 3);
  s.con.writeLine(" mhz");
  s.con.writeWhole(-7);
  s.con.writeLine();
  s.con.writeLine(std::string(80, '='));
  s.con.writeLine("x");
  const std::string top = " Tavik v1.7\n freq  : 14.200 mhz\n-7\n";
  EXPECT_EQ(s.screen.text().substr(0, top.size()), top);
  EXPECT_EQ(s.screen.rowText(5), "");  // the 80th column already ended the row
  EXPECT_EQ(s.screen.rowText(6), "x");
}

TEST(WriteConsole, BackgroundOnlyAndClearInIt) {
  WriteSession s("");
  s.con.setBackground(4);
  s.con.clear();
  EXPECT_EQ(s.screen.at(25, 80).bg, 4);
  EXPECT_EQ(s.screen.at(25, 80).fg, Cell::terminalForeground);  // never set: the terminal's
}

TEST(WriteConsole, ReadsTheFirstNumberAndDropsTheRest) {
  struct Case {
    const char* typed;
    double value;
  };
  const Case cases[] = {
      {"14.2\n", 14.2},
      {"  7 metres and more\n", 7},
      {"+3\n", 3},
      {"-0.5e1\n", -5},
      {"\n\n  29.999\n", 29.999},
      {"7,2\n3\n", 3},  // not a number: the tone, and the next line is read
  };
  inBothLocales([&](const char* locale) {
    for (const Case& c : cases) {
      WriteSession s(c.typed);
      EXPECT_EQ(s.con.readReal(), c.value) << c.typed << " in " << locale;
    }
  });
}

TEST(WriteConsole, EnterAloneWaitsOnTheNextRow) {
  WriteSession s("\n5\n");
  s.con.write(" Enter design frequency <mhz>: ");
  EXPECT_EQ(s.con.readReal(), 5);
  EXPECT_EQ(s.screen.rowText(1), " Enter design frequency <mhz>:");
  EXPECT_EQ(s.screen.rowText(2), "5");
  EXPECT_EQ(s.screen.row(), 3);
  EXPECT_EQ(s.host.tones().size(), 0u);
}

TEST(WriteConsole, SelectionsWithSignOrLeadingZero) {
  struct Case {
    const char* typed;
    long long value;
  };
  const Case cases[] = {{"+15\n", 15},       {"007\n", 7},      {"-1\n", -1},
                        {"99 please\n", 99}, {"1.5\n20\n", 20}, {"x\n666\n", 666}};
  for (const Case& c : cases) {
    WriteSession s(c.typed);
    EXPECT_EQ(s.con.readWhole(), c.value) << c.typed;
  }
  WriteSession refused("abc\n4\n");
  refused.con.readWhole();
  EXPECT_EQ(refused.host.tones(), (std::vector<std::pair<int, int>>{{800, 50}}));
}

TEST(WriteConsole, LineEditingWithEscAndTheLimit) {
  WriteSession s(
      "abc\x1b"
      "de\x7f\n" +
      std::string(130, 'z') + "\n");
  EXPECT_EQ(s.con.readLine(), "d");
  EXPECT_EQ(s.screen.rowText(1), "d");
  EXPECT_EQ(s.con.readLine(), std::string(126, 'z'));
}

}  // namespace
}  // namespace console
