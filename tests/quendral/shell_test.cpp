/*
 * Runs the whole program on typed answers and checks the screens from the title through the main
 * menu to the question about ending. Each question uses up one answer, and when the answers run
 * out the run stops there, with the unanswered question as its last page. Page counts therefore
 * show how far the answers led, and a page is found by its question, with an index for a repeated
 * one. The ending is set only when the program finishes by itself.
 */
#include "quendral/shell.hpp"

#include <gtest/gtest.h>

#include "tests/quendral/quendral_run.hpp"

namespace quendral {
namespace {

const char* const titleQuestion = "Do you wish to continue  (Y/Q)  ?";
const char* const designQuestion = "What is the CENTER FREQUENCY of the ANTENNA in MHz ?";
const char* const designHeading = "                       ***** ANTENNA DESIGN *****";

TEST(QuendralShell, TitleBoxAndQuestion) {
  QuendralRun r({});
  const console::Screen& title = r.asking(titleQuestion);
  EXPECT_EQ(title.rowText(1), "");
  EXPECT_EQ(title.rowText(2), "       " + std::string(65, '*'));
  // Two stars, twice 18 blanks and the 27 letters and blanks of the title make 65, the width of
  // the border.
  EXPECT_EQ(title.rowText(4), "       *" + std::string(18, ' ') + "YAGI ANTENNA DESIGN PROGRAM" +
                                  std::string(18, ' ') + "*");
  EXPECT_EQ(title.rowText(5).substr(18, 44), "for 50, 144, 222, 432, 903, 1296, & 2304 Mhz");
  EXPECT_EQ(title.rowText(18).substr(15, 45), "Maximum number of elements (REF,DE,DIR) is 48");
  EXPECT_EQ(title.rowText(20).substr(9, 60),
            "Boom should be at least 2 wavelengths long for best results.");
  EXPECT_EQ(title.rowText(23), "       " + std::string(65, '*'));
  for (int row = 3; row <= 22; ++row) {
    std::string text = title.rowText(row);
    // The box spans columns 8 to 72; the length must be right before index 71 is read.
    ASSERT_EQ(text.size(), 72u) << row;
    EXPECT_EQ(text[7], '*');
    EXPECT_EQ(text[71], '*');
  }
  EXPECT_EQ(title.rowText(24), std::string(21, ' ') + titleQuestion);
  // A blank inside the box has the text's colours too, so the cell is compared whole.
  EXPECT_EQ(title.at(3, 20), (console::Cell{U' ', 14, 1, false}));
  EXPECT_EQ(title.at(24, 22), (console::Cell{U'D', 15, 1, false}));
  EXPECT_FALSE(r.run.ended);
}

// "Q" asks whether to end; every other answer goes on to the menu.
TEST(QuendralShell, TitleAnswers) {
  for (const char* quit : {"q", "Q"}) {
    QuendralRun r({quit});
    ASSERT_EQ(r.run.pages().size(), 2u) << quit;
    EXPECT_EQ(r.asking(terminationQuestion).rowText(12), terminationQuestion) << quit;
  }
  for (const char* go : {"y", "n", "", "x"}) {
    QuendralRun r({go});
    ASSERT_EQ(r.run.pages().size(), 2u) << go;
    EXPECT_EQ(r.asking(menuQuestion).rowText(24), menuQuestion) << go;
  }
}

TEST(QuendralShell, MainMenuRows) {
  QuendralRun r({"y"});
  const console::Screen& menu = r.asking(menuQuestion);
  EXPECT_EQ(menu.text(), suite_test::page(R"(
                     ***** PROGRAM'S MAIN MENU *****


     This program can:

          1 - Design a Yagi Antenna for VHF/UHF & Microwave Frequencies

          2 - Design an Equal-Diameter Folded Dipole

          3 - Design Coaxial Cable Baluns

          4 - Design a T - Match

          5 - Provide an Antenna check-out procedure

          6 - Provide Lambda for VHF/UHF/Microwave Frequencies

          7 - Provide sources for materials

          8 - END THE PROGRAM


           Which one do you wish to try   <1,2,3,4,5,6,7 or 8>  ?
)"));
  // Row 7, column 11 is the digit of the first choice; row 24, column 12 is the first letter of
  // the question.
  EXPECT_EQ(menu.at(7, 11).fg, 14);
  EXPECT_EQ(menu.at(24, 12).fg, 15);
  EXPECT_EQ(menu.at(24, 12).bg, 1);
}

TEST(QuendralShell, EveryOtherAnswerStartsTheYagiDesign) {
  // Nothing is refused or asked again here: an empty answer, a number off the menu and a 1 between
  // blanks all lead to the design page.
  for (const char* answer : {"1", "0", "9", "x", "", " 1 "}) {
    QuendralRun r({"y", answer});
    ASSERT_EQ(r.run.pages().size(), 3u) << answer;
    EXPECT_EQ(r.asking(designQuestion).rowText(2), designHeading) << answer;
  }
}

TEST(QuendralShell, TerminationQuestion) {
  QuendralRun back({"y", "8", "n"});
  // Title, menu, termination question, and the menu once more after "n".
  ASSERT_EQ(back.run.pages().size(), 4u);
  const console::Screen& termination = back.asking(terminationQuestion);
  EXPECT_EQ(termination.rowText(12), terminationQuestion);
  EXPECT_EQ(termination.at(12, 13).fg, 15);  // the colours of the menu question
  EXPECT_EQ(back.asking(menuQuestion, 1).rowText(24), menuQuestion);
  EXPECT_FALSE(back.run.ended);

  // "no" and "N o" end the program although they begin like a refusal, so the answer counts as a
  // whole and not by its first letter. An empty answer ends it too.
  for (const char* leave : {"Y", "y", "", "no", "N o"}) {
    QuendralRun r({"y", "8", leave});
    EXPECT_TRUE(r.run.ended) << leave;
    // An ending that was never set compares unequal, so this also fails if the program was still
    // waiting for an answer.
    EXPECT_EQ(r.ending, console::Ending::HandOver) << leave;
    EXPECT_EQ(r.run.keysLeft(), 0u);
  }
}

}  // namespace
}  // namespace quendral
