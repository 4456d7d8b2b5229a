/*
 * Checks the separate calculations behind a design, one group at a time: boom correction,
 * spacings, gain and beam widths, element lengths, protrusions and bands. designAt supplies a
 * record whose wavelength, ratios and spacings are already worked out, and the functions under
 * test read from it. Most examples build on 432 MHz with ten 4 mm elements on a 20 mm boom, where
 * the wavelength is 693.96 mm, so figures can be followed from one test to the next. Computed
 * lengths are mostly compared as masked text, which sets the precision.
 */
#include "quendral/yagi/figures.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/format/format.hpp"
#include "tests/quendral/yagi/yagi_fixture.hpp"

namespace quendral {
namespace {

using console::masked;
using M = MountingType;

std::string mm(float v) {
  return masked("#####.##", v);
}
std::string in(float v) {
  return masked("###.###", v);
}

TEST(YagiFigures, BoomCorrection) {
  // The ratio is the boom over the wavelength, and it selects a factor that is multiplied by the
  // wavelength: at 50 MHz, 400 / 5995.85 = 0.0667 selects 0.055, which gives 329.77 mm. Mounting 1
  // takes half. A correction of 0 can mean mounting 2 or a boom off the table, and the ratio tells
  // the two apart.
  struct Case {
    float frequency, boomMm;
    M mounting;
    const char* ratio;  // "" where the mounting has none
    const char* correctionMm;
  } cases[] = {
      {432, 20, M::NotInsulated, ".02882", "    9.72"},
      {432, 20, M::InsulatedThru, ".02882", "    4.86"},
      {432, 20, M::InsulatedFrom, "", "    0.00"},
      {50, 400, M::NotInsulated, ".06671", "  329.77"},   // k = 0.055, the last row
      {144, 150, M::NotInsulated, ".07205", "    0.00"},  // off the table
  };
  for (const Case& c : cases) {
    YagiDesign d = designAt(c.frequency, 10, 4, c.boomMm, c.mounting).design;
    EXPECT_EQ(mm(d.boomCorrectionMm), c.correctionMm) << c.frequency << " " << c.boomMm;
    if (*c.ratio)
      EXPECT_EQ(masked(".#####", d.boomRatio), c.ratio) << c.frequency;
    else
      EXPECT_EQ(d.boomRatio, 0.0f);
  }
  EXPECT_EQ(masked("####.##", designAt(432, 10, 4, 20, M::NotInsulated).design.wavelengthMm),
            " 693.96");
  // The radius counts here, not the diameter: a 4 mm element gives 2 / 693.96 = 0.002882.
  EXPECT_EQ(masked(".#######", designAt(432, 10, 4, 20, M::NotInsulated).design.radiusRatio),
            ".0028820");

  // Each bound belongs to the next row: "below" is strict.
  EXPECT_FLOAT_EQ(boomCorrectionFactor(0), 0.0018f);
  EXPECT_FLOAT_EQ(boomCorrectionFactor(0.0049f), 0.0018f);
  EXPECT_FLOAT_EQ(boomCorrectionFactor(0.005f), 0.003f);
  EXPECT_FLOAT_EQ(boomCorrectionFactor(0.0699f), 0.055f);
  // The limit itself is already off the table and gives a factor of 0, in line with the refusal of
  // a boom at exactly that ratio.
  EXPECT_FLOAT_EQ(boomCorrectionFactor(0.07f), 0);
}

TEST(YagiFigures, SpacingsAndBoomLength) {
  RunValues r = designAt(432, 10, 4, 20, M::NotInsulated);
  // Spacings are fixed fractions of the wavelength for their place in the row. The first is 0.185
  // of 693.96 mm, the second 0.079 and the third 0.18.
  EXPECT_EQ(mm(r.elements[1].spacingMm), "  128.38");
  EXPECT_EQ(mm(r.elements[2].spacingMm), "   54.82");
  EXPECT_EQ(mm(r.elements[3].spacingMm), "  124.91");
  EXPECT_EQ(mm(r.elements[9].spacingMm), "  229.70");
  EXPECT_EQ(r.elements[10].spacingMm, 0.0f);  // nine spacings for ten elements
  EXPECT_EQ(mm(r.design.boomLengthMm), " 1487.16");
  EXPECT_EQ(in(r.design.boomLengthMm * inchesPerMm), " 58.549");
  // The nine spacings add up to 1487.16 mm, and divided by 693.96 that is 2.143 wavelengths.
  EXPECT_EQ(masked("##.###", r.design.boomWavelengths), " 2.143");
  std::vector<float> positions = progressivePositions(r.design, r.elements);
  // This list starts at 0 while the elements start at 1, so positions[9] belongs to element 10. It
  // has one entry more than there are elements, the last being the full boom with 13 mm added at
  // the far end.
  ASSERT_EQ(positions.size(), 11u);  // boom end, ten elements, fabrication length
  EXPECT_EQ(mm(positions[0]), "   13.00");
  EXPECT_EQ(mm(positions[1]), "  141.38");
  EXPECT_EQ(mm(positions[9]), " 1500.16");
  EXPECT_EQ(mm(positions.back()), " 1513.16");
  EXPECT_EQ(in(positions.back() * inchesPerMm), " 59.573");

  // At three times 432 MHz the same places get a third of the spacing: 128.38 mm becomes 42.79 mm.
  RunValues at1296 = designAt(1296, 4, 3, 10, M::InsulatedFrom);
  EXPECT_EQ(mm(at1296.elements[1].spacingMm), "   42.79");
  EXPECT_EQ(mm(at1296.elements[2].spacingMm), "   18.27");
  EXPECT_EQ(mm(at1296.elements[3].spacingMm), "   41.64");

  // The boom in wavelengths depends on the element count alone.
  for (float frequency : {50.0f, 432.0f, 2304.0f}) {
    EXPECT_EQ(
        masked("##.##", designAt(frequency, 20, 4, 10, M::InsulatedFrom).design.boomWavelengths),
        " 6.00");
    EXPECT_EQ(
        masked("##.###", designAt(frequency, 48, 4, 10, M::InsulatedFrom).design.boomWavelengths),
        "17.254");
  }

  // A fractional count runs the loops to the whole number below it.
  RunValues fractional = designAt(432, 10.5f, 4, 20, M::NotInsulated);
  // Exact equality is right here, because the half element must not add even a part of a spacing.
  EXPECT_EQ(fractional.design.boomLengthMm, r.design.boomLengthMm);
  EXPECT_EQ(progressivePositions(fractional.design, fractional.elements), positions);
}

TEST(YagiFigures, TwoElements) {
  RunValues r = designAt(144, 2, 4, 20, M::InsulatedFrom);
  EXPECT_EQ(r.elements[2].spacingMm, 0.0f);
  // The single spacing, reflector to driven element, is the whole boom, hence the same 0.185.
  EXPECT_EQ(masked("#.###", r.design.boomWavelengths), "0.185");
  EXPECT_EQ(masked("##.##", gainFor(r.design.boomWavelengths)), " 3.50");  // 3.5059 truncated
  EXPECT_EQ(r.design.horizontalBeamWidth, 52);
  EXPECT_EQ(r.design.verticalBeamWidth, 70);
  std::vector<float> positions = progressivePositions(r.design, r.elements);
  ASSERT_EQ(positions.size(), 3u);
  EXPECT_FLOAT_EQ(positions.back(), r.elements[1].spacingMm + 26);
}

// The longest design of the lowest band needs more digits than the masks have: six before the
// point where there are five, and four where there are three. The numbers stay complete behind
// their percent sign.
TEST(YagiFigures, FiftyMegahertzFortyEightElementsOverflowTheMasks) {
  RunValues r = designAt(50, 48, 4, 20, M::InsulatedFrom);
  std::vector<float> positions = progressivePositions(r.design, r.elements);
  EXPECT_EQ(mm(positions.back()), "%103478.23");
  EXPECT_EQ(in(positions.back() * inchesPerMm), "%4073.938");
  EXPECT_EQ(masked("##.##", gainFor(r.design.boomWavelengths)), "18.81");
  EXPECT_EQ(r.design.horizontalBeamWidth, 16);
  EXPECT_EQ(r.design.verticalBeamWidth, 18);
}

TEST(YagiFigures, BeamWidthRowsIncludeTheirBound) {
  // A boom of exactly 1 wavelength still belongs to the first row and 1.0001 to the next. The boom
  // correction table treats its bounds the other way round, so the two lookups cannot share a
  // comparison.
  struct Case {
    float boomWavelengths, horizontal, vertical;
  } cases[] = {
      {0.185f, 52, 70},  {1, 52, 70},      {1.0001f, 46, 60},     {2, 36, 43},
      {2.0001f, 33, 38}, {2.143f, 33, 38}, {12.5f, 16.5f, 18.5f}, {17.254f, 16, 18},
  };
  for (const Case& c : cases) {
    BeamWidths w = beamWidthsFor(c.boomWavelengths);
    EXPECT_EQ(w.horizontal, c.horizontal) << c.boomWavelengths;
    EXPECT_EQ(w.vertical, c.vertical) << c.boomWavelengths;
  }
}

TEST(YagiFigures, DesignDetailsOfTheTypicalDesign) {
  YagiDesign d = designAt(432, 10, 4, 20, M::NotInsulated).design;
  EXPECT_EQ(masked("##.##", gainFor(d.boomWavelengths)), "11.77");
  EXPECT_EQ(d.horizontalBeamWidth, 33);
  EXPECT_EQ(d.verticalBeamWidth, 38);
  // The stacking distances work out as 51 wavelengths divided by the beam width: 693.96 x 51 / 33
  // is 1072.49 mm and, with 38, 931.37 mm. A narrower beam therefore needs wider stacking. They
  // are held in metres, hence the factor of 1000.
  DesignFigures f = designFiguresFor(d);
  EXPECT_EQ(mm(f.horizontalStackingM * 1000), " 1072.49");
  EXPECT_EQ(in(f.horizontalStackingM * 1000 * inchesPerMm), " 42.224");
  EXPECT_EQ(mm(f.verticalStackingM * 1000), "  931.37");
  EXPECT_EQ(in(f.verticalStackingM * 1000 * inchesPerMm), " 36.668");
  EXPECT_EQ(masked("##.##", f.bandwidthMhz), " 6.05");
  EXPECT_EQ(masked("##.##", f.toleranceMm), " 2.08");
  EXPECT_EQ(in(f.toleranceIn), "  0.081");
  EXPECT_EQ(mm(f.wavelengthMmShown), "  693.96");
  EXPECT_EQ(in(f.wavelengthInShown), " 27.321");
}

TEST(YagiFigures, ThicknessCorrection) {
  // At the reference thickness the correction must give back the length it was given. The small
  // tolerance allows for float rounding on the way.
  for (float length : {0.40f, 0.44f, 0.473f, 0.49f})
    EXPECT_NEAR(thicknessCorrection(length, referenceRadiusRatio), length, 2e-6f) << length;

  // A 10 mm element has a ratio of 5 / 693.96 = 0.007205, well above the reference, so the four
  // results below all come out shorter than the lengths put in.
  float thick = designAt(432, 10, 10, 20, M::InsulatedFrom).design.radiusRatio;
  EXPECT_EQ(masked(".#######", thick), ".0072050");
  EXPECT_EQ(masked(".######", thicknessCorrection(0.44f, thick)), ".424084");
  EXPECT_EQ(masked(".######", thicknessCorrection(0.40f, thick)), ".375447");
  EXPECT_EQ(masked(".######", thicknessCorrection(0.49f, thick)), ".486931");
  EXPECT_EQ(masked(".######", thicknessCorrection(0.473f, thick)), ".465341");
  // Thicker elements are shorter, thinner ones longer.
  EXPECT_LT(thicknessCorrection(0.44f, 0.004f), thicknessCorrection(0.44f, referenceRadiusRatio));
  EXPECT_GT(thicknessCorrection(0.44f, 0.002f), thicknessCorrection(0.44f, referenceRadiusRatio));
}

// Where a step would divide by zero or leave the float range the length has no value (NaN),
// never an infinity and never a division by zero.
TEST(YagiFigures, ThicknessCorrectionWithoutAValue) {
  // Turns an element diameter into the radius ratio it has at 432 MHz, so that the cases can be
  // stated in millimetres.
  auto ratioAt432 = [](float elementMm) {
    return designAt(432, 10, elementMm, 20, M::InsulatedFrom).design.radiusRatio;
  };
  struct Case {
    const char* what;
    float length;
    float radiusRatio;
  } cases[] = {
      {"no radius", 0.49f, 0},
      {"1e-38 mm: 1 / ratio overflows", 0.49f, ratioAt432(1e-38f)},
      {"250.43 mm: the thickness term near 0", 0.49f, ratioAt432(250.43f)},
      {"a length too long to double", 3e38f, referenceRadiusRatio},
      {"a length of 0", 0, referenceRadiusRatio},
  };
  // isnan is needed because an infinity would be wrong too, and NaN does not compare equal even to
  // itself.
  for (const Case& c : cases)
    EXPECT_TRUE(std::isnan(thicknessCorrection(c.length, c.radiusRatio))) << c.what;
  // A diameter only 0.07 mm larger has a value again, so the failure is confined to the
  // neighbourhood of the zero and is not an upper limit on thickness.
  EXPECT_FALSE(std::isnan(thicknessCorrection(0.49f, ratioAt432(250.5f))));
}

// Director 1 at 0.44 wavelength, director 46 at 0.40.
CurveValues taper() {
  // Directors 2 to 45 share 0.42. Only the two ends differ, so a length taken from the wrong end
  // of the curve shows at once.
  CurveValues curve{};
  curve.fill(0.42f);
  curve.front() = 0.44f;
  curve.back() = 0.40f;
  return curve;
}

TEST(YagiFigures, ElementLengths) {
  // At 432 MHz a 4 mm element has the reference thickness, so a length is simply its fraction of
  // the wavelength: 0.44 x 693.96 = 305.34 mm. For 10 mm the fraction is corrected to 0.424084
  // first, giving 294.30 mm. Mounting 3 then adds 9.72 mm, and 305.34 becomes 315.06.
  struct Case {
    float elementMm;
    M mounting;
    const char *director1, *director46, *reflector, *dipole;
  } cases[] = {
      {10, M::InsulatedFrom, "  294.30", "  260.55", "  337.91", "  322.93"},
      {4, M::InsulatedFrom, "  305.34", "  277.59", "  340.04", "  328.24"},
      // The boom correction (9.72 mm) goes on the reflector and the directors only.
      {4, M::NotInsulated, "  315.06", "  287.30", "  349.76", "  328.24"},
      {4, M::InsulatedThru, "  310.20", "  282.44", "  344.90", "  328.24"},
  };
  for (const Case& c : cases) {
    RunValues r = designAt(432, 5, c.elementMm, 20, c.mounting);
    // Writes into the design and the elements that designAt prepared. It relies on the wavelength,
    // radius ratio and boom correction already being there.
    computeElementLengths(r.design, r.elements, taper());
    EXPECT_EQ(mm(r.elements[3].lengthMm), c.director1) << c.elementMm;
    // Lengths are worked out for the whole curve whatever the element count. Director 46 is
    // elements[48], after the reflector and the driven element.
    EXPECT_EQ(mm(r.elements[48].lengthMm), c.director46) << c.elementMm;  // beyond the 5 elements
    EXPECT_EQ(mm(r.design.reflectorLengthMm), c.reflector) << c.elementMm;
    EXPECT_EQ(mm(r.design.dipoleLengthMm), c.dipole) << c.elementMm;
  }
}

TEST(YagiFigures, Protrusion) {
  // The boom and the bushing are taken off in different ways: the boom from the length before
  // halving, the bushing from each half. In the last case (30 - 20) / 2 - 10 = -5, and the
  // negative result is kept, not raised to 0.
  struct Case {
    float lengthMm, bushingMm, boomMm;
    const char *mm, *inches;
  } cases[] = {
      {344.90f, 3, 20, "  159.45", "  6.278"},  // the reflector of 432 MHz, 4 mm, mounting 1
      {328.24f, 3, 20, "  151.12", "  5.950"},  // its folded dipole
      {328.24f, 0, 20, "  154.12", "  6.068"},  // no bushing: half of length less boom
      {30, 10, 20, "   -5.00", " -0.197"},      // a bushing too thick for the element
  };
  for (const Case& c : cases) {
    Protrusion p = protrusionFor(c.lengthMm, c.bushingMm, c.boomMm);
    EXPECT_EQ(mm(p.mm), c.mm) << c.lengthMm;
    EXPECT_EQ(in(p.inches), c.inches) << c.lengthMm;
  }
}

TEST(YagiFigures, BandsAndBoomLimits) {
  struct Case {
    float frequency;
    const char* band;  // "" for none
  } cases[] = {{435, "  70 CM   Band"}, {470, ""},   {148, "   2 M    Band"},
               {50, "   6 M    BAND"},  {49.9f, ""}, {2310, "  13 CM   Band"}};
  for (const Case& c : cases) {
    // The result is null when no band holds the frequency. 50 MHz is inside its band and 49.9 is
    // not, so the lower edge is included.
    const Band* band = bandFor(c.frequency);
    EXPECT_EQ(band ? band->reportName : "", c.band) << c.frequency;
  }
  const char* limits[] = {" 419.71", " 145.73", "  94.53", "  48.58",
                          "  23.24", "  16.19", "   9.11"};
  // The index serves both arrays, so limits must keep one entry for each row of BandTable, in the
  // same order. A limit is 0.07 of the wavelength at the band's frequency: 5995.85 x 0.07 = 419.71
  // mm for 50 MHz.
  for (size_t i = 0; i < BandTable.size(); ++i)
    EXPECT_EQ(masked("####.##", maximumBoomDiameterMm(BandTable[i])), limits[i]) << i;
  EXPECT_EQ(in(maximumBoomDiameterMm(BandTable[0]) / mmPerInch), " 16.524");
}

}  // namespace
}  // namespace quendral
