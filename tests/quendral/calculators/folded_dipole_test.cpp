#include <gtest/gtest.h>

#include "quendral/calculators/calculators.hpp"
#include "tests/quendral/quendral_run.hpp"

namespace quendral {
namespace {

const std::string introQuestion = at(22, "Do you wish to continue <Y/N/Q>  ?");
const std::string frequencyQuestion = "      What is the center freq of the folded dipole in Mhz ?";
const std::string anotherQuestion =
    "            Do you wish to calculate another folded dipole <Y/N/Q> ?";
const std::string exampleOffer =
    "   Would you like to look at a typical folded dipole for 1296 Mhz <Y/N/Q>?";
const std::string returnQuestion = "             Do you wish to return to Main Menu <Y/Q> ?";

TEST(FoldedDipole, IntroductionPage) {
  FeatureRun r(FoldedDipoleCalculator, {});
  const console::Screen& intro = r.asking(introQuestion);
  EXPECT_EQ(intro.rowText(2), programLine);
  EXPECT_EQ(intro.rowText(5), "               ***** CALCULATIONS FOR FOLDED DIPOLE *****");
  EXPECT_EQ(intro.rowText(19), "                       QST, June 1991,      Page 30");
  EXPECT_EQ(intro.rowText(21), "                       CQ,  January 1993,   Page 30");
  EXPECT_EQ(intro.rowText(22), "");
  EXPECT_EQ(intro.rowText(24), introQuestion);
  EXPECT_EQ(intro.at(24, 22), (console::Cell{U'D', 15, 1, false}));
  EXPECT_EQ(intro.at(7, 7).fg, 14);
}

TEST(FoldedDipole, CalculationPage144) {
  FeatureRun r(FoldedDipoleCalculator, {"y", "144"});
  const console::Screen& page = r.asking(anotherQuestion);
  const char* const rows[] = {
      "",
      "",
      programLine.c_str(),
      "",
      "",
      "      What is the center freq of the folded dipole in Mhz ? 144",
      "",
      "      LAMBDA =                            2081.89  mm  or  81.964 ins",
      "",
      "      The Folded Dipole overall length =   984.73  mm  or  38.769 ins",
      "",
      "      The Limb separation range is  41.64 to 208.19 mm or  1.639 to  8.196 ins",
      "",
      "      The suggested conductor diameter range is  2 to 5 mm or .070 to.197 ins",
      "",
      "               (Use smaller diameter for higher frequencies)",
      "",
      "            |<---------------  OVERALL LENGTH ------------------>|",
  };
  for (int row = 1; row <= 18; ++row) EXPECT_EQ(page.rowText(row), rows[row - 1]) << row;
  // The drawing: five lines between the dimension marks at columns 13 and 66, the label
  // between the limbs, and the lower limb open under the balanced feed.
  for (int row = 18; row <= 22; ++row) {
    std::string line = page.rowText(row);
    ASSERT_EQ(line.size(), 66u) << row;
    EXPECT_EQ(line.find_first_not_of(' '), 12u) << row;
    EXPECT_EQ(line[12], '|') << row;
    EXPECT_EQ(line[65], '|') << row;
  }
  EXPECT_NE(page.rowText(21).find("Limb separation"), std::string::npos);
  EXPECT_EQ(page.rowText(23).substr(14), std::string(24, '-') + "   " + std::string(23, '-'));
  EXPECT_EQ(page.rowText(24), at(36, "BAL FEED"));
  EXPECT_EQ(page.rowText(25), anotherQuestion);
  EXPECT_EQ(page.at(24, 36).fg, 14);
  EXPECT_EQ(page.at(25, 13).fg, 15);
}

// An answer that is not offered goes on below, on the same screen.
TEST(FoldedDipole, UnlistedAnswersContinueWithoutClearing) {
  FeatureRun r(FoldedDipoleCalculator, {"x", "144", "x", "x"});
  ASSERT_EQ(r.run.pages().size(), 5u);
  // Six lines below the introduction's question, which has moved up to row 18.
  const console::Screen& frequency = r.asking(frequencyQuestion);
  EXPECT_EQ(frequency.rowText(18), introQuestion + " x");
  EXPECT_EQ(frequency.rowText(22), programLine);
  EXPECT_EQ(frequency.rowText(25), frequencyQuestion);
  // The example offer three lines below the calculation's question.
  const console::Screen& offer = r.asking(exampleOffer);
  EXPECT_EQ(offer.rowText(21), at(36, "BAL FEED"));
  EXPECT_EQ(offer.rowText(22), anotherQuestion + " x");
  EXPECT_EQ(offer.rowText(25), exampleOffer);
  // The example follows the offer.
  const console::Screen& example = r.asking(returnQuestion);
  EXPECT_EQ(example.rowText(25), returnQuestion);
  EXPECT_EQ(example.rowText(21),
            "    (Source for above = P 9-7, ARRL UHF/MICROWAVE EXPERIMENTER'S MANUAL)");
  EXPECT_EQ(example.rowText(3), "                          ***** EXAMPLE *****");
  EXPECT_EQ(example.rowText(1), exampleOffer + " x");
}

TEST(FoldedDipole, OfferedAnswersClear) {
  FeatureRun r(FoldedDipoleCalculator, {"y", "144", "y", "432", "n", "y"});
  ASSERT_EQ(r.run.pages().size(), 7u);
  const console::Screen& again = r.asking(frequencyQuestion, 1);  // another: the calculation again
  EXPECT_EQ(again.rowText(6), frequencyQuestion);
  EXPECT_EQ(again.rowText(8), "");
  EXPECT_EQ(r.asking(anotherQuestion, 1).rowText(8),
            "      LAMBDA =                             693.96  mm  or  27.321 ins");
  const console::Screen& offer = r.asking(exampleOffer);
  EXPECT_EQ(offer.rowText(3), exampleOffer);
  EXPECT_EQ(offer.rowText(4), "");
  const char* const example[] = {
      "",
      "                          ***** EXAMPLE *****",
      "",
      "                SIMPLE FOLDED DIPOLE/BALUN FEED COMBINATION",
      "",
      "      Frequency =                      1296 Mhz",
      "",
      "      Dipole overall length =          110 mm or 4.330 ins",
      "",
      "      Diameter driven element =        2 - 3 mm or .070 -.118 ins",
      "",
      "      Limb separation =                18 mm or 0.709 ins",
      "",
      "      Connector =                      Type N - chassis",
      "",
      "      BALUN =     Semi-rigid 50 ohm coax cable, (e.g. RG-141/U)",
      "                       88 mm or 3.464 ins long (outer conductor)",
      "",
      "",
      "    (Source for above = P 9-7, ARRL UHF/MICROWAVE EXPERIMENTER'S MANUAL)",
      "",
      "",
      "",
      returnQuestion.c_str(),
      "",
  };
  const console::Screen& page = r.asking(returnQuestion);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(page.rowText(row), example[row - 1]) << row;
  EXPECT_EQ(page.at(6, 7).fg, 14);
}

// A frequency of 0 or below has no wavelength: refused above the question, which is asked
// again in its place, so the figures still fall on their rows.
TEST(FoldedDipole, RefusesAFrequencyWithoutWavelength) {
  FeatureRun r(FoldedDipoleCalculator, {"y", "0", "-5", "144"});
  EXPECT_EQ(r.run.timesAsked(frequencyQuestion), 3u);
  for (size_t nth : {1u, 2u}) {
    const console::Screen& again = r.asking(frequencyQuestion, nth);
    EXPECT_EQ(again.rowText(5), "      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***") << nth;
    EXPECT_EQ(again.rowText(6), frequencyQuestion) << nth;
    EXPECT_EQ(again.rowText(7), "") << nth;
  }
  const console::Screen& page = r.asking(anotherQuestion);
  EXPECT_EQ(page.rowText(5), "");
  EXPECT_EQ(page.rowText(6), frequencyQuestion + " 144");
  EXPECT_EQ(page.rowText(8),
            "      LAMBDA =                            2081.89  mm  or  81.964 ins");
  EXPECT_EQ(page.rowText(25), anotherQuestion);
}

// A frequency so near 0 that its figures do not fit a float is refused as too small, not as
// one that is not above 0.
TEST(FoldedDipole, RefusesAFrequencyTooSmallToCalculate) {
  FeatureRun r(FoldedDipoleCalculator, {"y", "1e-38", "1e-36", "144"});
  EXPECT_EQ(r.run.timesAsked(frequencyQuestion), 3u);
  for (size_t nth : {1u, 2u}) {
    const console::Screen& again = r.asking(frequencyQuestion, nth);
    EXPECT_EQ(again.rowText(5), "      *** THE FREQUENCY IS TOO SMALL TO CALCULATE ***") << nth;
    EXPECT_EQ(again.rowText(6), frequencyQuestion) << nth;
  }
  EXPECT_EQ(r.asking(anotherQuestion).rowText(8),
            "      LAMBDA =                            2081.89  mm  or  81.964 ins");
}

// A refusal mixed with "Redo from start": the message never outlives the refused answer, and
// a refusal takes the question back to its own row.
TEST(FoldedDipole, RefusalAndRedoFromStart) {
  const std::string refusal = "      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***";
  const std::string lambda =
      "      LAMBDA =                            2081.89  mm  or  81.964 ins";
  // "Redo from start" takes two more rows, so the page ends two rows higher.
  FeatureRun redoLast(FoldedDipoleCalculator, {"y", "0", "abc", "144"});
  const console::Screen& higher = redoLast.asking(anotherQuestion);
  EXPECT_EQ(higher.rowText(1), programLine);
  EXPECT_EQ(higher.rowText(3), "");
  EXPECT_EQ(higher.rowText(4), frequencyQuestion + " abc");
  EXPECT_EQ(higher.rowText(5), "Redo from start");
  EXPECT_EQ(higher.rowText(6), frequencyQuestion + " 144");
  EXPECT_EQ(higher.rowText(8), lambda);

  FeatureRun redoFirst(FoldedDipoleCalculator, {"y", "abc", "0", "144"});
  ASSERT_EQ(redoFirst.run.pages().size(), 5u);
  const console::Screen& refused = redoFirst.asking(frequencyQuestion, 2);
  EXPECT_EQ(refused.rowText(5), refusal);
  EXPECT_EQ(refused.rowText(6), frequencyQuestion);
  EXPECT_EQ(refused.rowText(7), "");
  EXPECT_EQ(refused.rowText(8), "");
  const console::Screen& result = redoFirst.asking(anotherQuestion);
  EXPECT_EQ(result.rowText(5), "");
  EXPECT_EQ(result.rowText(6), frequencyQuestion + " 144");
  EXPECT_EQ(result.rowText(8), lambda);
  EXPECT_EQ(result.rowText(25), anotherQuestion);

  // An answer long enough to run onto the next row is cleared with the question.
  FeatureRun wrapped(FoldedDipoleCalculator, {"y", std::string(30, '0'), "144"});
  const console::Screen& cleared = wrapped.asking(frequencyQuestion, 1);
  EXPECT_EQ(cleared.rowText(5), refusal);
  EXPECT_EQ(cleared.rowText(6), frequencyQuestion);
  EXPECT_EQ(cleared.rowText(7), "");
  EXPECT_EQ(wrapped.asking(anotherQuestion).rowText(8), lambda);

  // Asked on the last row, where each answer scrolls the page: the message stays right
  // above the question until an answer is taken.
  FeatureRun bottom(FoldedDipoleCalculator, {"x", "0", "144"});
  ASSERT_EQ(bottom.run.pages().size(), 4u);
  EXPECT_EQ(bottom.asking(frequencyQuestion).rowText(25), frequencyQuestion);
  const console::Screen& scrolled = bottom.asking(frequencyQuestion, 1);
  EXPECT_EQ(scrolled.rowText(23), refusal);
  EXPECT_EQ(scrolled.rowText(24), frequencyQuestion);
  EXPECT_EQ(scrolled.rowText(22), "");
  EXPECT_EQ(scrolled.rowText(21), programLine);
  EXPECT_EQ(bottom.asking(anotherQuestion).rowText(25), anotherQuestion);
}

}  // namespace
}  // namespace quendral
