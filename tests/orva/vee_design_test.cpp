#include "orva/vee_design.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "console/cli/design_output.hpp"
#include "console/format/format.hpp"

namespace orva {
namespace {

VeeDesign designFor(float frequency, float height) {
  return std::get<VeeDesign>(designVee({frequency, height}));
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

// Every figure of a design: as the page shows them, then the wavelength as JSON writes it.
std::string shown(const VeeDesign& v) {
  std::string text;
  for (float f : {v.frequency, v.height, v.totalLength, v.totalInches, v.legLength, v.legInches,
                  v.impedance, v.vswr}) {
    std::string number = freeFormat(f);
    text += number.substr(1, number.size() - 2) + " ";
  }
  return text + "/ " + console::shortest(v.wavelength);
}

// A design, or the first answer as asked that gives none: the questions' ranges, ends
// included, and what no question can take.
TEST(DesignVee, FiguresAndRefusals) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  constexpr float inf = std::numeric_limits<float>::infinity();
  const VeeRefusal frequency{VeeAnswer::Frequency, VeeFault::OutOfRange};
  const VeeRefusal height{VeeAnswer::Height, VeeFault::OutOfRange};
  struct Case {
    VeeAnswers answers;
    std::variant<std::string, VeeRefusal> expected;
  };
  const Case cases[] = {
      {{7.2f, 30}, "7.2 30 64.9 778.8 32.45 389.4 70 1.4 / 136.66667"},
      {{14.2f, 35}, "14.2 35 32.9 394.8 16.45 197.4 65 1.3 / 69.29578"},
      {{1.8f, 1}, "1.8 1 259.7 3116.4 129.85 1558.2 90 1.8 / 546.6667"},
      {{450, 1000}, "450 1000 1 12 .5 6 70 1.4 / 2.1866667"},
      {{4.92f, 40}, "4.92 40 95 1140 47.5 570 70 1.4 / 200"},
      {{std::nextafter(1.8f, 0.0f), 30}, frequency},
      {{450.1f, 30}, frequency},
      {{0, 30}, frequency},
      {{-7.2f, 30}, frequency},
      {{nan, 30}, frequency},
      {{inf, 30}, frequency},
      {{7.2f, 0.5f}, height},
      {{7.2f, std::nextafter(1000.0f, 2000.0f)}, height},
      {{7.2f, 0}, height},
      {{7.2f, nan}, height},
      {{0, 0}, frequency},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.answers.frequency << " MHz, " << c.answers.height << " ft");
    std::variant<VeeDesign, VeeRefusal> outcome = designVee(c.answers);
    if (const VeeRefusal* refusal = std::get_if<VeeRefusal>(&c.expected)) {
      ASSERT_TRUE(std::holds_alternative<VeeRefusal>(outcome));
      EXPECT_EQ(std::get<VeeRefusal>(outcome), *refusal);
    } else {
      ASSERT_TRUE(std::holds_alternative<VeeDesign>(outcome));
      EXPECT_EQ(shown(std::get<VeeDesign>(outcome)), std::get<std::string>(c.expected));
    }
  }
}

}  // namespace
}  // namespace orva
