// Sunrise and sunset in UTC from a latitude, a west longitude and a day of the year.
#pragma once

#include <optional>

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

}  // namespace tavik
