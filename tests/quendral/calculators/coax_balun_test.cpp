/*
 * Drives the coax balun screen with typed answers and compares the pages it leaves with the
 * expected rows and colours. Each FeatureRun takes a list of answers, and most lists stop short on
 * purpose, so the run ends at the question under test with its page on the screen. The tests pick
 * a page with asking(), by the question shown on it; a second argument of 1 takes the next page
 * with the same question, which is how repeated questions are told apart. The question constants
 * serve both as that search text and as the expected rows, so a changed wording has to be changed
 * there.
 */
#include <gtest/gtest.h>

#include "quendral/calculators/calculators.hpp"
#include "tests/quendral/quendral_run.hpp"

namespace quendral {
namespace {

// The blanks in front are part of the expected text: rows are compared from column 1, so a
// question that moves sideways fails as well.
const std::string checkQuestion = at(15, "Do you wish to check and/or test a balun   <Y/N>  ?");
const std::string dimensionsQuestion =
    at(8, "Do you wish to calculate dimensions for a 4:1 coax balun <Y/N/Q>?");
const std::string frequencyQuestion = "              WHAT IS THE BALUN'S CENTER FREQUENCY in MHz ?";
// Kept without its column, unlike its neighbours, because the rows expected on the page add the
// typed cable to it before at(6, ...) places the whole.
const std::string coaxQuestion = "Which coax do you plan to use  ?";
const std::string velocityQuestion = at(6, "What is the velocity factor of the coax to be used ?");
const std::string checkingHeading = "                  ***** BALUN CHECKING PROCEDURE *****";
const std::string anotherQuestion =
    "                 Do you wish to try another type coax  <Y/N/Q> ?";

TEST(CoaxBalun, IntroductionThenDimensionsOffer) {
  FeatureRun r(CoaxBalunCalculator, {"n"});
  // One answer gives two pages: the first question and the offer, where the keys run out.
  ASSERT_EQ(r.run.pages().size(), 2u);
  const console::Screen& intro = r.asking(checkQuestion);
  EXPECT_EQ(intro.rowText(2), "                         ***** COAX CABLE BALUN *****");
  EXPECT_EQ(intro.rowText(17), "                      QST, June 1991,      Page 30");
  EXPECT_EQ(intro.rowText(19), "                      CQ,  January 1993,   Page 30");
  EXPECT_EQ(intro.rowText(23), "");
  EXPECT_EQ(intro.rowText(24), checkQuestion);
  // The offer is asked over the first question, on the same page.
  const console::Screen& offer = r.asking(dimensionsQuestion);
  EXPECT_EQ(offer.rowText(2), "                         ***** COAX CABLE BALUN *****");
  EXPECT_EQ(offer.rowText(24), dimensionsQuestion);
  // Column 8 is the first letter of the offer; colour 15 is bright white.
  EXPECT_EQ(offer.at(24, 8).fg, 15);
}

TEST(CoaxBalun, CableTableAndQuestions) {
  // The answers stop before the velocity factor, so the page still holds the table and all three
  // questions, the first two with their answers behind them.
  FeatureRun r(CoaxBalunCalculator, {"n", "y", "432", "RG-8/U"});
  EXPECT_EQ(r.asking(frequencyQuestion).rowText(3), frequencyQuestion);
  const console::Screen& page = r.asking(velocityQuestion);
  EXPECT_EQ(page.rowText(3), frequencyQuestion + " 432");
  EXPECT_EQ(page.rowText(5),
            "     THE VELOCITY FACTORS OF SOME OF THE POPULAR VHF/UHF COAX CABLES ARE:");
  EXPECT_EQ(page.rowText(7), "         CABLE             DIELECTRIC               VEL     OHMS");
  EXPECT_EQ(page.rowText(8), std::string(77, '*'));
  EXPECT_EQ(page.rowText(9), "     (You may wish to substitute your favorite cables here)");
  EXPECT_EQ(page.at(9, 6).fg, 15);
  // Each then() pads the row built so far up to its own column, so the nested calls read from the
  // inside out: cable at 11, dielectric at 30, velocity factor at 52, ohms at 61.
  EXPECT_EQ(page.rowText(10), then(then(then(at(11, "RG-8/U"), 30, "POLY"), 52, ".66"), 61, "52"));
  EXPECT_EQ(page.rowText(14),
            then(then(then(at(11, "RG-58/U"), 30, "POLY"), 52, ".66"), 61, "53.5"));
  EXPECT_EQ(page.rowText(18),
            then(then(then(at(11, "RG-62/U FOAM"), 30, "FOAM POLY"), 52, ".79"), 61, "95"));
  EXPECT_EQ(page.rowText(22),
            then(then(then(at(11, "RG-213/U"), 30, "POLY"), 52, ".66"), 61, "50"));
  // The table itself is yellow (14), where the note in row 9 above it is bright white (15).
  EXPECT_EQ(page.at(22, 11).fg, 14);
  EXPECT_EQ(page.rowText(23), at(6, coaxQuestion + " RG-8/U"));
  // This row has to stay blank until a velocity factor is refused, as the refusal is written here.
  EXPECT_EQ(page.rowText(24), "");
  EXPECT_EQ(page.rowText(25), velocityQuestion);
}

TEST(CoaxBalun, EchoesTheCableAndGivesWholeLengths) {
  struct Case {
    std::vector<Answer> answers;
    std::string frequency, cable, velocity, balun;
  };
  // Half a wavelength times the factor, cut to whole numbers: 144 Mhz gives 1040.95 mm, times .66
  // is 687.02 mm or 27.05 ins, shown as 687 and 27. The cable name is only echoed, so XYZ passes
  // through as typed, and a factor of 0 is accepted and gives lengths of 0.
  const Case cases[] = {
      {{"432", "RG-8/U", ".66"}, " 432  Mhz", "RG-8/U", " .66", " 229  mm  or   9  ins"},
      {{"144", "XYZ", ".66"}, " 144  Mhz", "XYZ", " .66", " 687  mm  or   27  ins"},
      {{"144", "RG-213/U", "0"}, " 144  Mhz", "RG-213/U", " 0", " 0  mm  or   0  ins"},
  };
  for (const Case& c : cases) {
    FeatureRun r(CoaxBalunCalculator, followedBy({"n", "y"}, c.answers));
    SCOPED_TRACE(typed(c.answers));
    // The whole page is compared, so blank rows count too. The breaks inside the raw strings are
    // rows of the screen, and the pieces between them are the values that differ from case to
    // case.
    EXPECT_EQ(r.asking(anotherQuestion).text(), suite_test::page(R"(

)" + programLine + R"(


                   ***** 4:1 COAXIAL CABLE BALUN *****


               The frequency selected is:               )" + c.frequency +
                                                                 R"(

               The coax you selected is:                 )" + c.cable +
                                                                 R"(

               The velocity factor of the coax selected is:)" + c.velocity +
                                                                 R"(

               The physical length of a half-wave coaxial (4:1)

                    Balun is:)" + c.balun + R"(


      NOTE: The physical length is the length of the shield (outer
      conductor).  Keep the center conductor leads as short as possible,
      with the insulation left long enough for high power.  At 432 Mhz,
      5 mm or .197 ins of insulation is suggested.

)" + anotherQuestion + "\n"));
    // The first letter of the question in row 25: bright white on blue.
    EXPECT_EQ(r.asking(anotherQuestion).at(25, 18), (console::Cell{U'D', 15, 1, false}));
  }
}

TEST(CoaxBalun, CheckingProcedureLeadsToTheOffer) {
  FeatureRun r(CoaxBalunCalculator, {"y"});
  // The checking procedure asks nothing itself, so it shares the second page with the offer that
  // follows it.
  ASSERT_EQ(r.run.pages().size(), 2u);
  const console::Screen& checking = r.asking(dimensionsQuestion);
  EXPECT_EQ(checking.rowText(2), checkingHeading);
  EXPECT_EQ(checking.rowText(13), "");
  EXPECT_EQ(checking.rowText(18), "");
  EXPECT_EQ(checking.rowText(20), "                KEEP THE LEADS SHORT AND USE MINIMUM COUPLING");
  EXPECT_EQ(checking.rowText(24), dimensionsQuestion);
}

// After another answer at the result, the checking procedure and the offer again.
TEST(CoaxBalun, AnotherAnswerAtTheResultShowsTheCheckingProcedure) {
  // The offer comes up twice here, first below the introduction and then below the checking
  // procedure, hence index 1 for the second.
  FeatureRun r(CoaxBalunCalculator, {"n", "y", "432", "RG-8/U", ".66", "x"});
  EXPECT_EQ(r.asking(dimensionsQuestion, 1).rowText(2), checkingHeading);
  EXPECT_EQ(r.run.last().rowText(24), dimensionsQuestion);
}

TEST(CoaxBalun, AnotherCoaxAsksTheFrequencyAgain) {
  // "y" at the result starts over at the frequency, not at the cable. The last answer, 144, takes
  // the run on to the second coax question.
  FeatureRun r(CoaxBalunCalculator, {"n", "y", "432", "A", ".66", "y", "144"});
  const console::Screen& again = r.asking(frequencyQuestion, 1);
  EXPECT_EQ(again.rowText(3), frequencyQuestion);
  // The earlier page must be gone below the question, or the old table would still show while the
  // new frequency is typed.
  EXPECT_EQ(again.rowText(4), "");
  // Cleared in yellow on blue after the bright white question.
  EXPECT_EQ(again.at(4, 1), (console::Cell{U' ', 14, 1, false}));
  // The new frequency stands alone in row 3, with nothing left of the 432 typed the first time
  // round.
  EXPECT_EQ(r.asking(coaxQuestion, 1).rowText(3), frequencyQuestion + " 144");
}

TEST(CoaxBalun, RefusesAFrequencyWithoutWavelength) {
  FeatureRun r(CoaxBalunCalculator, {"n", "y", "0", "432", "RG-8/U"});
  // The introduction, the offer, the frequency twice, the coax and the velocity factor: the
  // refusal adds exactly one page.
  ASSERT_EQ(r.run.pages().size(), 6u);
  const console::Screen& again = r.asking(frequencyQuestion, 1);
  EXPECT_EQ(again.rowText(2), "      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***");
  EXPECT_EQ(again.rowText(3), frequencyQuestion);
  // The table and both questions keep their rows.
  const console::Screen& velocity = r.asking(velocityQuestion);
  // The refusal is wiped once a frequency is accepted.
  EXPECT_EQ(velocity.rowText(2), "");
  EXPECT_EQ(velocity.rowText(3), frequencyQuestion + " 432");
  // substr counts from 0, so 10 is screen column 11, where the cable names start.
  EXPECT_EQ(velocity.rowText(10).substr(10, 6), "RG-8/U");
  EXPECT_EQ(velocity.rowText(22).substr(10, 8), "RG-213/U");
  EXPECT_EQ(velocity.rowText(23), at(6, coaxQuestion + " RG-8/U"));
  EXPECT_EQ(velocity.rowText(25), velocityQuestion);
}

// A velocity factor that leaves the balun without a length is refused on the blank row above
// its question, which is asked again in its place on the page as it was.
TEST(CoaxBalun, RefusesAVelocityFactorWithoutLength) {
  const std::string refusal = "     *** THE VELOCITY FACTOR IS OUT OF RANGE ***";
  // Half a wave at 432 Mhz is about 347 mm, and 347 times 1e38 is beyond the largest float (about
  // 3.4e38), on the negative side as well. The third answer is an ordinary one that lets the run
  // finish.
  FeatureRun r(CoaxBalunCalculator, {"n", "y", "432", "RG-8/U", "1e38", "-1e38", ".66"});
  // Index 0 is the first asking, before anything was refused; 1 and 2 follow the two refused
  // answers.
  for (size_t nth : {1u, 2u}) {
    const console::Screen& again = r.asking(velocityQuestion, nth);
    EXPECT_EQ(again.rowText(24), refusal) << nth;
    EXPECT_EQ(again.rowText(25), velocityQuestion) << nth;
    EXPECT_EQ(again.rowText(23), at(6, coaxQuestion + " RG-8/U")) << nth;
    EXPECT_EQ(again.rowText(3), frequencyQuestion + " 432") << nth;
  }
  // The result comes from .66 alone, so the refused factors leave no trace in it.
  EXPECT_EQ(r.asking(anotherQuestion).rowText(17),
            "                    Balun is: 229  mm  or   9  ins");
}

}  // namespace
}  // namespace quendral
