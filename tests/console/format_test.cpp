#include "console/format/format.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/decimal_comma.hpp"

namespace console {
namespace {

TEST(FreeFormat, SignDigitsAndOneBlank) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {64.9f, " 64.9 "},
      {-3, "-3 "},
      {0.25f, " .25 "},
      {12345678, " 1.234568E+07 "},
      {0, " 0 "},
      {10, " 10 "},
      {1234567, " 1234567 "},
      {10000000, " 1E+07 "},
      {-0.5f, "-.5 "},
      {0.0000001f, " .0000001 "},  // 1 x 10^-7: still fixed
      {0.00000012f, " 1.2E-07 "},
      {0.1234567f, " .1234567 "},
      {0.01234567f, " 1.234567E-02 "},
      {16.78618f, " 16.78618 "},
      {1.100203f, " 1.100203 "},
      {246.0f, " 246 "},
      {10.5f, " 10.5 "},
      {1e20f, " 1E+20 "},
      {-2.5e-9f, "-2.5E-09 "},
      // A tie at the seventh digit goes away from zero; these floats are exact in binary.
      {100.03125f, " 100.0313 "},
      {-100.03125f, "-100.0313 "},
      {12345.125f, " 12345.13 "},
      {4194304.5f, " 4194305 "},
      {9999999.5f, " 1E+07 "},
      // Just below a tie: 1 + 4 x 2^-23 is 1.000000477, not 1.0000005 rounded up again.
      {1.000000476837158203125f, " 1 "},
      {100.03124f, " 100.0312 "},
  };
  inBothLocales([&](const char* locale) {
    for (const Case& c : cases)
      EXPECT_EQ(freeFormat(c.value), c.text) << c.value << " in " << locale;
  });
}

TEST(Masked, RoundsAlignsAndOverflows) {
  struct Case {
    const char* mask;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {"##.##", 0.5, " 0.50"},
      {".###", 0.5, ".500"},
      {"####.##", 29979.25, "%29979.25"},
      {"####.##", 432, " 432.00"},
      {"#####.##", 1487.16, " 1487.16"},
      {"###.###", 58.549, " 58.549"},
      {"###.##", 0, "  0.00"},
      {"##.##", -0.5, "-0.50"},
      {"#.##", -0.5, "-.50"},  // the minus takes the place of the zero
      {"#.##", -1.5, "%-1.50"},
      {"##.##", 9.996, "10.00"},
      {"##.##", 99.996, "%100.00"},
      {".###", 1.5, "%1.500"},
      {"###.###", 16.524, " 16.524"},
      {"####", 12.5, "  13"},  // no point in the mask: none in the text
      {"#####.##", 103478.23, "%103478.23"},
      {"###.###", 0.0005, "  0.001"},
      {"###.##", std::numeric_limits<double>::infinity(), "%Inf"},
      {"###.##", -std::numeric_limits<double>::infinity(), "%-Inf"},
      {"###.##", std::numeric_limits<double>::quiet_NaN(), "%NaN"},
  };
  inBothLocales([&](const char* locale) {
    for (const Case& c : cases) {
      EXPECT_EQ(masked(c.mask, c.value), c.text) << c.mask << " " << c.value << " in " << locale;
      EXPECT_EQ(maskedFromDecimalText(c.mask, c.value), c.text) << c.mask << " " << c.value;
    }
  });
}

TEST(FixedReal, WidthDecimalsAndElevenDigits) {
  struct Case {
    double value;
    int width, decimals;
    const char* text;
  };
  const Case cases[] = {
      {-0.01, 4, 1, "-0.0"},
      {2.5, 6, 3, " 2.500"},
      {12.5, 1, 2, "12.50"},
      {0.05, 1, 1, "0.1"},
      {14.2, 3, 3, "14.200"},
      {300 / 14.2, 3, 3, "21.127"},
      {44.349, 3, 2, "44.35"},
      {44.349 / 3.28, 3, 2, "13.52"},
      {0, 3, 2, "0.00"},
      {0.96, 1, 1, "1.0"},
      {9.96, 1, 1, "10.0"},
      {-9.96, 6, 1, " -10.0"},
      {2.675, 1, 2, "2.68"},                     // 11 digits first: 2.6750000000 rounds up
      {123456789012.5, 1, 1, "123456789010.0"},  // later digits shown as 0
      {1e-12, 1, 3, "0.000"},
      {7.5, 1, 0, "8"},
      {0.123456789012345, 1, 14, "0.12345678901000"},
      // A tie at the 12th digit goes away from zero, as at any other place.
      {123456789.125, 1, 2, "123456789.13"},
      {1234567890.25, 1, 2, "1234567890.30"},
      {12345.0078125, 1, 6, "12345.007813"},
      {-12345.0078125, 1, 6, "-12345.007813"},
      {99999999999.5, 1, 0, "100000000000"},
      {4.9406564584124654e-324, 1, 3, "0.000"},  // the least double, every digit of it
  };
  inBothLocales([&](const char* locale) {
    for (const Case& c : cases)
      EXPECT_EQ(fixedReal(c.value, c.width, c.decimals), c.text)
          << c.value << ":" << c.width << ":" << c.decimals << " in " << locale;
  });
}

TEST(Whole, DigitsAndSign) {
  EXPECT_EQ(whole(0), "0");
  EXPECT_EQ(whole(-32768), "-32768");
  EXPECT_EQ(whole(1234567), "1234567");
}

}  // namespace
}  // namespace console
