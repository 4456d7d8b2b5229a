#include "nurik/j_pole.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

#include "console/format/format.hpp"

namespace nurik {
namespace {

using console::freeFormat;

TEST(JPole, FiguresAsPrinted) {
  struct Case {
    float frequency;
    bool inPvc;
    const char *wavelength, *quarterWave, *radiator, *tap;
  };
  const Case cases[] = {
      {146, false, " 80.89726 ", " 16.78618 ", " 39.03293 ", " 1.100203 "},
      {146, true, " 80.89726 ", " 15.94687 ", " 37.08128 ", " 1.045193 "},
      // No range test: a negative frequency gives negative lengths.
      {-146, false, "-80.89726 ", "-16.78618 ", "-39.03293 ", "-1.100203 "},
  };
  for (const Case& c : cases) {
    JPoleDesign design = std::get<JPoleDesign>(designJPole({c.frequency}));
    const JPoleDimensions& j = c.inPvc ? design.inPvc : design.computed;
    SCOPED_TRACE(testing::Message() << c.frequency << (c.inPvc ? " in PVC" : ""));
    EXPECT_EQ(freeFormat(j.wavelength), c.wavelength);
    EXPECT_EQ(freeFormat(j.quarterWave), c.quarterWave);
    EXPECT_EQ(freeFormat(j.radiator), c.radiator);
    EXPECT_EQ(freeFormat(j.tapDistance), c.tap);
    EXPECT_EQ(freeFormat(j.gap), " .25 ");
  }
}

// Refused: a frequency of 0 (of either sign), one so near 0 that the wavelength is too long
// for a float, and what no question can take. Frequencies whose figures all fit are designs.
TEST(DesignJPole, FrequenciesWithoutDimensions) {
  const JPoleRefusal none{JPoleAnswer::Frequency, JPoleFault::NoDimensions};
  struct Case {
    float frequency;
    bool refused;
  };
  const Case cases[] = {
      {0, true},
      {-0.0f, true},
      {1e-38f, true},
      {3e-35f, true},
      {std::numeric_limits<float>::quiet_NaN(), true},
      {std::numeric_limits<float>::infinity(), true},
      {4e-35f, false},
      {1e-30f, false},
      {3e38f, false},
      {-1e38f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frequency);
    std::variant<JPoleDesign, JPoleRefusal> outcome = designJPole({c.frequency});
    if (c.refused) {
      ASSERT_TRUE(std::holds_alternative<JPoleRefusal>(outcome));
      EXPECT_EQ(std::get<JPoleRefusal>(outcome), none);
    } else {
      ASSERT_TRUE(std::holds_alternative<JPoleDesign>(outcome));
      EXPECT_EQ(std::get<JPoleDesign>(outcome).frequency, c.frequency);
    }
  }
}

}  // namespace
}  // namespace nurik
