/*
 * Checks the five-element log periodic design from two sides: its figures, taken straight from the
 * design function, and the pages its screen shows for a scripted list of answers. Figures are
 * compared as rounded text, in the form the pages print. The screen tests give one answer to each
 * question in turn, then fetch a page by the prompt it waits at; an optional number picks a repeat
 * of that prompt, counting from zero. The later tests follow refused entries, each of which sounds
 * one tone.
 */
#include "tavik/designs/log_periodic.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "console/format/format.hpp"
#include "tavik/designs/designs.hpp"
#include "tests/tavik/tavik_session.hpp"

namespace tavik {
namespace {

using suite_test::SessionRun;

// Comparing text at two decimals lets the expected values be written as the page prints them, with
// no tolerance to choose.
std::string twoPlaces(double value) {
  return console::fixedReal(value, 3, 2);
}

// The design function returns a variant, and std::get throws std::bad_variant_access if it holds
// anything but a design, so both frequencies must be ones the design accepts.
LogPeriodicDesign designFor(double lowest, double highest) {
  return std::get<LogPeriodicDesign>(designLogPeriodic({lowest, highest}));
}

// The expected values hang together: 13.3 is 0.95 of 14, the operating bandwidth is 21.45 / 13.3 =
// 1.61, and the structure bandwidth is 1.25 times the unrounded 1.6128, which gives 2.02 where
// 1.61 would give 2.01.
TEST(LogPeriodic, FiguresFrom14To21_45MHz) {
  LogPeriodicDesign d = designFor(14, 21.45);
  EXPECT_DOUBLE_EQ(d.designFrequency, 13.3);
  // Elements run from shortest to longest, each about 0.9 of the next, as 16.65 / 18.50 shows. The
  // design holds full lengths, so they are halved here to compare with the arms A to E on the
  // page.
  const char* const halves[] = {"12.14", "13.48", "14.98", "16.65", "18.50"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(twoPlaces(d.elementFeet[i] / 2), halves[i]) << i;
  const char* const spacings[] = {"2.70", "3.00", "3.33", "3.70"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(twoPlaces(d.spacings[i].feet), spacings[i]) << i;
  EXPECT_EQ(twoPlaces(d.operatingBandwidth), "1.61");
  EXPECT_EQ(twoPlaces(d.structureBandwidth), "2.02");
  // The rounded spacings add up to 12.73, not 12.72, because the total is rounded from its own
  // unrounded value.
  EXPECT_EQ(twoPlaces(d.arrayLength.feet), "12.72");
  EXPECT_EQ(twoPlaces(d.lineImpedance), "570.77");
  EXPECT_EQ(twoPlaces(d.lineSpacingInches), "4.96");
  EXPECT_EQ(twoPlaces(d.lineSpacingCm), "12.59");
}

// The highest frequency changes the bandwidths only.
TEST(LogPeriodic, TheHighestFrequencyMovesOnlyTheBandwidths) {
  // Exact comparison of doubles is right here: figures that don't depend on the highest frequency
  // must come out bit for bit the same in both designs.
  LogPeriodicDesign a = designFor(14, 21.45), b = designFor(14, 29);
  EXPECT_NE(a.operatingBandwidth, b.operatingBandwidth);
  EXPECT_NE(a.structureBandwidth, b.structureBandwidth);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.elementFeet[i], b.elementFeet[i]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.spacings[i].feet, b.spacings[i].feet);
  EXPECT_EQ(a.arrayLength.feet, b.arrayLength.feet);
  EXPECT_EQ(a.lineImpedance, b.lineImpedance);
  EXPECT_EQ(a.lineSpacingInches, b.lineSpacingInches);
}

TEST(LogPeriodic, ResultAndDataPages) {
  // The two empty answers press Enter at the two page prompts, so the screen runs to its end.
  SessionRun r = ScreenRun(LogPeriodicYagiScreen, {"14", "21.45", "", ""});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.asking(" <enter> for more data...").text(), suite_test::page(R"(
 Tavik v1.7

 Five Element Log Periodic Yagi Design

                            feed
                 ────<A>─────┤├─────<A>────             A = 12.14 ft  <3.70 m>
              /              ││
            S1               └┐                        S1 = 2.70 ft  <0.82 m>
              \              ││
                ─────<B>─────┤├─────<B>─────            B = 13.48 ft  <4.11 m>
             /               ││
           S2                └┐                        S2 = 3.00 ft  <0.91 m>
             \               ││
               ─────<C>──────┤├──────<C>─────           C = 14.98 ft  <4.57 m>
            /                ││
          S3                 └┐                        S3 = 3.33 ft  <1.02 m>
            \                ││
              ──────<D>──────┤├──────<D>──────          D = 16.65 ft  <5.08 m>
           /                 ││
         S4                  └┐                        S4 = 3.70 ft  <1.13 m>
           \                 ││
             ──────<E>───────┤├───────<E>──────         E = 18.50 ft  <5.64 m>

 <enter> for more data...
)"));
  EXPECT_EQ(r.asking(" <enter> for Main Menu...").text(), suite_test::page(R"(
 Tavik v1.7

 5-Element Log Periodic Yagi cont.

 Additional data: tau            0.90
                  sigma          0.05
                  operating BW   1.61
                  structure BW   2.02
                  array BW       1.25
                  array length   12.72 ft  <3.88 m>
                  array ZO       570.77 Ohms   <phasing line>
                  spacing        4.96 in  <12.59 cm>   <phasing line>

 This design assumes #12 copper-weld wire throughout, and a design
 feed-point impedance of 208 ohms, which with a 4:1 balun gives a
 near-perfect match to 52-ohm coax.

 Mounted at least 1/2 wavelength above ground at the lowest design
 frequency, the array should give a gain of 6 to 8 dBi.
 A computer analysis of various 3- and 4-band arrays of this design
 gave an average gain of 7.1 dBi.

 <enter> for Main Menu...
)"));
}

// A highest frequency not above the lowest asks again for the highest only, after the tone
// and a blank line; the lowest is checked as every design frequency is.
TEST(LogPeriodic, EntryErrors) {
  // Of the six answers, 30 is refused as the lowest and 14 is taken; then 14, 10 and 30 are
  // refused as the highest and 21.45 is taken. That makes four tones.
  SessionRun r = ScreenRun(LogPeriodicYagiScreen, {"30", "14", "14", "10", "30", "21.45"});
  EXPECT_EQ(r.tones(), 4);
  EXPECT_TRUE(r.asked(" <enter> for more data..."));
  // Index 3 is the fourth time the highest frequency is asked, so the page holds all the earlier
  // refusals.
  const console::Screen& page = r.asking("Enter highest design frequency", 3);
  EXPECT_EQ(page.text(), suite_test::page(R"(
 Tavik v1.7

 Five Element Log Periodic Yagi Design

 Enter lowest design frequency <mhz>: 30
 Entry error!  Must be < 30

 Enter lowest design frequency <mhz>: 14
 Enter highest design frequency <mhz>: 14

 Entry error!  Must be > 14.00

 Enter highest design frequency <mhz>: 10

 Entry error!  Must be > 14.00

 Enter highest design frequency <mhz>: 30
 Entry error!  Must be < 30

 Enter highest design frequency <mhz>:
)"));
}

// The highest must lie strictly between the lowest and 30, whatever the message shows
// rounded: the one lowest with no double between it and 30 is refused as 30 is, and the one
// below it leaves a highest to type.
TEST(LogPeriodic, ALowestThatLeavesRoomForAHighest) {
  // Doubles between 16 and 32 lie 2^-48 apart, about 3.55e-15. The first answer is therefore the
  // last double below 30 and the second is the one before it, which leaves exactly one value for
  // the highest, the third answer.
  SessionRun r = ScreenRun(LogPeriodicYagiScreen,
                           {"29.999999999999996", "29.999999999999993", "29.999999999999996"});
  EXPECT_EQ(r.tones(), 1);
  EXPECT_TRUE(r.asked(" <enter> for more data..."));
  const console::Screen& page = r.asking("Enter highest design frequency");
  EXPECT_EQ(page.text(), suite_test::page(R"(
 Tavik v1.7

 Five Element Log Periodic Yagi Design

 Enter lowest design frequency <mhz>: 29.999999999999996
 Entry error!  Must be < 30

 Enter lowest design frequency <mhz>: 29.999999999999993
 Enter highest design frequency <mhz>:
)"));
}

}  // namespace
}  // namespace tavik
