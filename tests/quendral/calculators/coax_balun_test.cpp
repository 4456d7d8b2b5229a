#include <gtest/gtest.h>

#include "tests/quendral/calculators/calculator_session.hpp"

namespace quendral {
namespace {

const std::string checkQuestion = at(15, "Do you wish to check and/or test a balun   <Y/N>  ?");
const std::string dimensionsQuestion =
    at(8, "Do you wish to calculate dimensions for a 4:1 coax balun <Y/N/Q>?");
const std::string frequencyQuestion = "              WHAT IS THE BALUN'S CENTER FREQUENCY in MHz ?";
const std::string checkingHeading = "                  ***** BALUN CHECKING PROCEDURE *****";
const std::string anotherQuestion =
    "                 Do you wish to try another type coax  <Y/N/Q> ?";

TEST(CoaxBalun, IntroductionThenDimensionsOffer) {
  FeatureRun r(CoaxBalunCalculator, "n\n");
  ASSERT_EQ(r.pages(), 2u);
  EXPECT_EQ(r.row(0, 2), "                         ***** COAX CABLE BALUN *****");
  EXPECT_EQ(r.row(0, 17), "                      QST, June 1991,      Page 30");
  EXPECT_EQ(r.row(0, 19), "                      CQ,  January 1993,   Page 30");
  EXPECT_EQ(r.row(0, 23), "");
  EXPECT_EQ(r.row(0, 24), checkQuestion);
  // The offer is asked over the first question, on the same page.
  EXPECT_EQ(r.row(1, 2), "                         ***** COAX CABLE BALUN *****");
  EXPECT_EQ(r.row(1, 24), dimensionsQuestion);
  EXPECT_EQ(r.page(1).at(24, 8).fg, 15);
}

TEST(CoaxBalun, CableTableAndQuestions) {
  FeatureRun r(CoaxBalunCalculator, "n\ny\n432\nRG-8/U\n");
  ASSERT_EQ(r.pages(), 5u);
  EXPECT_EQ(r.row(2, 3), frequencyQuestion);
  const console::Screen& page = r.last();
  EXPECT_EQ(page.rowText(3), frequencyQuestion + " 432");
  EXPECT_EQ(page.rowText(5),
            "     THE VELOCITY FACTORS OF SOME OF THE POPULAR VHF/UHF COAX CABLES ARE:");
  EXPECT_EQ(page.rowText(7), "         CABLE             DIELECTRIC               VEL     OHMS");
  EXPECT_EQ(page.rowText(8), std::string(77, '*'));
  EXPECT_EQ(page.rowText(9), "     (You may wish to substitute your favorite cables here)");
  EXPECT_EQ(page.at(9, 6).fg, 15);
  EXPECT_EQ(page.rowText(10), then(then(then(at(11, "RG-8/U"), 30, "POLY"), 52, ".66"), 61, "52"));
  EXPECT_EQ(page.rowText(14),
            then(then(then(at(11, "RG-58/U"), 30, "POLY"), 52, ".66"), 61, "53.5"));
  EXPECT_EQ(page.rowText(18),
            then(then(then(at(11, "RG-62/U FOAM"), 30, "FOAM POLY"), 52, ".79"), 61, "95"));
  EXPECT_EQ(page.rowText(22),
            then(then(then(at(11, "RG-213/U"), 30, "POLY"), 52, ".66"), 61, "50"));
  EXPECT_EQ(page.at(22, 11).fg, 14);
  EXPECT_EQ(page.rowText(23), at(6, "Which coax do you plan to use  ? RG-8/U"));
  EXPECT_EQ(page.rowText(24), "");
  EXPECT_EQ(page.rowText(25), at(6, "What is the velocity factor of the coax to be used ?"));
}

TEST(CoaxBalun, EchoesTheCableAndGivesWholeLengths) {
  struct Case {
    const char* typed;
    std::string frequency, cable, velocity, balun;
  };
  const Case cases[] = {
      {"432\nRG-8/U\n.66\n", " 432  Mhz", "RG-8/U", " .66", " 229  mm  or   9  ins"},
      {"144\nXYZ\n.66\n", " 144  Mhz", "XYZ", " .66", " 687  mm  or   27  ins"},
      {"144\nRG-213/U\n0\n", " 144  Mhz", "RG-213/U", " 0", " 0  mm  or   0  ins"},
  };
  for (const Case& c : cases) {
    FeatureRun r(CoaxBalunCalculator, std::string("n\ny\n") + c.typed);
    ASSERT_EQ(r.pages(), 6u) << c.typed;
    EXPECT_EQ(r.lastRow(3), programLine);
    EXPECT_EQ(r.lastRow(6), "                   ***** 4:1 COAXIAL CABLE BALUN *****");
    EXPECT_EQ(r.lastRow(9),
              "               The frequency selected is:               " + c.frequency);
    EXPECT_EQ(r.lastRow(11), "               The coax you selected is:                 " + c.cable);
    EXPECT_EQ(r.lastRow(13),
              "               The velocity factor of the coax selected is:" + c.velocity);
    EXPECT_EQ(r.lastRow(15), "               The physical length of a half-wave coaxial (4:1)");
    EXPECT_EQ(r.lastRow(17), "                    Balun is:" + c.balun);
    EXPECT_EQ(r.lastRow(19), "");
    EXPECT_EQ(r.lastRow(24), "");
    EXPECT_EQ(r.lastRow(25), anotherQuestion);
    EXPECT_EQ(r.last().at(25, 18), (console::Cell{U'D', 15, 1, false}));
  }
}

TEST(CoaxBalun, CheckingProcedureLeadsToTheOffer) {
  FeatureRun r(CoaxBalunCalculator, "y\n");
  ASSERT_EQ(r.pages(), 2u);
  EXPECT_EQ(r.lastRow(2), checkingHeading);
  EXPECT_EQ(r.lastRow(13), "");
  EXPECT_EQ(r.lastRow(18), "");
  EXPECT_EQ(r.lastRow(20), "                KEEP THE LEADS SHORT AND USE MINIMUM COUPLING");
  EXPECT_EQ(r.lastRow(24), dimensionsQuestion);
}

TEST(CoaxBalun, AnotherCoaxAsksTheFrequencyAgain) {
  FeatureRun r(CoaxBalunCalculator, "n\ny\n432\nA\n.66\ny\n144\n");
  ASSERT_EQ(r.pages(), 8u);
  EXPECT_EQ(r.row(6, 3), frequencyQuestion);
  EXPECT_EQ(r.row(6, 4), "");
  // Cleared in yellow on blue after the bright white question.
  EXPECT_EQ(r.page(6).at(4, 1), (console::Cell{U' ', 14, 1, false}));
  EXPECT_EQ(r.lastRow(3), frequencyQuestion + " 144");
}

TEST(CoaxBalun, WhereEachAnswerLeads) {
  struct Case {
    const char* typed;
    Next next;
  };
  const Case cases[] = {
      {"n\nn\n", Next::MainMenu},
      {"y\nN\n", Next::MainMenu},
      {"n\nq\n", Next::Termination},
      {"\nQ\n", Next::Termination},
      {"n\ny\n432\nRG-8/U\n.66\nn\n", Next::MainMenu},
      {"n\nx\n432\nRG-8/U\n.66\nq\n", Next::Termination},
      {"n\ny\n432\nRG-8/U\n.66\nx\nn\n", Next::MainMenu},  // checking, then the offer
      {"n\ny\n432\nRG-8/U\n.66\ny\n144\nB\n.8\nN\n", Next::MainMenu},
  };
  for (const Case& c : cases) {
    FeatureRun r(CoaxBalunCalculator, c.typed);
    EXPECT_EQ(r.next, c.next) << c.typed;
    EXPECT_EQ(r.s.host.keysLeft(), 0u) << c.typed;
  }
  // After another answer at the result, the checking procedure and the offer again.
  FeatureRun r(CoaxBalunCalculator, "n\ny\n432\nRG-8/U\n.66\nx\n");
  EXPECT_EQ(r.lastRow(2), checkingHeading);
  EXPECT_EQ(r.lastRow(24), dimensionsQuestion);
}

TEST(CoaxBalun, RefusesAFrequencyWithoutWavelength) {
  FeatureRun r(CoaxBalunCalculator, "n\ny\n0\n432\nRG-8/U\n");
  ASSERT_EQ(r.pages(), 6u);
  EXPECT_EQ(r.row(3, 2), "      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***");
  EXPECT_EQ(r.row(3, 3), frequencyQuestion);
  // The table and both questions keep their rows.
  EXPECT_EQ(r.lastRow(2), "");
  EXPECT_EQ(r.lastRow(3), frequencyQuestion + " 432");
  EXPECT_EQ(r.lastRow(10).substr(10, 6), "RG-8/U");
  EXPECT_EQ(r.lastRow(22).substr(10, 8), "RG-213/U");
  EXPECT_EQ(r.lastRow(23), at(6, "Which coax do you plan to use  ? RG-8/U"));
  EXPECT_EQ(r.lastRow(25), at(6, "What is the velocity factor of the coax to be used ?"));
}

// A velocity factor that leaves the balun without a length is refused on the blank row above
// its question, which is asked again in its place on the page as it was.
TEST(CoaxBalun, RefusesAVelocityFactorWithoutLength) {
  const std::string refusal = "     *** THE VELOCITY FACTOR IS OUT OF RANGE ***";
  const std::string velocityQuestion =
      at(6, "What is the velocity factor of the coax to be used ?");
  FeatureRun r(CoaxBalunCalculator, "n\ny\n432\nRG-8/U\n1e38\n-1e38\n.66\n");
  for (size_t page : {5u, 6u}) {
    EXPECT_EQ(r.row(page, 24), refusal);
    EXPECT_EQ(r.row(page, 25), velocityQuestion);
    EXPECT_EQ(r.row(page, 23), at(6, "Which coax do you plan to use  ? RG-8/U"));
    EXPECT_EQ(r.row(page, 3), frequencyQuestion + " 432");
  }
  EXPECT_EQ(r.lastRow(17), "                    Balun is: 229  mm  or   9  ins");
}

}  // namespace
}  // namespace quendral
