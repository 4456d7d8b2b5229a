/*
 * Plays scripted answers into Tavik's Yagi pages and compares the recorded pages with literal
 * text, column spacing and line drawings included. The wire Yagi tests start its screen directly
 * and find a page by the prompt it waits at. The short Yagi test goes through the menu and picks
 * its pages by position in the run. The answers must therefore match the waits in number and
 * order, an empty string standing for a bare Enter.
 */
#include <gtest/gtest.h>

#include <string>

#include "tavik/designs/designs.hpp"
#include "tests/tavik/tavik_session.hpp"

namespace tavik {
namespace {

using suite_test::SessionRun;

TEST(WireYagi, DimensionLines) {
  struct Case {
    const char* frequency;
    const char* rows[4];
  };
  // The figures follow from a wavelength of 300 / MHz metres, the factors on the notes page and
  // 3.28 ft to the metre. At 14.2 MHz the wavelength is 21.127 m, so the director is 0.4690 *
  // 21.127 = 9.91 m, or 32.50 ft. A factor of 3.2808 would already turn the spacing of 10.39 ft
  // into 10.40.
  const Case cases[] = {
      {"14.2",
       {" Dimensions: Director       = 32.50 ft  <9.91 m>",
        "             Driven Element = 33.93 ft  <10.34 m>",
        "             Reflector      = 34.51 ft  <10.52 m>",
        "             Spacing        = 10.39 ft  <3.17 m>"}},
      {"28.4",
       {" Dimensions: Director       = 16.25 ft  <4.95 m>",
        "             Driven Element = 16.96 ft  <5.17 m>",
        "             Reflector      = 17.25 ft  <5.26 m>",
        "             Spacing        = 5.20 ft  <1.58 m>"}},
  };
  for (const Case& c : cases) {
    // The frequency answers the only question; the two empty answers leave the drawing page and
    // the notes page.
    SessionRun r = ScreenRun(WireYagiScreen, {c.frequency, "", ""});
    EXPECT_TRUE(r.ended) << c.frequency;
    const console::Screen& page = r.asking(" <enter> for more data...");
    // Rows count from 1, and the blank first row of the page counts too, which puts the dimensions
    // on rows 19 to 22.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(page.rowText(19 + i), c.rows[i]) << c.frequency;
  }
}

TEST(WireYagi, ResultAndNotesPages) {
  SessionRun r = ScreenRun(WireYagiScreen, {"14.2", "", ""});
  EXPECT_EQ(r.asking(" <enter> for more data...").text(), suite_test::page(R"(
 Tavik v1.7

 3 Element QZ4N Wire Yagi Design

 freq  : 14.200 mhz
 lambda: 21.127 meters

         ────────────────────────────────       Director



       ────────────────o  o────────────────     Driven Element
                       feed


     ────────────────────────────────────────   Reflector

 Dimensions: Director       = 32.50 ft  <9.91 m>
             Driven Element = 33.93 ft  <10.34 m>
             Reflector      = 34.51 ft  <10.52 m>
             Spacing        = 10.39 ft  <3.17 m>

 <enter> for more data...
)"));
  // The percentages agree with the factors: 0.4980 / 0.4896 is 1.017 and 0.4690 / 0.4896 is 0.958.
  // This text does not depend on the frequency typed.
  EXPECT_EQ(r.asking(" <enter> for Main Menu...").text(), suite_test::page(R"(
 Tavik v1.7

 3 Element QZ4N Wire Yagi cont.

 QZ4N design parameters:

 Driven Element = 0.4896 * lambda
 Reflector      = 0.4980 * lambda  <DE + 1.7%>
 Director       = 0.4690 * lambda  <DE - 4.2%>
 Spacing        = 0.15   * lambda

 Wire Yagis are hard to build where supports are missing, or where they
 do not stand in the direction the beam should point.  Several three
 element Yagis were built from the equations above, and from them short
 Yagis for 10 and 15 meters were developed by linear and inductive
 loading.  Their design parameters are given under the menu selection
 3 Element Short Yagi.

 <enter> for Main Menu...
)"));
}

// Straight from the menu to its first page: the wait after the selection is that page's.
TEST(ShortYagi, BothPagesWithoutAQuestion) {
  // 11 selects the short Yagi, the two empty answers leave its two pages, and 99 at the menu ends
  // the run.
  SessionRun r = TavikRun({"11", "", "", "99"});
  EXPECT_TRUE(r.ended);
  // Fatal, unlike the check above: a shorter run would make the indexes 2 and 3 below read past
  // the end.
  ASSERT_GE(r.pages().size(), 4u);
  EXPECT_EQ(r.pages()[2].text(), suite_test::page(R"(
 Tavik v1.7

 3 Element Short Yagi Design

 The elements are cut from #14 copper-weld wire by the QZ4N equations,
 then loaded linearly and inductively so that the Yagi fits on a boom
 of 3/4 inch EMT 10 to 15 ft long, with 10 ft sections of 3/4 inch PVC
 as element supports.
 The design parameters were developed by computer analysis, and by
 building and testing the antenna.


         ──ooo──────────────────────ooo──       Director


                ┌──────┐  ┌──────┐
                │      │  │      │              Driven Element
        ────────┘      o  o      └────────
                       feed

       ──oooo────────────────────────oooo──     Reflector

 <enter> for more data...
)"));
  EXPECT_EQ(r.pages()[3].text(), suite_test::page(R"(
 Tavik v1.7

 The director and reflector are loaded by winding the surplus wire into
 a close-spaced coil near each end of a 10 ft length of 3/4 inch PVC.
 The #14 copper-weld runs through the center of the PVC and comes out
 about 2.5 ft from the end to wind the coil, leaving enough wire to go
 back into the PVC and fasten to the end cap.  The driven element is a
 dipole with a portion folded back on itself, making a shortened dipole
 10 feet long.  Element spacing was varied from 0.12 to 0.20 wavelength,
 0.17 wavelength giving the best results.  An NEC program is a valuable
 tool for the design of such antennas.

 The driven element is not matched for direct coax feed.  Versions were
 built for 21 and 28 MHz and fed with 300 or 450 ohm ladder line through
 a tuner.  The results did not rival full-size monoband Yagis, but the
 antenna is very light, turns with any TV rotator and occupies little
 more than 100 square feet.


 <enter> for Main Menu...
)"));
}

}  // namespace
}  // namespace tavik
