#include "tavik/calculators/sunrise_sunset.hpp"

#include <cmath>
#include <numbers>
#include <string_view>

#include "tavik/calculators/calculators.hpp"

namespace tavik {

using console::WriteConsole;

namespace {

constexpr double pi = std::numbers::pi;

double radians(double degrees) {
  return degrees * pi / 180;
}

int timeOfDay(double angle) {
  if (angle < 0) angle += 2 * pi;
  int minutes = static_cast<int>(angle * 720 / pi + 0.5);
  if (minutes > 1439) minutes -= 1440;
  return 100 * (minutes / 60) + minutes % 60;
}

// Each question with its limits: above `high`, or below `low` (at `low` too where it is not
// accepted), it is refused with its message.
struct Entry {
  std::string_view prompt;
  double high;
  std::string_view tooHigh;
  double low;
  bool lowAccepted;
  std::string_view tooLow;
};
constexpr Entry entries[] = {
    {" Enter north latitude in decimal degrees: ", 90, " Entry error!  Must be <= 90", -90, true,
     " Entry error!  Must be > -90"},
    {" Enter west longitude in decimal degrees: ", 180, " Entry error!  Must be <= 180", -180, true,
     " Entry error!  Must be > -180"},
    {" Enter day number <1 to 365>            : ", 365, " Entry error!  Must be <= 365", 0, false,
     " Entry error!  Must be >= 1"},
};

double Enter(WriteConsole& con, const Entry& entry) {
  for (;;) {
    con.write(entry.prompt);
    double value = con.readReal();
    if (value > entry.high)
      RefuseEntry(con, entry.tooHigh);
    else if (value < entry.low || (value == entry.low && !entry.lowAccepted))
      RefuseEntry(con, entry.tooLow);
    else
      return value;
  }
}

}  // namespace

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
  if (d <= 0) return std::nullopt;

  const double h = std::atan(w / std::sqrt(d)) - pi / 2;
  const double a = quotientArctangent(std::cos(p) * 0.9174811 * x - std::sin(p) * y,
                                      std::sin(p) * 0.9174811 * x + std::cos(p) * y);
  return SunTimes{timeOfDay(((a + h) + lambda) + pi), timeOfDay(((a - h) + lambda) + pi)};
}

void SunriseSunsetScreen(WriteConsole& con, DesignState&) {
  do {
    NewPage(con);
    ShowProgramTitle(con);
    con.writeLine(" QF8LS Sunrise / Sunset Calculations");
    con.writeLine();
    const double latitude = Enter(con, entries[0]);
    const double longitude = Enter(con, entries[1]);
    const double day = Enter(con, entries[2]);

    if (std::optional<SunTimes> times = sunriseSunset(latitude, longitude, day)) {
      con.writeLine();
      con.write(" SunRise = ");
      con.writeWhole(times->sunrise);
      con.writeLine(" UTC");
      con.write(" SunSet  = ");
      con.writeWhole(times->sunset);
      con.writeLine(" UTC");
    } else {
      Beep(con);
      con.writeLine();
      con.writeLine(" No sunrise/sunset exist for data entered!");
    }
    con.writeLine();
    con.writeLine(" <0> another calculation");
    con.writeLine(" <9> return to Main Menu");
    con.writeLine();
    con.write(" Selection: ");
  } while (con.readWhole() == 0);
}

}  // namespace tavik
