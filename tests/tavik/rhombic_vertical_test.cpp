/*
 * Checks the rhombic and the linear loaded vertical designs. The rhombic's figures are first
 * computed directly, then both antennas are run through their screens with scripted answers, and
 * the pages are compared whole or by chosen rows. Refused rhombic entries are followed question by
 * question, to show that an accepted frequency is kept while the wave angle is asked again.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "console/format/format.hpp"
#include "tavik/designs/designs.hpp"
#include "tavik/designs/rhombic.hpp"
#include "tests/tavik/tavik_session.hpp"

namespace tavik {
namespace {

using console::fixedReal;
using suite_test::SessionRun;

// With wave angle w, angle a is 180 - 2w and angle b is 2w, so 20 gives 140 and 40. The leg is
// half a wavelength over the square of sin w, and the height a quarter wavelength over sin w:
// 17.324 / 0.342 = 50.65 feet.
TEST(Rhombic, Figures) {
  struct Case {
    double frequency, waveAngle;
    const char *legFeet, *legMetres, *angleA, *angleB, *heightFeet, *heightMetres;
  };
  const Case cases[] = {
      {14.2, 20, "296.192", "90.302", "140.0", "40.0", "50.652", "15.443"},
      // Straight up: a quarter wave high, legs of half a wave.
      {14.2, 90, "34.648", "10.563", "0.0", "180.0", "17.324", "5.282"},
  };
  for (const Case& c : cases) {
    RhombicDesign d = std::get<RhombicDesign>(designRhombic({c.frequency, c.waveAngle}));
    // This wavelength is in metres and depends on the frequency alone, so it is the same for both
    // cases.
    EXPECT_EQ(fixedReal(d.wavelength, 3, 3), "21.127");
    EXPECT_EQ(fixedReal(d.legFeet, 3, 3), c.legFeet) << c.waveAngle;
    EXPECT_EQ(fixedReal(d.legMetres, 3, 3), c.legMetres) << c.waveAngle;
    EXPECT_EQ(fixedReal(d.angleA, 3, 1), c.angleA) << c.waveAngle;
    EXPECT_EQ(fixedReal(d.angleB, 3, 1), c.angleB) << c.waveAngle;
    EXPECT_EQ(fixedReal(d.heightFeet, 3, 3), c.heightFeet) << c.waveAngle;
    EXPECT_EQ(fixedReal(d.heightMetres, 3, 3), c.heightMetres) << c.waveAngle;
  }
}

// The expected text starts right after the opening bracket, without the leading blank row that the
// other pages have.
TEST(Rhombic, ResultPage) {
  SessionRun r = ScreenRun(RhombicScreen, {"14.2", "20", ""});
  EXPECT_TRUE(r.ended);
  // Twenty-six lines: the page has scrolled its first blank row away.
  EXPECT_EQ(r.asking(" <enter> for Main Menu...").text(), suite_test::page(R"( Tavik v1.7

 Rhombic Design

 freq  : 14.200 mhz
 lambda: 21.127 meters
                                    *
                                * \   / *
                           *        a        *
                       *                         *
                  *                                  /*
           feed                                     b    <R>
                  *                                  \*
                       *                         *
                           *                 *
                                *       *
                                    *

 Dimensions:  length per side   = 296.192 ft  <90.302 m>
              angle a <degrees> = 140.0 degrees
              angle b <degrees> = 40.0 degrees
              term resistor R   = 800 Ω
              antenna height    = 50.652 ft  <15.443 m>

 <enter> for Main Menu...
)"));
}

// The prompt is kept without a trailing space, so the check of an answered row adds the space and
// the typed angle itself.
constexpr std::string_view waveAnglePrompt = " Enter desired wave angle <0 to 90>:";

// One tone and one message line each, the prompt again on the very next row, the frequency
// kept; 90 itself is taken.
TEST(Rhombic, WaveAnglesRefused) {
  struct Case {
    const char* angle;
    const char* message;
  };
  // In radians, 1e-200 degrees is about 1.7e-202, whose square is too small for a double and
  // becomes zero. For 1e-152 the square, about 3e-308, survives, but dividing the 34.648-foot half
  // wavelength by it gives about 1e309, which overflows.
  const Case cases[] = {
      {"0", " Entry error!  Must be > 0"},
      {"-5", " Entry error!  Must be > 0"},
      {"90.5", " Entry error!  Must be <= 90"},
      // Legs longer than a double holds: the sine's square underflows, or the leg overflows.
      {"1e-200", " Entry error!  Too small"},
      {"1e-152", " Entry error!  Too small"},
  };
  for (const Case& c : cases) {
    // The refused angle is followed by 90, so each case sounds exactly one tone and then runs to
    // the end.
    SessionRun r = ScreenRun(RhombicScreen, {"14.2", c.angle, "90", ""});
    EXPECT_TRUE(r.ended) << c.angle;
    EXPECT_EQ(r.tones(), 1) << c.angle;
    const console::Screen& page = r.asking(waveAnglePrompt, 1);
    EXPECT_EQ(page.rowText(7), std::string(waveAnglePrompt) + " " + c.angle);
    EXPECT_EQ(page.rowText(8), c.message);
    EXPECT_EQ(page.rowText(9), waveAnglePrompt);
    EXPECT_EQ(page.row(), 9);
    // An angle a of 0.0 belongs to a wave angle of 90, which shows that the design used the
    // accepted value and not the refused one.
    EXPECT_EQ(r.asking(" <enter> for Main Menu...").rowText(20),
              "              angle a <degrees> = 0.0 degrees")
        << c.angle;
  }
}

// The frequency's message is followed by a blank line, the wave angle's are not.
TEST(Rhombic, InputPageWithBothEntriesRefused) {
  // The tones come from 30, 0 and 90.5. Index 2 is the third wave angle question, asked after both
  // angle refusals are on the page.
  SessionRun r = ScreenRun(RhombicScreen, {"30", "14.2", "0", "90.5", "90", ""});
  EXPECT_EQ(r.tones(), 3);
  EXPECT_EQ(r.asking(waveAnglePrompt, 2).text(), suite_test::page(R"(
 Tavik v1.7

 Rhombic Design

 Enter design frequency <mhz>: 30
 Entry error!  Must be < 30

 Enter design frequency <mhz>: 14.2
 Enter desired wave angle <0 to 90>: 0
 Entry error!  Must be > 0
 Enter desired wave angle <0 to 90>: 90.5
 Entry error!  Must be <= 90
 Enter desired wave angle <0 to 90>:
)"));
}

// Halving the frequency doubles the lengths, 2.472 to 4.944 feet. The metres are rounded from
// unrounded values, so 0.754 becomes 1.507 rather than 1.508.
TEST(LinearLoadedVertical, DimensionLines) {
  struct Case {
    const char* frequency;
    const char *a, *c;
  };
  const Case cases[] = {
      {"14.2", "2.472 ft  <0.754 m>", "11.535 ft  <3.517 m>"},
      {"7.1", "4.944 ft  <1.507 m>", "23.070 ft  <7.034 m>"},
  };
  for (const Case& c : cases) {
    SessionRun r = ScreenRun(LinearLoadedVerticalScreen, {c.frequency, "", ""});
    const console::Screen& page = r.asking(" <enter> for more data...");
    // A and B are equal in this design, so one expected value serves both rows.
    EXPECT_EQ(page.rowText(16), std::string("    :     │ ┌─┐     ───     Dimensions: A = ") + c.a);
    EXPECT_EQ(page.rowText(17), std::string("    :     │ │ │      :                  B = ") + c.a);
    EXPECT_EQ(page.rowText(18), std::string("    :     │ B A     13.5°               C = ") + c.c);
  }
}

TEST(LinearLoadedVertical, ResultAndContinuationPages) {
  // The first empty answer turns to the continuation page and the second leaves it. Each page has
  // its own prompt, so neither needs an index.
  SessionRun r = ScreenRun(LinearLoadedVerticalScreen, {"14.2", "", ""});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.asking(" <enter> for more data...").text(), suite_test::page(R"(
 Tavik v1.7

 Linear Loaded Vertical Design

 freq  : 14.200 mhz
 lambda: 21.127 meters

   ───
    :     │
    :     │
    :     │
    :     C
   63°    │
    :     │
    :     │ ┌─┐     ───     Dimensions: A = 2.472 ft  <0.754 m>
    :     │ │ │      :                  B = 2.472 ft  <0.754 m>
    :     │ B A     13.5°               C = 11.535 ft  <3.517 m>
    :     │ │ │      :      Horiz spacing = 3.0 in  <7.5 cm>
    :     │ │ │      :
   ───    └─┘ │     ───
            feed

 <enter> for more data...
)"));
  EXPECT_EQ(r.asking(" <enter> for Main Menu...").text(), suite_test::page(R"(
 Tavik v1.7

 Linear Loaded Vertical cont.

 Total effective height = 38.33°
 Radiation resistance   = 32.87 Ω

    * Linear loading has a slightly higher radiation resistance
      than does inductive base loading.

    * Linear loading avoids the loss associated with inductive
      loading coils.


 <enter> for Main Menu...
)"));
}

}  // namespace
}  // namespace tavik
