#include "tavik/calculators/solar_flux.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/format/format.hpp"
#include "tavik/calculators/calculators.hpp"
#include "tests/tavik/screen_path.hpp"
#include "tests/tavik/tavik_session.hpp"

namespace tavik {
namespace {

using suite_test::SessionRun;
using Path = std::vector<std::string>;

TEST(SolarFlux, Figures) {
  struct Case {
    double (*convert)(double);
    double entry;
    const char* result;
  };
  const Case cases[] = {
      {sunspotNumber, 65, "1.71"},
      {sunspotNumber, 150, "104.99"},
      {solarFlux, 1, "64.48"},
      {solarFlux, 100, "145.45"},
      // The entry as its page shows it back: a tie at the 12th digit goes up.
      {[](double flux) { return flux; }, 123456789.125, "123456789.13"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(console::fixedReal(c.convert(c.entry), 3, 2), c.result) << c.entry;
}

TEST(SolarFlux, MenuAndInformationPages) {
  SessionRun r = ScreenRun(SolarFluxMenu, {"3", "", "9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.asking(" Selection:").text(), suite_test::page(R"(
 Tavik v1.7

 Solar Flux  <=>  Sunspot Number Calculations

 <1> Solar Flux => Sunspot Number
 <2> Sunspot Number => Solar Flux
 <3> General Information
 <9> Return to Main Menu

 Selection:
)"));
  EXPECT_EQ(r.asking(" <enter> for Solar Flux Menu...").text(), suite_test::page(R"(
 Tavik v1.7

 Solar Flux Information

 The current solar flux value is broadcast by radio station WWV at 18
 minutes past each hour, on 2.5, 5, 10, 15 and 20 MHz, from Fort Collins,
 Colorado.

 The solar flux is measured at 2800 MHz, a wavelength of 10.7 cm, at the
 Algonquin Radio Observatory near Ottawa, Canada.  The value is read daily
 at 1700 UTC.

 One solar flux unit is equal to:

         10E-22   Joules/second/square meter/hertz


 <enter> for Solar Flux Menu...
)"));
}

// Refused entries: the tone, the message, a blank line, and the question again.
TEST(SolarFlux, FluxToSunspotPage) {
  SessionRun r = ScreenRun(SolarFluxMenu, {"1", "64.9", "-5", "65", "", "0", "9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.tones(), 2);
  EXPECT_EQ(r.asking(" <enter>").text(), suite_test::page(R"(
 Tavik v1.7

 Solar Flux => Sunspot Number

 Formula used:  SSN = 33.52 * sqrt(85.12 + SF) - 408.99

 Enter solar flux value [0 to quit]: 64.9
 Entry error!  Must be >= 65

 Enter solar flux value [0 to quit]: -5
 Entry error!  Must be >= 65

 Enter solar flux value [0 to quit]: 65

 Solar Flux     = 65.00
 Sunspot Number = 1.71

 <enter>
)"));
}

// A sunspot number whose flux would overflow is refused as a negative one is.
TEST(SolarFlux, SunspotToFluxPage) {
  SessionRun r = ScreenRun(SolarFluxMenu, {"2", "-1", "1e200", "100", "", "0", "9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.tones(), 2);
  EXPECT_EQ(r.asking(" <enter>").text(), suite_test::page(R"(
 Tavik v1.7

 Sunspot Number => Solar Flux

 Formula used:  SF = 63.75 + (0.728 * SSN) + (0.00089 * SSN^2)

 Enter sunspot number [0 to quit]: -1
 Entry error!  Must be >= 1

 Enter sunspot number [0 to quit]: 1e200
 Entry error!  Too large

 Enter sunspot number [0 to quit]: 100

 Sunspot Number = 100.00
 Solar Flux     = 145.45

 <enter>
)"));
}

// Each result goes on, after Enter, to a fresh entry page of the same conversion; 0 goes back
// to the solar flux menu, a sunspot number between 0 and 1 straight to the main menu, and so
// do 9 and unlisted numbers at the solar flux menu.
TEST(SolarFlux, SessionsThroughTheMenus) {
  SessionRun r = TavikRun({"17", "1", "150", "", "0", "3", "", "2", "1", "", "0.5", "17", "5", "17",
                           "2", "0", "9", "99"});
  EXPECT_TRUE(r.ended);
  const std::string menu = "Solar Flux  <=>  Sunspot Number Calculations | Selection:";
  const std::string flux = "Solar Flux => Sunspot Number | ";
  const std::string sunspots = "Sunspot Number => Solar Flux | ";
  EXPECT_EQ(screenPath(r), (Path{
                               "<enter> to continue...",
                               "Selection:",
                               menu,
                               flux + "Enter solar flux value [0 to quit]:",
                               flux + "<enter>",
                               flux + "Enter solar flux value [0 to quit]:",
                               menu,
                               "Solar Flux Information | <enter> for Solar Flux Menu...",
                               menu,
                               sunspots + "Enter sunspot number [0 to quit]:",
                               sunspots + "<enter>",
                               sunspots + "Enter sunspot number [0 to quit]:",
                               "Selection:",
                               menu,
                               "Selection:",
                               menu,
                               sunspots + "Enter sunspot number [0 to quit]:",
                               menu,
                               "Selection:",
                           }));
  EXPECT_EQ(r.tones(), 0);
  // The entry page after a result is a new one.
  EXPECT_EQ(r.asking(" Enter solar flux value", 1).rowText(8),
            " Enter solar flux value [0 to quit]:");
}

}  // namespace
}  // namespace tavik
