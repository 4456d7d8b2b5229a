#include "console/dialects/print_console.hpp"

#include <gtest/gtest.h>

#include "tests/support/decimal_comma.hpp"
#include "tests/support/session.hpp"

namespace console {
namespace {

TEST(NumberAnswer, ReadsOneNumberOrRefuses) {
  struct Case {
    const char* typed;
    NumberAnswer result;
    float value;
  };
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
  inBothLocales([&](const char* locale) {
    for (const Case& c : cases) {
      float value = -1;
      EXPECT_EQ(parseNumber(c.typed, value), c.result) << '"' << c.typed << "\" in " << locale;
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

TEST(PrintConsole, AQuestionEchoesItsAnswerAndMovesOn) {
  PrintSession s("432\n");
  s.con.locate(4, 1);
  EXPECT_EQ(s.con.askNumber("How many "), 432);
  EXPECT_EQ(s.row(0, 4), "How many ?");
  EXPECT_EQ(s.screen.rowText(4), "How many ? 432");
  EXPECT_EQ(s.screen.row(), 5);
  EXPECT_EQ(s.screen.column(), 1);
}

TEST(PrintConsole, RedoFromStartAndOverflowAskAgain) {
  PrintSession s("x\n1e99\n7.5\n");
  EXPECT_EQ(s.con.askNumber("F"), 7.5f);
  const std::string expected =
      "F? x\nRedo from start\nF? 1e99\nOverflow\nRedo from start\nF? 7.5\n\n";
  EXPECT_EQ(s.screen.text().substr(0, expected.size()), expected);
}

TEST(PrintConsole, AnUnquotedCommaIsAskedAgain) {
  PrintSession s("a,b\n  q \n");
  EXPECT_EQ(s.con.askText("Which"), "q");
  EXPECT_EQ(s.screen.rowText(2), "Redo from start");
}

TEST(PrintConsole, BackspaceEditsOnThePageAndEscIsNotAClear) {
  PrintSession s(
      "ab\x7f"
      "c\x1b"
      "d\n");
  EXPECT_EQ(s.con.askText("Q"), "acd");
  EXPECT_EQ(s.screen.rowText(1), "Q? acd");
}

TEST(PrintConsole, EchoOnTheBottomRowScrolls) {
  PrintSession s("y\n");
  s.con.print("top");
  s.con.locate(25, 6);
  s.con.askText("What is the velocity factor of the coax to be used ");
  EXPECT_EQ(s.screen.rowText(24), "     What is the velocity factor of the coax to be used ? y");
  EXPECT_EQ(s.screen.rowText(1), "");
}

TEST(PrintConsole, SingleKeyShowsNothing) {
  PrintSession s("x");
  EXPECT_EQ(s.con.waitKey(), Key::character('x'));
  EXPECT_EQ(s.screen.rowText(1), "");
  EXPECT_EQ(s.host.pages().size(), 1u);
}

TEST(PrintConsole, DateAndTime) {
  PrintSession s("");
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 0;
  t.tm_mday = 5;
  t.tm_hour = 7;
  t.tm_min = 3;
  t.tm_sec = 9;
  s.host.setClock(t);
  EXPECT_EQ(s.con.date(), "01-05-2026");
  EXPECT_EQ(s.con.time(), "07:03:09");
}

TEST(PrintConsole, EndOfInputEndsTheSessionAfterALastLineWithoutItsEnd) {
  PrintSession s("12");  // no Enter: still the answer
  EXPECT_EQ(s.con.askNumber("F"), 12.0f);
  EXPECT_EQ(s.screen.rowText(1), "F? 12");
  try {
    s.con.askNumber("G");
    FAIL() << "the question returned";
  } catch (const SessionEnd& end) {
    EXPECT_EQ(end.reason, SessionEnd::EndOfInput);
  }
}

TEST(PrintConsole, ChannelOnTheScreenPrintsAtTheCursor) {
  PrintSession s("");
  s.con.channel1().open("SCRN:");
  s.con.locate(3, 5);
  s.con.channel1().print("      BAND", tab(39), "  70 CM   Band");
  EXPECT_EQ(s.screen.rowText(3), "          BAND" + std::string(24, ' ') + "  70 CM   Band");
  s.con.reset();
  s.con.channel1().print("gone");
  EXPECT_EQ(s.screen.rowText(4), "");
}

}  // namespace
}  // namespace console
