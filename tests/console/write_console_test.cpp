/*
 * Checks what WriteConsole writes and how it reads numbers, selections and lines. onWriteConsole
 * builds the console inside a SessionRun, runs the test's statements on it and types the given
 * answers in order. Values read come back through captured variables, while the page and the tones
 * are taken from the returned run.
 */
#include "console/dialects/write_console.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/decimal_comma.hpp"
#include "tests/support/session_run.hpp"

namespace console {
namespace {

using suite_test::Answer;
using suite_test::key;
using suite_test::SessionRun;

// Tavik's console on the answers, for the statements of `body`.
SessionRun onWriteConsole(const std::function<void(WriteConsole&)>& body,
                          const std::vector<Answer>& answers = {}) {
  // The console lives only as long as `body`; what a test looks at afterwards belongs to the run.
  return SessionRun(
      [&](Screen& screen, Host& host) {
        WriteConsole con(screen, host);
        body(con);
      },
      answers);
}

TEST(WriteConsole, LinesOneBelowTheOtherAndWrapAt80) {
  SessionRun r = onWriteConsole([](WriteConsole& con) {
    con.writeLine(" Tavik v1.7");
    con.write(" freq  : ");
    // The result is 14.200: three decimals, with no digit of the whole part lost.
    con.writeReal(14.2, 3, 3);
    con.writeLine(" mhz");
    con.writeWhole(-7);
    con.writeLine();
    // The 80 signs fill row 4 and move the cursor to row 5; ending the line there leaves row 5
    // empty, so the x comes out on row 6.
    con.writeLine(std::string(80, '='));
    con.writeLine("x");
  });
  const std::string top = " Tavik v1.7\n freq  : 14.200 mhz\n-7\n";
  EXPECT_EQ(r.screen.text().substr(0, top.size()), top);
  EXPECT_EQ(r.screen.rowText(5), "");  // the 80th column already ended the row
  EXPECT_EQ(r.screen.rowText(6), "x");
}

TEST(WriteConsole, BackgroundOnlyAndClearInIt) {
  SessionRun r = onWriteConsole([](WriteConsole& con) {
    // The background has to be set before clear(), which fills the page with it.
    con.setBackground(4);
    con.clear();
  });
  EXPECT_EQ(r.screen.at(25, 80).bg, 4);
  EXPECT_EQ(r.screen.at(25, 80).fg, Cell::terminalForeground);  // never set: the terminal's
}

TEST(WriteConsole, ReadsTheFirstNumberAndDropsTheRest) {
  struct Case {
    std::vector<Answer> answers;
    double value;
  };
  // Leading blanks and empty lines are skipped, and a blank ends the number. A comma right after
  // the digits doesn't: "7,2" is refused whole, not read as 7.
  const Case cases[] = {
      {{"14.2"}, 14.2},
      {{"  7 metres and more"}, 7},
      {{"+3"}, 3},
      {{"-0.5e1"}, -5},
      {{"", "", "  29.999"}, 29.999},
      {{"7,2", "3"}, 3},  // not a number: the tone, and the next line is read
  };
  inBothLocales([&](const char* locale) {
    for (const Case& c : cases) {
      double value = 0;
      onWriteConsole([&](WriteConsole& con) { value = con.readReal(); }, c.answers);
      EXPECT_EQ(value, c.value) << c.answers.back().typed << " in " << locale;
    }
  });
}

TEST(WriteConsole, EnterAloneWaitsOnTheNextRow) {
  double value = 0;
  SessionRun r = onWriteConsole(
      [&](WriteConsole& con) {
        con.write(" Enter design frequency <mhz>: ");
        value = con.readReal();
      },
      {"", "5"});
  EXPECT_EQ(value, 5);
  EXPECT_EQ(r.screen.rowText(1), " Enter design frequency <mhz>:");
  // Enter alone moves down a row without asking again or sounding a tone, so the 5 is echoed at
  // the start of row 2.
  EXPECT_EQ(r.screen.rowText(2), "5");
  EXPECT_EQ(r.screen.row(), 3);
  EXPECT_EQ(r.tones(), 0);
}

TEST(WriteConsole, SelectionsWithSignOrLeadingZero) {
  struct Case {
    std::vector<Answer> answers;
    long long value;
  };
  // A fraction is refused, not cut: "1.5" is passed over and 20 is read.
  const Case cases[] = {{{"+15"}, 15},       {{"007"}, 7},        {{"-1"}, -1},
                        {{"99 please"}, 99}, {{"1.5", "20"}, 20}, {{"x", "666"}, 666}};
  for (const Case& c : cases) {
    long long value = 0;
    onWriteConsole([&](WriteConsole& con) { value = con.readWhole(); }, c.answers);
    EXPECT_EQ(value, c.value) << c.answers.back().typed;
  }
  SessionRun refused = onWriteConsole([](WriteConsole& con) { con.readWhole(); }, {"abc", "4"});
  // The one refused line sounds one tone, and the valid 4 after it adds none.
  EXPECT_EQ(refused.host.tones(), (std::vector<std::pair<int, int>>{{800, 50}}));
}

TEST(WriteConsole, LineEditingWithEscAndTheLimit) {
  std::string first, second;
  SessionRun r = onWriteConsole(
      [&](WriteConsole& con) {
        // Esc drops the "abc" typed so far, and delete then takes the e off "de". PrintConsole, in
        // contrast, keeps its line on Esc.
        first = con.readLine();
        // Looked at before the second line is read, while only the first is on the page.
        EXPECT_EQ(con.screen().rowText(1), "d");
        second = con.readLine();
      },
      {"abc\x1b"
       "de\x7f",
       std::string(130, 'z')});
  EXPECT_EQ(first, "d");
  // Of 130 characters typed the first 126 are kept; the excess is dropped and the line still ends
  // normally.
  EXPECT_EQ(second, std::string(126, 'z'));
}

}  // namespace
}  // namespace console
