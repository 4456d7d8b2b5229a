#include <gtest/gtest.h>

#include "tests/quendral/calculators/calculator_session.hpp"

namespace quendral {
namespace {

const std::string frequencyQuestion = "      FREQUENCY of the Antenna  (Mhz)                    ?";
const std::string elementSpacing = "      ELEMENT SPACING: make it convenient for construction";
const std::string twoMetres = " 4.765 mm  or   0.187 ins";
const std::string eighthInch = " 3.175 mm  or   0.125 ins";

// The page at the closing question after a calculation for `frequency`.
FeatureRun calculated(const std::string& frequency) {
  return FeatureRun(TMatchCalculator, "y\n" + frequency + "\n");
}

TEST(TMatch, IntroductionWithSchematic) {
  FeatureRun r(TMatchCalculator, "");
  const console::Screen& page = r.page(0);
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
  EXPECT_EQ(page.rowText(24),
            at(7, "Would you like to calculate a T-MATCH for a Balanced Dipole  <Y/N> ?"));
  EXPECT_EQ(page.at(24, 7).fg, 15);
}

TEST(TMatch, CalculationPage144) {
  FeatureRun r = calculated("144");
  ASSERT_EQ(r.pages(), 3u);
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
  for (int row = 1; row <= 15; ++row) EXPECT_EQ(r.lastRow(row), rows[row - 1]) << row;
  EXPECT_EQ(r.lastRow(19), "");
  EXPECT_EQ(r.lastRow(24), at(20, "Do you wish to return to Main Menu  <Y/Q>  ?"));
  EXPECT_EQ(r.last().at(24, 20).fg, 15);
  EXPECT_EQ(r.last().at(7, 7).fg, 14);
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
    FeatureRun r = calculated(c.frequency);
    EXPECT_EQ(r.lastRow(9), then("      DIPOLE DIAMETER", 49, c.dipole)) << c.frequency;
    EXPECT_EQ(r.lastRow(11), then("      ARM DIAMETER", 49, c.arm)) << c.frequency;
    EXPECT_EQ(r.lastRow(12), c.lastBand ? elementSpacing : "") << c.frequency;
    EXPECT_EQ(r.lastRow(13), c.lastBand ? "" : elementSpacing) << c.frequency;
  }
}

// Outside every band the dipole-diameter line stays open: the arm length goes on at the
// zone, and its tab to column 51 takes it to the next line.
TEST(TMatch, OutsideEveryBand) {
  FeatureRun r = calculated("100");
  EXPECT_EQ(r.lastRow(9), then("      DIPOLE DIAMETER", 29, "      ARM LENGTH"));
  EXPECT_EQ(r.lastRow(10), at(51, " 354  mm  or   13  ins"));
  EXPECT_EQ(r.lastRow(11), "      ARM DIAMETER");
  EXPECT_EQ(r.lastRow(12), elementSpacing);
  EXPECT_EQ(r.lastRow(13), "");

  FeatureRun low = calculated("10");
  EXPECT_EQ(low.lastRow(7),
            "      LAMBDA                                  %29979.25  mm  or %1180.283 ins");
  EXPECT_EQ(low.lastRow(10), at(51, " 3545  mm  or   139  ins"));
}

TEST(TMatch, WhereEachAnswerLeads) {
  struct Case {
    const char* typed;
    Next next;
  };
  const Case cases[] = {
      {"n\n", Next::MainMenu},
      {"N\n", Next::MainMenu},
      {"y\n144\ny\n", Next::MainMenu},
      {"\n144\nY\n", Next::MainMenu},
      {"q\n144\nq\n", Next::Termination},  // "Q" is not offered at the introduction
      {"y\n144\nQ\n", Next::Termination},
      {"y\n144\nn\n", Next::CoaxBalun},
      {"y\n144\n\n", Next::CoaxBalun},
  };
  for (const Case& c : cases) {
    FeatureRun r(TMatchCalculator, c.typed);
    EXPECT_EQ(r.next, c.next) << c.typed;
    EXPECT_EQ(r.s.host.keysLeft(), 0u) << c.typed;
  }
}

TEST(TMatch, RefusesAFrequencyWithoutWavelength) {
  // So small a frequency that the wavelength does not fit a float is refused as well, and
  // says so.
  FeatureRun r = calculated("0\n1e-40\n144");
  ASSERT_EQ(r.pages(), 5u);
  EXPECT_EQ(r.row(2, 5), "      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***");
  EXPECT_EQ(r.row(3, 5), "      *** THE FREQUENCY IS TOO SMALL TO CALCULATE ***");
  for (size_t page : {2u, 3u}) EXPECT_EQ(r.row(page, 6), frequencyQuestion);
  EXPECT_EQ(r.lastRow(5), "");
  EXPECT_EQ(r.lastRow(6), frequencyQuestion + " 144");
  EXPECT_EQ(r.lastRow(10),
            "      ARM LENGTH                                   246  mm  or   9  ins");
}

}  // namespace
}  // namespace quendral
