// Whole sessions from the title: the fixed chains that unlisted answers follow, and the
// ways out of the companion screens.
#include <gtest/gtest.h>

#include "tests/quendral/calculators/calculator_session.hpp"

namespace quendral {
namespace {

const std::string foldedDipoleHeading = "               ***** CALCULATIONS FOR FOLDED DIPOLE *****";
const std::string tMatchHeading = "                          ***** T - MATCH *****";
const std::string balunHeading = "                         ***** COAX CABLE BALUN *****";
const std::string terminationQuestion =
    "            DO YOU REALLY WANT TO TERMINATE THE PROGRAM  <Y/N> ?";

// Check-out procedure -> folded dipole -> T-match -> coax balun, each from its start.
TEST(CalculatorChains, CheckOutToFoldedDipoleToTMatchToBalun) {
  ProgramRun r(
      "y\n5\nx\n"          // check-out: not offered
      "y\n144\nn\ny\nx\n"  // folded dipole through to its example: not offered
      "y\n144\nx\n"        // T-match calculation: not offered
      "n\nn\n");           // balun: no check, no dimensions
  ASSERT_EQ(r.pages(), 14u);
  EXPECT_EQ(r.page(3).rowText(5), foldedDipoleHeading);
  EXPECT_EQ(r.page(8).rowText(4), tMatchHeading);
  EXPECT_EQ(r.page(10).rowText(10),
            "      ARM LENGTH                                   246  mm  or   9  ins");
  EXPECT_EQ(r.page(11).rowText(2), balunHeading);
  EXPECT_EQ(r.last().rowText(24), menuQuestion);
  EXPECT_TRUE(r.inputEnded);
}

TEST(CalculatorChains, CheckOutNOpensTheFoldedDipole) {
  ProgramRun r("y\n5\nN\n");
  ASSERT_EQ(r.pages(), 4u);
  EXPECT_EQ(r.last().rowText(5), foldedDipoleHeading);
  EXPECT_EQ(r.last().rowText(24), at(22, "Do you wish to continue <Y/N/Q>  ?"));
}

// Wavelength table -> sources; "Menu" in full is not "M" and shows the next page; any
// answer but "Y" or "Q" on the last page ends the program there.
TEST(CalculatorChains, WavelengthsToSourcesToThePlainEnd) {
  ProgramRun r("y\n6\nx\nMenu\nMenu\nx\n");
  ASSERT_EQ(r.pages(), 6u);
  EXPECT_EQ(r.page(3).rowText(4),
            "              ***** A FEW SOURCES OF MATERIALS FOR ANTENNAS *****");
  EXPECT_EQ(r.page(4).rowText(2),
            "      COMPANY                        MATERIAL                     TEL#");
  EXPECT_EQ(r.page(5).rowText(2),
            "      COMPANY                        MATERIAL                    TEL#");
  EXPECT_FALSE(r.inputEnded);
  EXPECT_EQ(r.ending, console::Ending::Normal);  // no hand-over to MENU
  EXPECT_EQ(r.s.host.keysLeft(), 0u);
}

TEST(CalculatorChains, WaysBackToTheMenuAndOut) {
  struct Case {
    const char* typed;
    bool atMenu;  // else at the termination question
  };
  const Case cases[] = {
      {"y\n7\ny\ny\ny\n", true},   {"y\n7\nm\n", true},          {"y\n7\nq\n", false},
      {"y\n6\ny\n", true},         {"y\n6\nq\n", false},         {"y\n5\ny\n", true},
      {"y\n2\nn\n", true},         {"y\n2\ny\n144\nq\n", false}, {"y\n4\nn\n", true},
      {"y\n4\ny\n144\ny\n", true}, {"y\n3\nn\nn\n", true},       {"y\n3\ny\nq\n", false},
  };
  for (const Case& c : cases) {
    ProgramRun r(c.typed);
    EXPECT_TRUE(r.inputEnded) << c.typed;
    EXPECT_EQ(c.atMenu ? r.last().rowText(24) : r.last().rowText(12),
              c.atMenu ? menuQuestion : terminationQuestion)
        << c.typed;
  }
  // The termination question's "N" comes back to the menu; everything else hands over.
  ProgramRun back("y\n7\nq\nn\n");
  EXPECT_EQ(back.last().rowText(24), menuQuestion);
  ProgramRun out("y\n7\ny\ny\nq\ny\n");
  EXPECT_EQ(out.ending, console::Ending::HandOver);
}

}  // namespace
}  // namespace quendral
