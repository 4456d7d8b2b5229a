// A date of the Gregorian calendar as a command line gives it, for the day of its year.
#pragma once

#include <optional>
#include <string_view>

namespace tavik {

// The day of the year (1 for 1 January, 366 for 31 December of a leap year) of a date
// written YYYY-MM-DD, year 0001 to 9999; none when the text is not such a date.
std::optional<int> dayOfYear(std::string_view date);

}  // namespace tavik
