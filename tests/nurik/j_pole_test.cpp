#include "nurik/j_pole.hpp"

#include <gtest/gtest.h>

#include "console/format.hpp"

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
    JPoleDesign j = jPoleFor(c.frequency);
    if (c.inPvc) j = inPvcTube(j);
    SCOPED_TRACE(testing::Message() << c.frequency << (c.inPvc ? " in PVC" : ""));
    EXPECT_EQ(freeFormat(j.wavelength), c.wavelength);
    EXPECT_EQ(freeFormat(j.quarterWave), c.quarterWave);
    EXPECT_EQ(freeFormat(j.radiator), c.radiator);
    EXPECT_EQ(freeFormat(j.tapDistance), c.tap);
    EXPECT_EQ(freeFormat(j.gap), " .25 ");
  }
}

}  // namespace
}  // namespace nurik
