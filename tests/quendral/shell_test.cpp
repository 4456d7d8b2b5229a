#include "quendral/shell.hpp"

#include <gtest/gtest.h>

#include "tests/support/session.hpp"

namespace quendral {
namespace {

struct QuendralRun {
  explicit QuendralRun(std::string_view typed) : s(typed) {
    try {
      ending = runQuendral(s.con);
    } catch (const console::SessionEnd&) {
      inputEnded = true;
    }
  }
  const console::Screen& page(size_t i) const { return s.host.pages().at(i); }
  size_t pages() const { return s.host.pages().size(); }

  PrintSession s;
  console::Ending ending = console::Ending::Normal;
  bool inputEnded = false;
};

const char* const menuQuestion =
    "           Which one do you wish to try   <1,2,3,4,5,6,7 or 8>  ?";
const char* const terminationQuestion =
    "            DO YOU REALLY WANT TO TERMINATE THE PROGRAM  <Y/N> ?";
const char* const designHeading = "                       ***** ANTENNA DESIGN *****";

TEST(QuendralShell, TitleBoxAndQuestion) {
  QuendralRun r("");
  const console::Screen& title = r.page(0);
  EXPECT_EQ(title.rowText(1), "");
  EXPECT_EQ(title.rowText(2), "       " + std::string(65, '*'));
  EXPECT_EQ(title.rowText(4), "       *" + std::string(18, ' ') + "YAGI ANTENNA DESIGN PROGRAM" +
                                  std::string(18, ' ') + "*");
  EXPECT_EQ(title.rowText(5).substr(18, 44), "for 50, 144, 222, 432, 903, 1296, & 2304 Mhz");
  EXPECT_EQ(title.rowText(18).substr(15, 45), "Maximum number of elements (REF,DE,DIR) is 48");
  EXPECT_EQ(title.rowText(20).substr(9, 60),
            "Boom should be at least 2 wavelengths long for best results.");
  EXPECT_EQ(title.rowText(23), "       " + std::string(65, '*'));
  for (int row = 3; row <= 22; ++row) {
    std::string text = title.rowText(row);
    ASSERT_EQ(text.size(), 72u) << row;
    EXPECT_EQ(text[7], '*');
    EXPECT_EQ(text[71], '*');
  }
  EXPECT_EQ(title.rowText(24), std::string(21, ' ') + "Do you wish to continue  (Y/Q)  ?");
  EXPECT_EQ(title.at(3, 20), (console::Cell{U' ', 14, 1, false}));
  EXPECT_EQ(title.at(24, 22), (console::Cell{U'D', 15, 1, false}));
  EXPECT_TRUE(r.inputEnded);
}

TEST(QuendralShell, TitleAnswers) {
  for (const char* quit : {"q\n", "Q\n"}) {
    QuendralRun r(quit);
    ASSERT_EQ(r.pages(), 2u) << quit;
    EXPECT_EQ(r.page(1).rowText(12), terminationQuestion) << quit;
  }
  for (const char* go : {"y\n", "n\n", "\n", "x\n"}) {
    QuendralRun r(go);
    ASSERT_EQ(r.pages(), 2u) << go;
    EXPECT_EQ(r.page(1).rowText(24), menuQuestion) << go;
  }
}

TEST(QuendralShell, MainMenuRows) {
  QuendralRun r("y\n");
  const console::Screen& menu = r.page(1);
  const char* const rows[] = {
      "",
      "                     ***** PROGRAM'S MAIN MENU *****",
      "",
      "",
      "     This program can:",
      "",
      "          1 - Design a Yagi Antenna for VHF/UHF & Microwave Frequencies",
      "",
      "          2 - Design an Equal-Diameter Folded Dipole",
      "",
      "          3 - Design Coaxial Cable Baluns",
      "",
      "          4 - Design a T - Match",
      "",
      "          5 - Provide an Antenna check-out procedure",
      "",
      "          6 - Provide Lambda for VHF/UHF/Microwave Frequencies",
      "",
      "          7 - Provide sources for materials",
      "",
      "          8 - END THE PROGRAM",
      "",
      "",
      menuQuestion,
      "",
  };
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(menu.rowText(row), rows[row - 1]) << row;
  EXPECT_EQ(menu.at(7, 11).fg, 14);
  EXPECT_EQ(menu.at(24, 12).fg, 15);
  EXPECT_EQ(menu.at(24, 12).bg, 1);
}

TEST(QuendralShell, EveryOtherAnswerStartsTheYagiDesign) {
  for (const char* answer : {"1\n", "0\n", "9\n", "x\n", "\n", " 1 \n"}) {
    QuendralRun r(std::string("y\n") + answer);
    ASSERT_EQ(r.pages(), 3u) << answer;
    EXPECT_EQ(r.page(2).rowText(2), designHeading) << answer;
  }
}

TEST(QuendralShell, TerminationQuestion) {
  QuendralRun back("y\n8\nn\n");
  ASSERT_EQ(back.pages(), 4u);
  EXPECT_EQ(back.page(2).rowText(12), terminationQuestion);
  EXPECT_EQ(back.page(2).at(12, 13).fg, 15);  // the colours of the menu question
  EXPECT_EQ(back.page(3).rowText(24), menuQuestion);
  EXPECT_TRUE(back.inputEnded);

  for (const char* leave : {"Y\n", "y\n", "\n", "no\n", "N o\n"}) {
    QuendralRun r(std::string("y\n8\n") + leave);
    EXPECT_FALSE(r.inputEnded) << leave;
    EXPECT_EQ(r.ending, console::Ending::HandOver) << leave;
    EXPECT_EQ(r.s.host.keysLeft(), 0u);
  }
}

}  // namespace
}  // namespace quendral
