#include <gtest/gtest.h>

#include "tests/quendral/calculators/calculator_session.hpp"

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
  FeatureRun r(FoldedDipoleCalculator, "");
  EXPECT_EQ(r.row(0, 2), programLine);
  EXPECT_EQ(r.row(0, 5), "               ***** CALCULATIONS FOR FOLDED DIPOLE *****");
  EXPECT_EQ(r.row(0, 19), "                       QST, June 1991,      Page 30");
  EXPECT_EQ(r.row(0, 21), "                       CQ,  January 1993,   Page 30");
  EXPECT_EQ(r.row(0, 22), "");
  EXPECT_EQ(r.row(0, 24), introQuestion);
  EXPECT_EQ(r.page(0).at(24, 22), (console::Cell{U'D', 15, 1, false}));
  EXPECT_EQ(r.page(0).at(7, 7).fg, 14);
}

TEST(FoldedDipole, CalculationPage144) {
  FeatureRun r(FoldedDipoleCalculator, "y\n144\n");
  ASSERT_EQ(r.pages(), 3u);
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
  for (int row = 1; row <= 18; ++row) EXPECT_EQ(r.lastRow(row), rows[row - 1]) << row;
  // The drawing: five lines between the dimension marks at columns 13 and 66, the label
  // between the limbs, and the lower limb open under the balanced feed.
  for (int row = 18; row <= 22; ++row) {
    std::string line = r.lastRow(row);
    ASSERT_EQ(line.size(), 66u) << row;
    EXPECT_EQ(line.find_first_not_of(' '), 12u) << row;
    EXPECT_EQ(line[12], '|') << row;
    EXPECT_EQ(line[65], '|') << row;
  }
  EXPECT_NE(r.lastRow(21).find("Limb separation"), std::string::npos);
  EXPECT_EQ(r.lastRow(23).substr(14), std::string(24, '-') + "   " + std::string(23, '-'));
  EXPECT_EQ(r.lastRow(24), at(36, "BAL FEED"));
  EXPECT_EQ(r.lastRow(25), anotherQuestion);
  EXPECT_EQ(r.last().at(24, 36).fg, 14);
  EXPECT_EQ(r.last().at(25, 13).fg, 15);
}

TEST(FoldedDipole, WhereEachAnswerLeads) {
  struct Case {
    const char* typed;
    Next next;
  };
  const Case cases[] = {
      {"n\n", Next::MainMenu},
      {"N\n", Next::MainMenu},
      {"q\n", Next::Termination},
      {"Q\n", Next::Termination},
      {"y\n144\nq\n", Next::Termination},
      {"y\n144\nn\nn\n", Next::MainMenu},
      {"y\n144\nn\nQ\n", Next::Termination},
      {"y\n144\nx\ny\ny\n", Next::MainMenu},
      {"y\n144\nn\ny\nq\n", Next::Termination},
      {"y\n144\nn\ny\nx\n", Next::TMatch},
      {"y\n144\nn\ny\nN\n", Next::TMatch},  // "N" is not offered at the last question
      {"x\n432\nx\nx\nx\n", Next::TMatch},
  };
  for (const Case& c : cases) {
    FeatureRun r(FoldedDipoleCalculator, c.typed);
    EXPECT_EQ(r.next, c.next) << c.typed;
    EXPECT_EQ(r.s.host.keysLeft(), 0u) << c.typed;
  }
}

// An answer that is not offered goes on below, on the same screen.
TEST(FoldedDipole, UnlistedAnswersContinueWithoutClearing) {
  FeatureRun r(FoldedDipoleCalculator, "x\n144\nx\nx\n");
  ASSERT_EQ(r.pages(), 5u);
  // Six lines below the introduction's question, which has moved up to row 18.
  EXPECT_EQ(r.row(1, 18), introQuestion + " x");
  EXPECT_EQ(r.row(1, 22), programLine);
  EXPECT_EQ(r.row(1, 25), frequencyQuestion);
  // The example offer three lines below the calculation's question.
  EXPECT_EQ(r.row(3, 21), at(36, "BAL FEED"));
  EXPECT_EQ(r.row(3, 22), anotherQuestion + " x");
  EXPECT_EQ(r.row(3, 25), exampleOffer);
  // The example follows the offer.
  EXPECT_EQ(r.lastRow(25), returnQuestion);
  EXPECT_EQ(r.lastRow(21),
            "    (Source for above = P 9-7, ARRL UHF/MICROWAVE EXPERIMENTER'S MANUAL)");
  EXPECT_EQ(r.lastRow(3), "                          ***** EXAMPLE *****");
  EXPECT_EQ(r.lastRow(1), exampleOffer + " x");
}

TEST(FoldedDipole, OfferedAnswersClear) {
  FeatureRun r(FoldedDipoleCalculator, "y\n144\ny\n432\nn\ny\n");
  ASSERT_EQ(r.pages(), 7u);
  EXPECT_EQ(r.row(3, 6), frequencyQuestion);  // another: the calculation again
  EXPECT_EQ(r.row(3, 8), "");
  EXPECT_EQ(r.row(4, 8), "      LAMBDA =                             693.96  mm  or  27.321 ins");
  EXPECT_EQ(r.row(5, 3), exampleOffer);
  EXPECT_EQ(r.row(5, 4), "");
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
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(r.lastRow(row), example[row - 1]) << row;
  EXPECT_EQ(r.last().at(6, 7).fg, 14);
}

// A frequency of 0 or below has no wavelength: refused above the question, which is asked
// again in its place, so the figures still fall on their rows.
TEST(FoldedDipole, RefusesAFrequencyWithoutWavelength) {
  FeatureRun r(FoldedDipoleCalculator, "y\n0\n-5\n144\n");
  ASSERT_EQ(r.pages(), 5u);
  for (size_t page : {2u, 3u}) {
    EXPECT_EQ(r.row(page, 5), "      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***");
    EXPECT_EQ(r.row(page, 6), frequencyQuestion);
    EXPECT_EQ(r.row(page, 7), "");
  }
  EXPECT_EQ(r.lastRow(5), "");
  EXPECT_EQ(r.lastRow(6), frequencyQuestion + " 144");
  EXPECT_EQ(r.lastRow(8), "      LAMBDA =                            2081.89  mm  or  81.964 ins");
  EXPECT_EQ(r.lastRow(25), anotherQuestion);
}

// A frequency so near 0 that its figures do not fit a float is refused as too small, not as
// one that is not above 0.
TEST(FoldedDipole, RefusesAFrequencyTooSmallToCalculate) {
  FeatureRun r(FoldedDipoleCalculator, "y\n1e-38\n1e-36\n144\n");
  ASSERT_EQ(r.pages(), 5u);
  for (size_t page : {2u, 3u}) {
    EXPECT_EQ(r.row(page, 5), "      *** THE FREQUENCY IS TOO SMALL TO CALCULATE ***");
    EXPECT_EQ(r.row(page, 6), frequencyQuestion);
  }
  EXPECT_EQ(r.lastRow(8), "      LAMBDA =                            2081.89  mm  or  81.964 ins");
}

// A refusal mixed with "Redo from start": the message never outlives the refused answer, and
// a refusal takes the question back to its own row.
TEST(FoldedDipole, RefusalAndRedoFromStart) {
  const std::string refusal = "      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***";
  // "Redo from start" takes two more rows, so the page ends two rows higher.
  FeatureRun redoLast(FoldedDipoleCalculator, "y\n0\nabc\n144\n");
  EXPECT_EQ(redoLast.lastRow(1), programLine);
  EXPECT_EQ(redoLast.lastRow(3), "");
  EXPECT_EQ(redoLast.lastRow(4), frequencyQuestion + " abc");
  EXPECT_EQ(redoLast.lastRow(5), "Redo from start");
  EXPECT_EQ(redoLast.lastRow(6), frequencyQuestion + " 144");
  EXPECT_EQ(redoLast.lastRow(8),
            "      LAMBDA =                            2081.89  mm  or  81.964 ins");

  FeatureRun redoFirst(FoldedDipoleCalculator, "y\nabc\n0\n144\n");
  ASSERT_EQ(redoFirst.pages(), 5u);
  EXPECT_EQ(redoFirst.row(3, 5), refusal);
  EXPECT_EQ(redoFirst.row(3, 6), frequencyQuestion);
  EXPECT_EQ(redoFirst.row(3, 7), "");
  EXPECT_EQ(redoFirst.row(3, 8), "");
  EXPECT_EQ(redoFirst.lastRow(5), "");
  EXPECT_EQ(redoFirst.lastRow(6), frequencyQuestion + " 144");
  EXPECT_EQ(redoFirst.lastRow(8),
            "      LAMBDA =                            2081.89  mm  or  81.964 ins");
  EXPECT_EQ(redoFirst.lastRow(25), anotherQuestion);

  // An answer long enough to run onto the next row is cleared with the question.
  FeatureRun wrapped(FoldedDipoleCalculator, "y\n" + std::string(30, '0') + "\n144\n");
  EXPECT_EQ(wrapped.row(2, 5), refusal);
  EXPECT_EQ(wrapped.row(2, 6), frequencyQuestion);
  EXPECT_EQ(wrapped.row(2, 7), "");
  EXPECT_EQ(wrapped.lastRow(8),
            "      LAMBDA =                            2081.89  mm  or  81.964 ins");

  // Asked on the last row, where each answer scrolls the page: the message stays right
  // above the question until an answer is taken.
  FeatureRun bottom(FoldedDipoleCalculator, "x\n0\n144\n");
  ASSERT_EQ(bottom.pages(), 4u);
  EXPECT_EQ(bottom.row(1, 25), frequencyQuestion);
  EXPECT_EQ(bottom.row(2, 23), refusal);
  EXPECT_EQ(bottom.row(2, 24), frequencyQuestion);
  EXPECT_EQ(bottom.row(2, 22), "");
  EXPECT_EQ(bottom.row(2, 21), programLine);
  EXPECT_EQ(bottom.lastRow(25), anotherQuestion);
}

}  // namespace
}  // namespace quendral
