/*
 * Works out the times of sunrise and sunset from latitude, west longitude and day number. The
 * entries are checked against a table of limits, then the sun's position for the day gives two
 * angles, which become clock times written as hours and minutes in one number. A day without a
 * sunrise or sunset is a valid design that holds no times, not a refusal.
 */
#include "tavik/calculators/sunrise_sunset.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace tavik {

namespace {

constexpr double pi = std::numbers::pi;

double radians(double degrees) {
  return degrees * pi / 180;
}

// A full turn is 1440 minutes: 1.51 pi gives 1087.2, rounded to 1087, which is 18 h 7 min and
// returned as 1807.
int timeOfDay(double angle) {
  if (angle < 0) angle += 2 * pi;
  int minutes = static_cast<int>(angle * 720 / pi + 0.5);
  // Takes off one day, for angles past a full turn and for times that round up to 1440, which
  // become 0.
  if (minutes > 1439) minutes -= 1440;
  return 100 * (minutes / 60) + minutes % 60;
}

// Each answer with its limits: above `high`, or below `low` (at `low` too where it is not
// taken), it is refused.
struct Limits {
  Answer answer;
  double high;
  double low;
  bool lowTaken;
};
constexpr Limits limits[] = {
    {Answer::Latitude, 90, -90, true},
    {Answer::Longitude, 180, -180, true},
    {Answer::DayNumber, 365, 0, false},
};

}  // namespace

// Unlike atan2 it keeps to -pi/2 to pi/2 whatever the signs, and a zero divisor is settled without
// dividing.
double quotientArctangent(double numerator, double divisor) {
  if (divisor == 0) return numerator > 0 ? pi / 2 : numerator < 0 ? -pi / 2 : 0;
  return std::atan(numerator / divisor);
}

std::optional<SunTimes> sunriseSunset(double northLatitude, double westLongitude, double day) {
  const double phi = radians(northLatitude), lambda = radians(westLongitude);
  const double m = (2 * pi * day + lambda) / 365.24219 - 0.052708;
  const double p = m - 1.351248;
  const double r = 1 - std::cos(m) * 0.03343;
  const double s = std::sin(m) * 0.99944 / r;
  const double q = (std::cos(m) - 0.03343) / r;
  const double x = (-0.97599592 * q) + (0.21778881 * s);
  const double y = (0.21778881 * q) - (-0.97599592 * s);
  const double z = 0.39777961 * x;  // sine of the declination
  const double w = -0.014834754 - std::sin(phi) * z;
  const double d = (std::cos(phi) * std::cos(phi)) * (1 - z * z) - w * w;
  // The sun does not cross the horizon that day; leaving here also keeps the square root and the
  // division below valid.
  if (d <= 0) return std::nullopt;

  // Lies between -pi and 0, so adding it gives the rising and subtracting it the setting.
  const double h = std::atan(w / std::sqrt(d)) - pi / 2;
  const double a = quotientArctangent(std::cos(p) * 0.9174811 * x - std::sin(p) * y,
                                      std::sin(p) * 0.9174811 * x + std::cos(p) * y);
  // West longitude makes both times later: 90 degrees is pi / 2, or 360 minutes.
  return SunTimes{timeOfDay(((a + h) + lambda) + pi), timeOfDay(((a - h) + lambda) + pi)};
}

std::optional<Refusal> sunriseEntryRefusal(Answer answer, double value) {
  for (const Limits& entry : limits) {
    if (entry.answer != answer) continue;
    if (!(value <= entry.high)) return Refusal{answer, Fault::AboveLimit};
    if (!(value > entry.low || (value == entry.low && entry.lowTaken)))
      return Refusal{answer, Fault::BelowLimit};
  }
  return std::nullopt;
}

Designed<SunriseSunsetDesign> designSunriseSunset(const SunriseSunsetAnswers& answers) {
  for (auto [answer, value] :
       {std::pair{Answer::Latitude, answers.latitude},
        std::pair{Answer::Longitude, answers.longitude}, std::pair{Answer::DayNumber, answers.day}})
    if (std::optional<Refusal> refusal = sunriseEntryRefusal(answer, value)) return *refusal;
  return SunriseSunsetDesign{sunriseSunset(answers.latitude, answers.longitude, answers.day)};
}

}  // namespace tavik
