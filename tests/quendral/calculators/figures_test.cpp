/*
 * Checks the bare arithmetic behind the calculators: wavelengths, dipole and limb sizes, the
 * T-match arm and the balun length, each from a frequency in Mhz. Figures shown with decimals are
 * compared as the text their print mask makes, so rounding and overflow marks are part of the
 * expectation. The arm and the balun come out as whole numbers, already cut down, and are compared
 * as numbers.
 */
#include "quendral/calculators/figures.hpp"

#include <gtest/gtest.h>

#include "console/format/format.hpp"
#include "quendral/design.hpp"

namespace quendral {
namespace {

using console::masked;

// Each figure through the mask its screen shows it with.
TEST(CalculatorFigures, FoldedDipole) {
  struct Case {
    float mhz;
    const char *lambdaMm, *lambdaIns, *lengthMm, *lengthIns;
    const char *limbMinMm, *limbMaxMm, *limbMinIns, *limbMaxIns;
  };
  // The dipole is .473 of the wavelength: 2081.89 mm gives 984.73 mm. Where a number needs more
  // places than its mask has, the mask prints it in full behind a "%", as with 2997.92 in
  // "###.##".
  const Case cases[] = {
      {144, "2081.89", " 81.964", "  984.73", " 38.769", " 41.64", "208.19", "  1.639", "  8.196"},
      // Below about 30 Mhz the wavelength has five places before the point.
      {10, "%29979.25", "%1180.283", "14180.18", "558.275", "599.58", "%2997.92", " 23.606",
       "118.029"},
      {2304, " 130.12", "  5.123", "   61.55", "  2.423", "  2.60", " 13.01", "  0.102", "  0.512"},
  };
  for (const Case& c : cases) {
    DipoleFigures dipole = dipoleFigures(c.mhz);
    LimbRange limb = limbRange(c.mhz);
    EXPECT_EQ(masked("####.##", dipole.lambdaMm), c.lambdaMm) << c.mhz;
    EXPECT_EQ(masked("###.###", dipole.lambdaIns), c.lambdaIns) << c.mhz;
    EXPECT_EQ(masked("#####.##", dipole.lengthMm), c.lengthMm) << c.mhz;
    EXPECT_EQ(masked("###.###", dipole.lengthIns), c.lengthIns) << c.mhz;
    EXPECT_EQ(masked("###.##", limb.minMm), c.limbMinMm) << c.mhz;
    EXPECT_EQ(masked("###.##", limb.maxMm), c.limbMaxMm) << c.mhz;
    EXPECT_EQ(masked("###.###", limb.minIns), c.limbMinIns) << c.mhz;
    EXPECT_EQ(masked("###.###", limb.maxIns), c.limbMaxIns) << c.mhz;
  }
}

// Whole numbers, rounded down: 144 Mhz is 246.18 mm and 9.69 ins before INT.
TEST(CalculatorFigures, TMatchArm) {
  struct Case {
    float mhz, mm, ins;
  };
  // Inches are cut as well, so a short arm can show none at all: 2304 Mhz gives 15.39 mm, about .6
  // ins, hence 15 and 0.
  const Case cases[] = {{144, 246, 9}, {100, 354, 13}, {2304, 15, 0}, {50, 709, 27}};
  for (const Case& c : cases) {
    ArmLength arm = tMatchArm(c.mhz);
    EXPECT_EQ(arm.mm, c.mm) << c.mhz;
    EXPECT_EQ(arm.ins, c.ins) << c.mhz;
  }
}

TEST(CalculatorFigures, BalunLength) {
  struct Case {
    float mhz, velocityFactor, mm, ins;
  };
  // Half the wavelength times the factor, then cut: 1296 Mhz gives 115.66 mm, times .70 is 80.96
  // mm or 3.19 ins, hence 80 and 3.
  const Case cases[] = {
      {432, .66f, 229, 9},    {144, .66f, 687, 27},  // 27.05 ins: truncated, not rounded
      {144, 66, 68702, 2704},                        // a factor typed as 66 is taken as it stands
      {144, 0, 0, 0},         {1296, .70f, 80, 3},
  };
  for (const Case& c : cases) {
    BalunLength length = balunLength(c.mhz, c.velocityFactor);
    EXPECT_EQ(length.mm, c.mm) << c.mhz << " " << c.velocityFactor;
    EXPECT_EQ(length.ins, c.ins) << c.mhz << " " << c.velocityFactor;
  }
}

TEST(CalculatorFigures, BandWavelengths) {
  struct Case {
    const char *mm, *ins;
  };
  // Rows must stand in the order of BandTable, since they are matched by index. Its size sets the
  // length here: a row too many does not compile, a row too few leaves null pointers.
  const Case cases[BandTable.size()] = {
      {" 5995.85", "236.057"}, {" 2081.89", " 81.964"}, {" 1350.42", " 53.166"},
      {"  693.96", " 27.321"}, {"  332.00", " 13.071"},  // 331.996, rounded
      {"  231.32", "  9.107"}, {"  130.12", "  5.123"},
  };
  for (size_t i = 0; i < BandTable.size(); ++i) {
    // Inches are derived from the unrounded millimetres, and the masks round where the arm and
    // balun lengths are cut.
    float mm = wavelengthMm(BandTable[i].centre);
    EXPECT_EQ(masked("#####.##", mm), cases[i].mm) << BandTable[i].centre;
    EXPECT_EQ(masked("###.###", mm / mmPerInch), cases[i].ins) << BandTable[i].centre;
  }
}

}  // namespace
}  // namespace quendral
