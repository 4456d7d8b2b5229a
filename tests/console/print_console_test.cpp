/*
 * Exercises how typed answers are read and what the PrintConsole puts on the page. The number and
 * text parsers are called directly with tables of input; the other tests hand a SessionRun a
 * lambda of console statements and the answers to type. The run is over once the SessionRun is
 * constructed, so results captured by reference and the final screen are read after it. Pages as
 * they stood at a question come from asking().
 */
#include "console/dialects/print_console.hpp"

#include <gtest/gtest.h>

#include "tests/support/decimal_comma.hpp"
#include "tests/support/script_host.hpp"
#include "tests/support/session_run.hpp"

namespace console {
namespace {

TEST(NumberAnswer, ReadsOneNumberOrRefuses) {
  struct Case {
    const char* typed;
    NumberAnswer result;
    float value;
  };
  // The limits are those of a float: 1e-60 is too small and becomes a valid 0, while 1e39 lies
  // above the largest float (about 3.4e38) and overflows. A D exponent counts like an E, so 1.5D2
  // is 150.
  const Case cases[] = {
      {"", NumberAnswer::Valid, 0},          {"   ", NumberAnswer::Valid, 0},
      {"432", NumberAnswer::Valid, 432},     {" 7.2 ", NumberAnswer::Valid, 7.2f},
      {"-3", NumberAnswer::Valid, -3},       {"+5", NumberAnswer::Valid, 5},
      {".66", NumberAnswer::Valid, 0.66f},   {"5.", NumberAnswer::Valid, 5},
      {"1e3", NumberAnswer::Valid, 1000},    {"1.5D2", NumberAnswer::Valid, 150},
      {"1e-60", NumberAnswer::Valid, 0},     {"7,2", NumberAnswer::NotANumber, 0},
      {"abc", NumberAnswer::NotANumber, 0},  {"12abc", NumberAnswer::NotANumber, 0},
      {"1 2", NumberAnswer::NotANumber, 0},  {".", NumberAnswer::NotANumber, 0},
      {"-", NumberAnswer::NotANumber, 0},    {"1e", NumberAnswer::NotANumber, 0},
      {"inf", NumberAnswer::NotANumber, 0},  {"nan", NumberAnswer::NotANumber, 0},
      {"0x10", NumberAnswer::NotANumber, 0}, {"1e39", NumberAnswer::Overflow, 0},
      {"1e400", NumberAnswer::Overflow, 0},
  };
  // The decimal point must not follow the locale: " 7.2 " reads as 7.2 and "7,2" is refused in
  // both.
  inBothLocales([&](const char* locale) {
    for (const Case& c : cases) {
      // No case expects -1, so a valid 0, as for an empty line, has to be written by parseNumber
      // and can't be a leftover.
      float value = -1;
      EXPECT_EQ(parseNumber(c.typed, value), c.result) << '"' << c.typed << "\" in " << locale;
      // What a refused or overflowing answer leaves in `value` is not checked, so callers can't
      // count on it.
      if (c.result == NumberAnswer::Valid) {
        EXPECT_EQ(value, c.value) << c.typed;
      }
    }
  });
}

TEST(TextAnswer, TrimmedQuotedOrRefused) {
  struct Case {
    const char* typed;
    bool accepted;
    const char* value;
  };
  // Blanks are cut outside quotes and kept inside them. A comma needs quotes, a missing closing
  // quote is accepted, and text after the closing quote refuses the answer.
  const Case cases[] = {
      {"  Y  ", true, "Y"},     {"", true, ""},           {"RG-8/U FOAM", true, "RG-8/U FOAM"},
      {"a,b", false, ""},       {"\"a,b\"", true, "a,b"}, {"  \" padded \"  ", true, " padded "},
      {"\"open", true, "open"}, {"\"a\"b", false, ""},
  };
  for (const Case& c : cases) {
    std::string value;
    EXPECT_EQ(parseText(c.typed, value), c.accepted) << c.typed;
    if (c.accepted) {
      EXPECT_EQ(value, c.value) << c.typed;
    }
  }
}

using suite_test::Answer;
using suite_test::key;
using suite_test::SessionRun;

TEST(PrintConsole, AQuestionEchoesItsAnswerAndMovesOn) {
  float answer = 0;
  SessionRun r(
      [&](PrintConsole& con) {
        con.locate(4, 1);
        answer = con.askNumber("How many ");
      },
      {"432"});
  EXPECT_EQ(answer, 432);
  // The page while the question waits: the "? " is already there, its last blank cut by rowText,
  // and the answer is not.
  EXPECT_EQ(r.asking("How many ?").rowText(4), "How many ?");
  EXPECT_EQ(r.screen.rowText(4), "How many ? 432");
  EXPECT_EQ(r.screen.row(), 5);
  EXPECT_EQ(r.screen.column(), 1);
}

TEST(PrintConsole, RedoFromStartAndOverflowAskAgain) {
  float answer = 0;
  SessionRun r([&](PrintConsole& con) { answer = con.askNumber("F"); }, {"x", "1e99", "7.5"});
  EXPECT_EQ(answer, 7.5f);
  // Overflow gets a line of its own before the usual "Redo from start". The last newline stands
  // for the empty row below the accepted answer.
  const std::string expected =
      "F? x\nRedo from start\nF? 1e99\nOverflow\nRedo from start\nF? 7.5\n\n";
  EXPECT_EQ(r.screen.text().substr(0, expected.size()), expected);
}

TEST(PrintConsole, AnUnquotedCommaIsAskedAgain) {
  std::string answer;
  SessionRun r([&](PrintConsole& con) { answer = con.askText("Which"); }, {"a,b", "  q "});
  EXPECT_EQ(answer, "q");
  EXPECT_EQ(r.screen.rowText(2), "Redo from start");
}

TEST(PrintConsole, BackspaceEditsOnThePageAndEscIsNotAClear) {
  std::string answer;
  // The literal is split because a hex escape takes in every hex digit after it: "\x7fc" would be
  // one escape. Delete removes the b, Esc leaves "ac" alone, and d makes "acd".
  SessionRun r([&](PrintConsole& con) { answer = con.askText("Q"); }, {"ab\x7f"
                                                                       "c\x1b"
                                                                       "d"});
  EXPECT_EQ(answer, "acd");
  EXPECT_EQ(r.screen.rowText(1), "Q? acd");
}

TEST(PrintConsole, EchoOnTheBottomRowScrolls) {
  SessionRun r(
      [](PrintConsole& con) {
        con.print("top");
        con.locate(25, 6);
        con.askText("What is the velocity factor of the coax to be used ");
      },
      {"y"});
  // Enter on row 25 moves the page up by one: the question ends on row 24 and "top" leaves the
  // page.
  EXPECT_EQ(r.screen.rowText(24), "     What is the velocity factor of the coax to be used ? y");
  EXPECT_EQ(r.screen.rowText(1), "");
}

TEST(PrintConsole, SingleKeyShowsNothing) {
  Key pressed;
  SessionRun r([&](PrintConsole& con) { pressed = con.waitKey(); }, {key("x")});
  EXPECT_EQ(pressed, Key::character('x'));
  EXPECT_EQ(r.screen.rowText(1), "");
  EXPECT_EQ(r.pages().size(), 1u);
}

TEST(PrintConsole, DateAndTime) {
  std::tm t{};
  // A tm counts years from 1900 and months from 0, so 126 and 0 give 2026 and 01.
  t.tm_year = 126;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 3;
  t.tm_sec = 9;
  std::string date, time;
  SessionRun r(
      [&](PrintConsole& con) {
        // The clock has to be set before date() and time() are asked for, inside the run, where
        // the host is at hand.
        static_cast<ScriptHost&>(con.host()).setClock(t);
        date = con.date();
        time = con.time();
      },
      {});
  EXPECT_EQ(date, "01-05-2026");
  EXPECT_EQ(time, "07:03:09");
}

TEST(PrintConsole, EndOfInputEndsTheSessionAfterALastLineWithoutItsEnd) {
  float first = 0;
  bool secondReturned = false;
  SessionRun r(
      [&](PrintConsole& con) {
        first = con.askNumber("F");
        // The answers run out here, so this call doesn't return and the flag below it stays false.
        con.askNumber("G");
        secondReturned = true;
      },
      {key("12")});  // no Enter: still the answer
  EXPECT_EQ(first, 12.0f);
  EXPECT_EQ(r.asking("G?").rowText(1), "F? 12");
  EXPECT_FALSE(secondReturned);
  EXPECT_FALSE(r.ended);  // by the end of input: any other end would have gone on through the run
}

TEST(PrintConsole, ChannelOnTheScreenPrintsAtTheCursor) {
  SessionRun r(
      [](PrintConsole& con) {
        con.channel1().open("SCRN:");
        con.locate(3, 5);
        // The text starts at column 5 and ends at column 14, so tab(39) leaves 24 blanks, columns
        // 15 to 38.
        con.channel1().print("      BAND", tab(39), "  70 CM   Band");
        // Checked within the run, before reset() can change the page.
        EXPECT_EQ(con.screen().rowText(3),
                  "          BAND" + std::string(24, ' ') + "  70 CM   Band");
        con.reset();
        con.channel1().print("gone");
      },
      {});
  EXPECT_EQ(r.screen.rowText(4), "");
}

}  // namespace
}  // namespace console
