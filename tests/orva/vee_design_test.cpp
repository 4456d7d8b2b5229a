#include "orva/vee_design.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console/format.hpp"

namespace orva {
namespace {

VeeDesign designFor(float frequency, float height) {
  VeeDesign vee;
  vee.lengthConstant = halfWaveFeetMhz;
  vee.frequency = frequency;
  vee.height = height;
  computeVee(vee);
  return vee;
}

using console::freeFormat;

TEST(VeeDesign, WorkedExamples) {
  struct Case {
    float frequency, height;
    const char *total, *inches, *leg, *legInches;
    float ratio, impedance, vswr;
  };
  const Case cases[] = {
      {7.2f, 30, " 64.9 ", " 778.8 ", " 32.45 ", " 389.4 ", 0.2195f, 70, 1.4f},
      {14.2f, 35, " 32.9 ", " 394.8 ", " 16.45 ", " 197.4 ", 0.505f, 65, 1.3f},
      // The ends of both ranges.
      {1.8f, 1, " 259.7 ", " 3116.4 ", " 129.85 ", " 1558.2 ", 0.00183f, 90, 1.8f},
      {450, 1000, " 1 ", " 12 ", " .5 ", " 6 ", 457.3f, 70, 1.4f},
  };
  for (const Case& c : cases) {
    VeeDesign vee = designFor(c.frequency, c.height);
    SCOPED_TRACE(c.frequency);
    EXPECT_EQ(freeFormat(vee.totalLength), c.total);
    EXPECT_EQ(freeFormat(vee.totalInches), c.inches);
    EXPECT_EQ(freeFormat(vee.totalLength / 2), c.leg);
    EXPECT_EQ(freeFormat(vee.totalInches / 2), c.legInches);
    EXPECT_NEAR(vee.height / vee.wavelength, c.ratio, c.ratio * 1e-3f);
    EXPECT_EQ(vee.impedance, c.impedance);
    EXPECT_EQ(vee.vswr, c.vswr);
  }
}

// Every row: a ratio inside it, one just under its upper bound, and its lower bound itself,
// which belongs to it rather than to the row below.
TEST(FeedPointTable, EveryRowAndItsBounds) {
  struct Row {
    float low, high, impedance, vswr;
  };
  const Row rows[] = {
      {0, 0.05f, 90, 1.8f},    {0.05f, 0.1f, 45, 1.1f}, {0.1f, 0.15f, 55, 1.1f},
      {0.15f, 0.2f, 60, 1.2f}, {0.2f, 0.25f, 70, 1.4f}, {0.25f, 0.3f, 75, 1.5f},
      {0.3f, 0.35f, 85, 1.7f}, {0.35f, 0.4f, 80, 1.6f}, {0.4f, 0.45f, 75, 1.5f},
      {0.45f, 0.5f, 70, 1.4f}, {0.5f, 0.55f, 65, 1.3f}, {0.55f, 0.6f, 55, 1.1f},
      {0.6f, 0.65f, 60, 1.2f}, {0.65f, 0.7f, 65, 1.3f}, {0.7f, 1e6f, 70, 1.4f},
  };
  for (const Row& row : rows) {
    for (float ratio : {row.low, (row.low + row.high) / 2, std::nextafter(row.high, 0.0f)}) {
      const FeedPointRow& found = feedPointFor(ratio);
      EXPECT_EQ(found.impedance, row.impedance) << ratio;
      EXPECT_EQ(found.vswr, row.vswr) << ratio;
    }
  }
}

// At 4.92 MHz the wavelength is 200 ft, so every tenth of a wavelength up to 0.7 is a height
// of whole feet, and the computed ratio lands exactly on each bound.
TEST(FeedPointTable, HeightsExactlyOnABound) {
  struct Case {
    float height, impedance, vswr;
  };
  const Case cases[] = {{10, 45, 1.1f},  {20, 55, 1.1f},  {30, 60, 1.2f},  {40, 70, 1.4f},
                        {50, 75, 1.5f},  {60, 85, 1.7f},  {70, 80, 1.6f},  {80, 75, 1.5f},
                        {90, 70, 1.4f},  {100, 65, 1.3f}, {110, 55, 1.1f}, {120, 60, 1.2f},
                        {130, 65, 1.3f}, {140, 70, 1.4f}};
  int bound = 1;
  for (const Case& c : cases) {
    VeeDesign vee = designFor(4.92f, c.height);
    ASSERT_EQ(vee.height / vee.wavelength, static_cast<float>(bound++ * 0.05)) << c.height;
    EXPECT_EQ(vee.impedance, c.impedance) << c.height;
    EXPECT_EQ(vee.vswr, c.vswr) << c.height;
  }
}

}  // namespace
}  // namespace orva
