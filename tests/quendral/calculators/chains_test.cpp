// Where the answers of the companion screens lead: each feature on its own, and whole
// sessions from the title along the fixed chains that unlisted answers follow.
#include <gtest/gtest.h>

#include "quendral/calculators/calculators.hpp"
#include "tests/quendral/quendral_run.hpp"

namespace quendral {
namespace {

const std::string foldedDipoleHeading = "               ***** CALCULATIONS FOR FOLDED DIPOLE *****";
const std::string tMatchHeading = "                          ***** T - MATCH *****";
const std::string balunHeading = "                         ***** COAX CABLE BALUN *****";

// Each answer of a feature's questions, to its end: where the feature goes on to. All the
// answers are taken; "N" or "Q" where a question does not offer it goes on as any other.
TEST(CompanionScreens, WhereEachAnswerLeads) {
  struct Case {
    const char* feature;
    Feature run;
    std::vector<Answer> answers;
    Next next;
  };
  const std::vector<Answer> balunResult = {"n", "y", "432", "RG-8/U", ".66"};
  const Case cases[] = {
      {"wavelengths", WavelengthTable, {"y"}, Next::MainMenu},
      {"wavelengths", WavelengthTable, {"Y"}, Next::MainMenu},
      {"wavelengths", WavelengthTable, {"q"}, Next::Termination},
      {"wavelengths", WavelengthTable, {"Q"}, Next::Termination},
      {"wavelengths", WavelengthTable, {"n"}, Next::Sources},
      {"wavelengths", WavelengthTable, {""}, Next::Sources},

      {"check-out", CheckOutProcedure, {"y"}, Next::MainMenu},
      {"check-out", CheckOutProcedure, {"Y"}, Next::MainMenu},
      {"check-out", CheckOutProcedure, {"q"}, Next::Termination},
      {"check-out", CheckOutProcedure, {"Q"}, Next::Termination},
      {"check-out", CheckOutProcedure, {"N"}, Next::FoldedDipole},
      {"check-out", CheckOutProcedure, {"n"}, Next::FoldedDipole},
      {"check-out", CheckOutProcedure, {"yes"}, Next::FoldedDipole},

      {"sources", SourcesOfMaterials, {"q"}, Next::Termination},
      {"sources", SourcesOfMaterials, {"m"}, Next::MainMenu},
      {"sources", SourcesOfMaterials, {"M"}, Next::MainMenu},
      {"sources", SourcesOfMaterials, {"Menu", "Q"}, Next::Termination},
      {"sources", SourcesOfMaterials, {"", "m"}, Next::MainMenu},
      {"sources", SourcesOfMaterials, {"y", "y", "y"}, Next::MainMenu},
      {"sources", SourcesOfMaterials, {"Y", "Menu", "Q"}, Next::Termination},
      {"sources", SourcesOfMaterials, {"y", "Menu", "x"}, Next::PlainEnd},
      {"sources", SourcesOfMaterials, {"y", "y", "n"}, Next::PlainEnd},
      {"sources", SourcesOfMaterials, {"y", "y", ""}, Next::PlainEnd},

      {"T-match", TMatchCalculator, {"n"}, Next::MainMenu},
      {"T-match", TMatchCalculator, {"N"}, Next::MainMenu},
      {"T-match", TMatchCalculator, {"y", "144", "y"}, Next::MainMenu},
      {"T-match", TMatchCalculator, {"", "144", "Y"}, Next::MainMenu},
      {"T-match", TMatchCalculator, {"q", "144", "q"}, Next::Termination},
      {"T-match", TMatchCalculator, {"y", "144", "Q"}, Next::Termination},
      {"T-match", TMatchCalculator, {"y", "144", "n"}, Next::CoaxBalun},
      {"T-match", TMatchCalculator, {"y", "144", ""}, Next::CoaxBalun},

      {"balun", CoaxBalunCalculator, {"n", "n"}, Next::MainMenu},
      {"balun", CoaxBalunCalculator, {"y", "N"}, Next::MainMenu},
      {"balun", CoaxBalunCalculator, {"n", "q"}, Next::Termination},
      {"balun", CoaxBalunCalculator, {"", "Q"}, Next::Termination},
      {"balun", CoaxBalunCalculator, followedBy(balunResult, {"n"}), Next::MainMenu},
      {"balun", CoaxBalunCalculator, {"n", "x", "432", "RG-8/U", ".66", "q"}, Next::Termination},
      // Another answer at the result: the checking procedure, then the offer.
      {"balun", CoaxBalunCalculator, followedBy(balunResult, {"x", "n"}), Next::MainMenu},
      {"balun", CoaxBalunCalculator, followedBy(balunResult, {"y", "144", "B", ".8", "N"}),
       Next::MainMenu},

      {"folded dipole", FoldedDipoleCalculator, {"n"}, Next::MainMenu},
      {"folded dipole", FoldedDipoleCalculator, {"N"}, Next::MainMenu},
      {"folded dipole", FoldedDipoleCalculator, {"q"}, Next::Termination},
      {"folded dipole", FoldedDipoleCalculator, {"Q"}, Next::Termination},
      {"folded dipole", FoldedDipoleCalculator, {"y", "144", "q"}, Next::Termination},
      {"folded dipole", FoldedDipoleCalculator, {"y", "144", "n", "n"}, Next::MainMenu},
      {"folded dipole", FoldedDipoleCalculator, {"y", "144", "n", "Q"}, Next::Termination},
      {"folded dipole", FoldedDipoleCalculator, {"y", "144", "x", "y", "y"}, Next::MainMenu},
      {"folded dipole", FoldedDipoleCalculator, {"y", "144", "n", "y", "q"}, Next::Termination},
      {"folded dipole", FoldedDipoleCalculator, {"y", "144", "n", "y", "x"}, Next::TMatch},
      {"folded dipole", FoldedDipoleCalculator, {"y", "144", "n", "y", "N"}, Next::TMatch},
      {"folded dipole", FoldedDipoleCalculator, {"x", "432", "x", "x", "x"}, Next::TMatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.feature) + " on " + typed(c.answers));
    FeatureRun r(c.run, c.answers);
    EXPECT_EQ(r.next, c.next);
    EXPECT_EQ(r.run.keysLeft(), 0u);
  }
}

// Check-out procedure -> folded dipole -> T-match -> coax balun, each from its start.
TEST(CalculatorChains, CheckOutToFoldedDipoleToTMatchToBalun) {
  QuendralRun r({"y", "5", "x",              // check-out: not offered
                 "y", "144", "n", "y", "x",  // folded dipole through to its example: not offered
                 "y", "144", "x",            // T-match calculation: not offered
                 "n", "n"});                 // balun: no check, no dimensions
  ASSERT_EQ(r.run.pages().size(), 14u);
  EXPECT_EQ(r.asking("Do you wish to continue <Y/N/Q>  ?").rowText(5), foldedDipoleHeading);
  EXPECT_EQ(r.asking("calculate a T-MATCH for a Balanced Dipole").rowText(4), tMatchHeading);
  EXPECT_EQ(r.asking("Do you wish to return to Main Menu  <Y/Q>  ?").rowText(10),
            "      ARM LENGTH                                   246  mm  or   9  ins");
  EXPECT_EQ(r.asking("Do you wish to check and/or test a balun").rowText(2), balunHeading);
  EXPECT_EQ(r.run.last().rowText(24), menuQuestion);
  EXPECT_FALSE(r.run.ended);
}

TEST(CalculatorChains, CheckOutNOpensTheFoldedDipole) {
  QuendralRun r({"y", "5", "N"});
  ASSERT_EQ(r.run.pages().size(), 4u);
  const console::Screen& dipole = r.asking("Do you wish to continue <Y/N/Q>  ?");
  EXPECT_EQ(dipole.rowText(5), foldedDipoleHeading);
  EXPECT_EQ(dipole.rowText(24), at(22, "Do you wish to continue <Y/N/Q>  ?"));
}

// Wavelength table -> sources; "Menu" in full is not "M" and shows the next page; any
// answer but "Y" or "Q" on the last page ends the program there.
TEST(CalculatorChains, WavelengthsToSourcesToThePlainEnd) {
  QuendralRun r({"y", "6", "x", "Menu", "Menu", "x"});
  ASSERT_EQ(r.run.pages().size(), 6u);
  const char* const seeMore = "Do you wish to see more (Y/Q/Menu)?";
  EXPECT_EQ(r.asking(seeMore).rowText(4),
            "              ***** A FEW SOURCES OF MATERIALS FOR ANTENNAS *****");
  EXPECT_EQ(r.asking(seeMore, 1).rowText(2),
            "      COMPANY                        MATERIAL                     TEL#");
  EXPECT_EQ(r.asking("Do you wish to return to Main Menu (Y/Q) ?").rowText(2),
            "      COMPANY                        MATERIAL                    TEL#");
  EXPECT_TRUE(r.run.ended);
  EXPECT_EQ(r.ending, console::Ending::Normal);  // no hand-over to MENU
  EXPECT_EQ(r.run.keysLeft(), 0u);
}

TEST(CalculatorChains, WaysBackToTheMenuAndOut) {
  struct Case {
    std::vector<Answer> answers;
    const std::string& question;  // where the run stops: the menu or the termination question
  };
  const Case cases[] = {
      {{"y", "7", "y", "y", "y"}, menuQuestion}, {{"y", "7", "m"}, menuQuestion},
      {{"y", "7", "q"}, terminationQuestion},    {{"y", "6", "y"}, menuQuestion},
      {{"y", "6", "q"}, terminationQuestion},    {{"y", "5", "y"}, menuQuestion},
      {{"y", "2", "n"}, menuQuestion},           {{"y", "2", "y", "144", "q"}, terminationQuestion},
      {{"y", "4", "n"}, menuQuestion},           {{"y", "4", "y", "144", "y"}, menuQuestion},
      {{"y", "3", "n", "n"}, menuQuestion},      {{"y", "3", "y", "q"}, terminationQuestion},
  };
  for (const Case& c : cases) {
    QuendralRun r(c.answers);
    SCOPED_TRACE(typed(c.answers));
    EXPECT_FALSE(r.run.ended);
    const console::Screen& last = r.run.last();
    EXPECT_EQ(last.rowText(last.row()), c.question);
    EXPECT_EQ(last.row(), &c.question == &menuQuestion ? 24 : 12);
  }
  // The termination question's "N" comes back to the menu; everything else hands over.
  QuendralRun back({"y", "7", "q", "n"});
  EXPECT_EQ(back.run.last().rowText(24), menuQuestion);
  QuendralRun out({"y", "7", "y", "y", "q", "y"});
  EXPECT_EQ(out.ending, console::Ending::HandOver);
}

}  // namespace
}  // namespace quendral
