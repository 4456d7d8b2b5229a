/*
 * Checks the calculator designs without any screen: a frequency, and for the balun a cable and a
 * velocity factor, go in, and either a finished design or a refusal comes out. Both travel in one
 * variant, so the tests first assert which of the two it holds and only then take it out with
 * std::get, which throws on the wrong one. Figures with decimals are compared through print masks,
 * whole lengths directly. The refusal cases pin down the limits of the accepted input and which
 * fault is reported first, and the last test ties the two wordings of a refusal together.
 */
#include "quendral/calculators/designs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "console/format/format.hpp"
#include "quendral/calculators/refusal_words.hpp"

namespace quendral {
namespace {

using console::masked;
using A = CalculatorAnswer;
using F = CalculatorFault;

TEST(CalculatorDesigns, FoldedDipole) {
  Designed<FoldedDipoleDesign> designed = foldedDipoleDesign(144);
  ASSERT_TRUE(std::holds_alternative<FoldedDipoleDesign>(designed));
  const FoldedDipoleDesign& d = std::get<FoldedDipoleDesign>(designed);
  EXPECT_EQ(d.frequency, 144);
  // The mask rounds to the places shown, so the checks don't hang on the last bits of a float. The
  // limbs run from 2 to 10 percent of the wavelength: 2081.89 mm gives 41.64 mm at the least, and
  // 81.964 ins gives 8.196 ins at the most.
  EXPECT_EQ(masked("####.##", d.dipole.lambdaMm), "2081.89");
  EXPECT_EQ(masked("#####.##", d.dipole.lengthMm), "  984.73");
  EXPECT_EQ(masked("###.###", d.dipole.lengthIns), " 38.769");
  EXPECT_EQ(masked("###.##", d.limbs.minMm), " 41.64");
  EXPECT_EQ(masked("###.###", d.limbs.maxIns), "  8.196");
}

// The band of the recommended diameters, its ends included; none between the bands.
TEST(CalculatorDesigns, TMatchBandAndArm) {
  struct Case {
    float mhz;
    int band;  // index in TMatchDiameterTable, -1 for none
    float armMm, armIns;
  };
  // The pairs sit on and just past a band's end: 148 is inside and 148.5 outside, 2310 inside and
  // 2311 outside. A frequency without a band is still a full design with an arm length, as 100 Mhz
  // with 354 mm shows.
  const Case cases[] = {
      {144, 1, 246, 9},  {148, 1, 239, 9}, {148.5f, -1, 238, 9}, {100, -1, 354, 13},
      {50, 0, 709, 27},  {54, 0, 656, 25}, {2304, 6, 15, 0},     {2310, 6, 15, 0},
      {2311, -1, 15, 0}, {420, 3, 84, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mhz);
    Designed<TMatchDesign> designed = tMatchDesign(c.mhz);
    ASSERT_TRUE(std::holds_alternative<TMatchDesign>(designed));
    const TMatchDesign& d = std::get<TMatchDesign>(designed);
    EXPECT_EQ(d.frequency, c.mhz);
    // The addresses are compared, not the contents: the design points into the table itself, or is
    // null outside the bands. The test on c.band comes first so that -1 is never turned into an
    // index.
    EXPECT_EQ(d.band, c.band < 0 ? nullptr : &TMatchDiameterTable[static_cast<size_t>(c.band)]);
    EXPECT_EQ(d.arm.mm, c.armMm);
    EXPECT_EQ(d.arm.ins, c.armIns);
  }
  const TMatchDesign at144 = std::get<TMatchDesign>(tMatchDesign(144));
  EXPECT_EQ(masked("####.##", at144.dipole.lambdaMm), "2081.89");
  EXPECT_EQ(masked("#####.##", at144.dipole.lengthMm), "  984.73");
}

TEST(CalculatorDesigns, CoaxBalun) {
  Designed<CoaxBalunDesign> designed = coaxBalunDesign(432, "RG-8/U", .66f);
  ASSERT_TRUE(std::holds_alternative<CoaxBalunDesign>(designed));
  const CoaxBalunDesign& d = std::get<CoaxBalunDesign>(designed);
  EXPECT_EQ(d.frequency, 432);
  EXPECT_EQ(d.cable, "RG-8/U");
  // The f suffix matters: .66 as a double is a different number from the float that is stored, and
  // the comparison is exact.
  EXPECT_EQ(d.velocityFactor, .66f);
  EXPECT_EQ(d.length.mm, 229);
  EXPECT_EQ(d.length.ins, 9);
}

TEST(CalculatorDesigns, BandWavelengthsInTheTablesOrder) {
  BandWavelengths table = bandWavelengths();
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].frequency, BandTable[i].centre);
    EXPECT_EQ(table[i].band, BandTable[i].reportName);
  }
  // Index 3 fixes one known row, 432 Mhz, since the loop above checks only labels and order and no
  // figures.
  EXPECT_EQ(table[3].frequency, 432);
  EXPECT_EQ(masked("#####.##", table[3].mm), "  693.96");
  EXPECT_EQ(masked("###.###", table[3].ins), " 27.321");
}

// Which answer is refused and why; the frequency before the velocity factor.
TEST(CalculatorDesigns, Refusals) {
  struct Case {
    const char* design;
    float mhz, velocityFactor;
    CalculatorRefusal refusal;
  };
  // NaN compares false with every number, so a test for "0 or less" would let it through; it has
  // to be refused as not above zero.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // TooSmallToCalculate is for frequencies above zero whose wavelength no longer fits a float:
  // about 299792.5 / 1e-36 is 3e41 mm, past the limit of 3.4e38. Minus zero equals zero and counts
  // as not above it. In the first balun case both answers are bad, and the frequency is the one
  // named. The velocity factor plays no part in the other two designs.
  const Case cases[] = {
      {"folded dipole", 0, 0, {A::Frequency, F::NotAboveZero}},
      {"folded dipole", -3, 0, {A::Frequency, F::NotAboveZero}},
      {"folded dipole", nan, 0, {A::Frequency, F::NotAboveZero}},
      {"folded dipole", 1e-40f, 0, {A::Frequency, F::TooSmallToCalculate}},
      {"folded dipole", 1e-36f, 0, {A::Frequency, F::TooSmallToCalculate}},
      {"t-match", -0.0f, 0, {A::Frequency, F::NotAboveZero}},
      {"t-match", 1e-38f, 0, {A::Frequency, F::TooSmallToCalculate}},
      {"balun", 0, 1e38f, {A::Frequency, F::NotAboveZero}},
      {"balun", 1e-40f, .66f, {A::Frequency, F::TooSmallToCalculate}},
      {"balun", 144, 1e38f, {A::VelocityFactor, F::OutOfRange}},
      {"balun", 1, 3e38f, {A::VelocityFactor, F::OutOfRange}},
      {"balun", 1, -3e38f, {A::VelocityFactor, F::OutOfRange}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.design) + " " + std::to_string(c.mhz) + " " +
                 std::to_string(c.velocityFactor));
    std::string_view design = c.design;
    std::optional<CalculatorRefusal> refusal;
    // Takes any of the three variant types; an empty result means the design was accepted.
    auto refusalOf = [](const auto& designed) -> std::optional<CalculatorRefusal> {
      if (const CalculatorRefusal* r = std::get_if<CalculatorRefusal>(&designed)) return *r;
      return std::nullopt;
    };
    if (design == "folded dipole") refusal = refusalOf(foldedDipoleDesign(c.mhz));
    if (design == "t-match") refusal = refusalOf(tMatchDesign(c.mhz));
    if (design == "balun") refusal = refusalOf(coaxBalunDesign(c.mhz, "RG", c.velocityFactor));
    // Guards the dereference below, and also catches a design name in the table that matches none
    // of the three calls.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(*refusal, c.refusal);
  }
  // Taken as they stand: the smallest frequencies with figures, a factor of 0 or typed as 66.
  EXPECT_TRUE(std::holds_alternative<FoldedDipoleDesign>(foldedDipoleDesign(1e-30f)));
  // Here the wavelength is about 3e35 mm, which still fits a float.
  EXPECT_TRUE(std::holds_alternative<TMatchDesign>(tMatchDesign(1e-30f)));
  EXPECT_TRUE(std::holds_alternative<CoaxBalunDesign>(coaxBalunDesign(144, "RG", 0)));
  EXPECT_TRUE(std::holds_alternative<CoaxBalunDesign>(coaxBalunDesign(144, "RG", 66)));
}

// The command line's reason is the screen's message without the blanks and stars that place
// it on the page.
TEST(CalculatorDesigns, RefusalWordsSayTheSameOnTheScreenAndTheCommandLine) {
  for (const RefusalWords& words : refusalWordsTable) {
    std::string_view shown = words.shown;
    // In "     *** THE VELOCITY FACTOR IS OUT OF RANGE ***" the first letter is at index 9 and the
    // last at 43, so 35 characters remain; the 1 is added because the last index is itself part of
    // the text.
    size_t first = shown.find_first_not_of(" *");
    size_t last = shown.find_last_not_of(" *");
    EXPECT_EQ(shown.substr(first, last - first + 1), words.reason);
    EXPECT_TRUE(shown.starts_with("     ")) << shown;
  }
}

}  // namespace
}  // namespace quendral
