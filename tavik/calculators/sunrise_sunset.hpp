// Sunrise and sunset in UTC from a latitude, a west longitude and a day of the year.
#pragma once

#include <optional>

#include "tavik/design_values.hpp"

namespace tavik {

// Times of day as hours * 100 + minutes: 931 for 09:31, 32 for 00:32.
struct SunTimes {
  int sunrise;
  int sunset;
};

// Degrees, north and west positive; day 1 to 365, fractions allowed. Empty when the sun
// neither rises nor sets on that day.
std::optional<SunTimes> sunriseSunset(double northLatitude, double westLongitude, double day);

// The arctangent of numerator / divisor, kept in -pi/2 to pi/2 as the formula needs it (atan2
// would move the times by 12 hours); a divisor of exactly zero takes the limit: pi/2 with
// the sign of the numerator, 0 when both are 0.
double quotientArctangent(double numerator, double divisor);

struct SunriseSunsetAnswers {
  double latitude;   // degrees north, -90 to 90
  double longitude;  // degrees west, -180 to 180
  double day;        // above 0, up to 365
};

struct SunriseSunsetDesign {
  std::optional<SunTimes> times;  // none: no sunrise or sunset that day
};

// Each of the three answers is checked on its own, as its question takes it.
std::optional<Refusal> sunriseEntryRefusal(Answer answer, double value);
Designed<SunriseSunsetDesign> designSunriseSunset(const SunriseSunsetAnswers& answers);

}  // namespace tavik
