/*
 * Checks the sunrise and sunset calculation directly, then the screen that asks for its entries
 * and shows its results. The calculation takes north latitude, west longitude and a day number, so
 * southern and eastern positions are negative, and it returns no value where the sun does not rise
 * or set. Times are whole numbers made of hours times 100 plus minutes, in UTC. The screen tests
 * answer the three questions in that order and then the selection below the result.
 */
#include "tavik/calculators/sunrise_sunset.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

#include "tavik/calculators/calculators.hpp"
#include "tests/tavik/tavik_session.hpp"

namespace tavik {
namespace {

using suite_test::SessionRun;

// Shared by the expected angles of the arctangent test.
constexpr double pi = std::numbers::pi;

TEST(SunriseSunset, TimesOfDay) {
  struct Case {
    double latitude, longitude, day;
    // Hours times 100 plus minutes: 931 is 09:31 and 32 is 00:32. In UTC a sunset can have a
    // smaller number than the sunrise of the same day, as in the first case.
    int sunrise, sunset;
  };
  const Case cases[] = {
      {40, 75, 172, 931, 32},      // the sunset minute count passes 1439 and wraps
      {-34, -151, 172, 2101, 654}  // the sunrise angle is below 0 and is raised by 2 pi
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude);
    std::optional<SunTimes> times = sunriseSunset(c.latitude, c.longitude, c.day);
    // Stops the test here when there is no value, because reading the times of an empty optional
    // is undefined.
    ASSERT_TRUE(times.has_value());
    EXPECT_EQ(times->sunrise, c.sunrise);
    EXPECT_EQ(times->sunset, c.sunset);
  }
}

// At 70 degrees north the sun stays up on day 172. At the poles the result must be empty near the
// equinoxes (days 80 and 265) too, and whatever the longitude.
TEST(SunriseSunset, PolarDaysHaveNoTimes) {
  EXPECT_FALSE(sunriseSunset(70, 0, 172));
  for (double day : {1.0, 80.0, 172.0, 265.0, 365.0}) {
    EXPECT_FALSE(sunriseSunset(90, 0, day)) << day;
    EXPECT_FALSE(sunriseSunset(-90, 120, day)) << day;
  }
}

// Whatever the entries within their limits, a time is a time of day: 0000 to 2359.
TEST(SunriseSunset, EveryTimeIsATimeOfDay) {
  // The steps are exact in binary, so the loops do reach 90 and 180 themselves. The days start at
  // 0.5, since the screen takes a fraction below 1. Combinations with no sunrise are passed over.
  for (double latitude = -90; latitude <= 90; latitude += 7.5)
    for (double longitude = -180; longitude <= 180; longitude += 15)
      for (double day = 0.5; day <= 365; day += 9.5)
        if (std::optional<SunTimes> times = sunriseSunset(latitude, longitude, day))
          for (int time : {times->sunrise, times->sunset}) {
            ASSERT_GE(time, 0) << latitude << " " << longitude << " " << day;
            ASSERT_LT(time / 100, 24) << latitude << " " << longitude << " " << day;
            // The hour and minute parts are tested apart because a limit of 2400 alone would let a
            // time such as 1260 through.
            ASSERT_LT(time % 100, 60) << latitude << " " << longitude << " " << day;
          }
}

// The arctangent of the quotient as it stands, never atan2's quadrant; a zero divisor gives
// the limit instead of a division by zero.
TEST(SunriseSunset, QuotientArctangent) {
  struct Case {
    double numerator, divisor, angle;
  };
  // For -1 / -1 atan2 would give -3 pi / 4, and for 0 / -5 it would give pi. The sign of a zero
  // divisor must not count either: 3 / -0.0 is minus infinity, yet the angle wanted is pi / 2. 0 /
  // 0 gives 0 and not a NaN.
  const Case cases[] = {
      {1, 1, pi / 4},   {1, -1, -pi / 4},  {-1, -1, pi / 4}, {2, 0, pi / 2},
      {-2, 0, -pi / 2}, {3, -0.0, pi / 2}, {0, 0, 0},        {0, -5, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(quotientArctangent(c.numerator, c.divisor), c.angle)
        << c.numerator << " / " << c.divisor;
}

// Times are shown without leading zeros, so 00:32 appears as 32.
TEST(SunriseSunset, ResultPage) {
  SessionRun r = ScreenRun(SunriseSunsetScreen, {"40", "75", "172", "9"});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.tones(), 0);
  EXPECT_EQ(r.asking(" Selection:").text(), suite_test::page(R"(
 Tavik v1.7

 QF8LS Sunrise / Sunset Calculations

 Enter north latitude in decimal degrees: 40
 Enter west longitude in decimal degrees: 75
 Enter day number <1 to 365>            : 172

 SunRise = 931 UTC
 SunSet  = 32 UTC

 <0> another calculation
 <9> return to Main Menu

 Selection:
)"));
}

// The message takes the place of the two times and sounds the one tone, but the selection follows
// as after a normal result. 90 is within the latitude limit, so it gets as far as the calculation.
TEST(SunriseSunset, NoSunrisePage) {
  for (const char* latitude : {"70", "90"}) {
    SessionRun r = ScreenRun(SunriseSunsetScreen, {latitude, "0", "172", "9"});
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.tones(), 1);
    EXPECT_EQ(r.asking(" Selection:").text(), suite_test::page(R"(
 Tavik v1.7

 QF8LS Sunrise / Sunset Calculations

 Enter north latitude in decimal degrees: )" + std::string(latitude) +
                                                               R"(
 Enter west longitude in decimal degrees: 0
 Enter day number <1 to 365>            : 172

 No sunrise/sunset exist for data entered!

 <0> another calculation
 <9> return to Main Menu

 Selection:
)"));
  }
}

// Each refusal sounds the tone, shows its message and a blank line, and asks the same
// question again; the entries already accepted stay.
TEST(SunriseSunset, EntriesOutsideTheirLimits) {
  // The answers end before the day number, so the page is caught while it waits there and the run
  // is not expected to end.
  SessionRun angles = ScreenRun(SunriseSunsetScreen, {"90.5", "-91", "40", "181", "-181", "75"});
  EXPECT_EQ(angles.tones(), 4);
  EXPECT_EQ(angles.asking(" Enter day number").text(), suite_test::page(R"(
 Tavik v1.7

 QF8LS Sunrise / Sunset Calculations

 Enter north latitude in decimal degrees: 90.5
 Entry error!  Must be <= 90

 Enter north latitude in decimal degrees: -91
 Entry error!  Must be > -90

 Enter north latitude in decimal degrees: 40
 Enter west longitude in decimal degrees: 181
 Entry error!  Must be <= 180

 Enter west longitude in decimal degrees: -181
 Entry error!  Must be > -180

 Enter west longitude in decimal degrees: 75
 Enter day number <1 to 365>            :
)"));

  // Only the day question is repeated; the latitude and longitude above it are neither cleared nor
  // asked again.
  SessionRun days = ScreenRun(SunriseSunsetScreen, {"40", "75", "366", "0", "-3", "172", "9"});
  EXPECT_TRUE(days.ended);
  EXPECT_EQ(days.tones(), 3);
  EXPECT_EQ(days.asking(" Selection:").text(), suite_test::page(R"(
 Tavik v1.7

 QF8LS Sunrise / Sunset Calculations

 Enter north latitude in decimal degrees: 40
 Enter west longitude in decimal degrees: 75
 Enter day number <1 to 365>            : 366
 Entry error!  Must be <= 365

 Enter day number <1 to 365>            : 0
 Entry error!  Must be >= 1

 Enter day number <1 to 365>            : -3
 Entry error!  Must be >= 1

 Enter day number <1 to 365>            : 172

 SunRise = 931 UTC
 SunSet  = 32 UTC

 <0> another calculation
 <9> return to Main Menu

 Selection:
)"));
}

TEST(SunriseSunset, EntriesAtTheirLimitsAreAccepted) {
  struct Case {
    // Kept as text so that the values pass through the screen's own reading and limit checks.
    const char *latitude, *longitude, *day;
  };
  const Case cases[] = {
      {"90", "180", "365"}, {"-90", "-180", "1"}, {"0", "180", "0.5"}, {"45", "-180", "0.001"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.latitude) + " " + c.longitude + " " + c.day);
    SessionRun r = ScreenRun(SunriseSunsetScreen, {c.latitude, c.longitude, c.day, "9"});
    EXPECT_TRUE(r.ended);
    const std::string text = r.asking(" Selection:").text();
    EXPECT_EQ(text.find("Entry error"), std::string::npos);
    // A failed calculation must not reach the page as a number: the poles among these cases have
    // no times and need the message instead.
    EXPECT_EQ(text.find("nan"), std::string::npos);
  }
}

// 0 starts afresh on a new page; 9 and any other number go back to the main menu.
TEST(SunriseSunset, AnotherCalculationOrTheMainMenu) {
  SessionRun again =
      ScreenRun(SunriseSunsetScreen, {"40", "75", "172", "0", "-34", "-151", "172", "9"});
  EXPECT_TRUE(again.ended);
  // Index 1 is the selection after the second calculation. Its latitude is on row 6 again, which
  // shows that the page was cleared and not continued.
  const console::Screen& second = again.asking(" Selection:", 1);
  EXPECT_EQ(second.rowText(6), " Enter north latitude in decimal degrees: -34");
  EXPECT_EQ(second.rowText(10), " SunRise = 2101 UTC");
  EXPECT_EQ(second.rowText(11), " SunSet  = 654 UTC");

  // Unlisted numbers are not asked again here, unlike a wrong latitude, longitude or day.
  for (const char* leave : {"9", "5", "-1"}) {
    SessionRun r = TavikRun({"15", "40", "75", "172", leave, "99"});
    EXPECT_TRUE(r.ended) << leave;
    // title, menu, three entries, the selection, and the menu again
    ASSERT_EQ(r.pages().size(), 7u) << leave;
    // Page 0 is the title, so page 1 is the menu as first drawn, and the last page must match it.
    EXPECT_EQ(r.pages().back().text(), r.pages().at(1).text()) << leave;
  }
}

}  // namespace
}  // namespace tavik
