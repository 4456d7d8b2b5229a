#include <gtest/gtest.h>

#include "quendral/calculators/calculators.hpp"
#include "tests/quendral/quendral_run.hpp"

namespace quendral {
namespace {

const std::string introQuestion =
    at(7, "Would you like to calculate a T-MATCH for a Balanced Dipole  <Y/N> ?");
const std::string frequencyQuestion = "      FREQUENCY of the Antenna  (Mhz)                    ?";
const std::string returnQuestion = at(20, "Do you wish to return to Main Menu  <Y/Q>  ?");
const std::string elementSpacing = "      ELEMENT SPACING: make it convenient for construction";
const std::string twoMetres = " 4.765 mm  or   0.187 ins";
const std::string eighthInch = " 3.175 mm  or   0.125 ins";

// A calculation for the frequencies in turn, the refused ones first.
FeatureRun calculated(const std::vector<Answer>& frequencies) {
  return FeatureRun(TMatchCalculator, followedBy({"y"}, frequencies));
}

TEST(TMatch, IntroductionWithSchematic) {
  FeatureRun r(TMatchCalculator, {});
  const console::Screen& page = r.asking(introQuestion);
  EXPECT_EQ(page.rowText(2), programLine);
  EXPECT_EQ(page.rowText(4), "                          ***** T - MATCH *****");
  EXPECT_EQ(page.rowText(17), "");
  EXPECT_EQ(page.rowText(18), then("     SCHEMATIC:", 42, "Balanced  Dipole"));
  EXPECT_EQ(page.rowText(19).find_first_not_of(' '), 27u);  // the dipole from column 28
  // Two legs join the arm to the dipole; the feed is in the middle of the arm, "Bal Feed"
  // under it, "Arm" under the arm and "Short" at a leg.
  const std::string legs = page.rowText(20), arm = page.rowText(21), labels = page.rowText(22);
  size_t left = legs.find('|'), right = legs.rfind('|'), feed = arm.find("O O");
  ASSERT_LT(left, right);
  EXPECT_GT(left, 27u);
  EXPECT_LT(right, page.rowText(19).size());
  EXPECT_EQ(arm[left], '+');
  EXPECT_EQ(arm[right], '+');
  ASSERT_NE(feed, std::string::npos);
  EXPECT_EQ(feed + 1 - left, right - (feed + 1));
  EXPECT_EQ(arm.substr(left - 6, 5), "Short");
  size_t balFeed = labels.find("Bal Feed"), armLabel = labels.find("Arm");
  ASSERT_NE(balFeed, std::string::npos);
  EXPECT_LE(balFeed, feed);
  EXPECT_GE(balFeed + 8, feed + 3);
  ASSERT_NE(armLabel, std::string::npos);
  EXPECT_GT(armLabel, left);
  EXPECT_LT(armLabel + 3, right);
  EXPECT_EQ(page.rowText(22).substr(0, 29), "  convenient for construction");
  EXPECT_EQ(page.rowText(23), "");
  EXPECT_EQ(page.rowText(24), introQuestion);
  EXPECT_EQ(page.at(24, 7).fg, 15);
}

TEST(TMatch, CalculationPage144) {
  FeatureRun r = calculated({"144"});
  const console::Screen& page = r.asking(returnQuestion);
  const std::string rows[] = {
      "",
      programLine,
      "",
      "                          ***** T - MATCH *****",
      "",
      frequencyQuestion + " 144",
      "      LAMBDA                                  2081.89  mm  or  81.964 ins",
      "      DIPOLE                                   984.73  mm  or  38.769 ins",
      then("      DIPOLE DIAMETER", 49, twoMetres),
      "      ARM LENGTH                                   246  mm  or   9  ins",
      then("      ARM DIAMETER", 49, twoMetres),
      "",
      elementSpacing,
      "",
      "      Adjust the position of the shorts on both arms, keeping them equally",
  };
  for (int row = 1; row <= 15; ++row) EXPECT_EQ(page.rowText(row), rows[row - 1]) << row;
  EXPECT_EQ(page.rowText(19), "");
  EXPECT_EQ(page.rowText(24), returnQuestion);
  EXPECT_EQ(page.at(24, 20).fg, 15);
  EXPECT_EQ(page.at(7, 7).fg, 14);
}

// The band ends belong to the band; only the last band has no empty line after its arm.
TEST(TMatch, DiameterLinesPerBand) {
  struct Case {
    const char* frequency;
    std::string dipole, arm;
    bool lastBand;
  };
  const Case cases[] = {
      {"54", "12.7   mm  or   0.5   ins", " 6.3   mm  or   0.25  ins", false},
      {"148", twoMetres, twoMetres, false},
      {"420", twoMetres, " 3.175 mm  or   0.187 ins", false},
      {"1300", eighthInch, eighthInch, false},
      {"2304", eighthInch, eighthInch, true},
      {"2310", eighthInch, eighthInch, true},
  };
  for (const Case& c : cases) {
    FeatureRun r = calculated({c.frequency});
    const console::Screen& page = r.asking(returnQuestion);
    EXPECT_EQ(page.rowText(9), then("      DIPOLE DIAMETER", 49, c.dipole)) << c.frequency;
    EXPECT_EQ(page.rowText(11), then("      ARM DIAMETER", 49, c.arm)) << c.frequency;
    EXPECT_EQ(page.rowText(12), c.lastBand ? elementSpacing : "") << c.frequency;
    EXPECT_EQ(page.rowText(13), c.lastBand ? "" : elementSpacing) << c.frequency;
  }
}

// Outside every band the dipole-diameter line stays open: the arm length goes on at the
// zone, and its tab to column 51 takes it to the next line.
TEST(TMatch, OutsideEveryBand) {
  FeatureRun r = calculated({"100"});
  const console::Screen& page = r.asking(returnQuestion);
  EXPECT_EQ(page.rowText(9), then("      DIPOLE DIAMETER", 29, "      ARM LENGTH"));
  EXPECT_EQ(page.rowText(10), at(51, " 354  mm  or   13  ins"));
  EXPECT_EQ(page.rowText(11), "      ARM DIAMETER");
  EXPECT_EQ(page.rowText(12), elementSpacing);
  EXPECT_EQ(page.rowText(13), "");

  FeatureRun low = calculated({"10"});
  const console::Screen& lowPage = low.asking(returnQuestion);
  EXPECT_EQ(lowPage.rowText(7),
            "      LAMBDA                                  %29979.25  mm  or %1180.283 ins");
  EXPECT_EQ(lowPage.rowText(10), at(51, " 3545  mm  or   139  ins"));
}

TEST(TMatch, RefusesAFrequencyWithoutWavelength) {
  // So small a frequency that the wavelength does not fit a float is refused as well, and
  // says so.
  FeatureRun r = calculated({"0", "1e-40", "144"});
  EXPECT_EQ(r.run.timesAsked(frequencyQuestion), 3u);
  EXPECT_EQ(r.asking(frequencyQuestion, 1).rowText(5),
            "      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***");
  EXPECT_EQ(r.asking(frequencyQuestion, 2).rowText(5),
            "      *** THE FREQUENCY IS TOO SMALL TO CALCULATE ***");
  for (size_t nth : {1u, 2u})
    EXPECT_EQ(r.asking(frequencyQuestion, nth).rowText(6), frequencyQuestion);
  const console::Screen& page = r.asking(returnQuestion);
  EXPECT_EQ(page.rowText(5), "");
  EXPECT_EQ(page.rowText(6), frequencyQuestion + " 144");
  EXPECT_EQ(page.rowText(10),
            "      ARM LENGTH                                   246  mm  or   9  ins");
}

}  // namespace
}  // namespace quendral
