/*
 * Turns a date's text into its day of the year through narrowing checks: the shape first, then the
 * numbers, then the day against the length of its month.
 */
#include "tavik/commands/calendar_date.hpp"

namespace tavik {

namespace {

bool leapYear(int year) {
  // So 2000 has a 29 February and 1900 has none.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The digits of `text` from `at` as a number; none unless all `count` are digits.
std::optional<int> digits(std::string_view text, size_t at, size_t count) {
  // `at + count` is not checked against the text here: dayOfYear's test for ten characters comes
  // first and keeps the index inside.
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<int> dayOfYear(std::string_view date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  std::optional<int> year = digits(date, 0, 4), month = digits(date, 5, 2),
                     day = digits(date, 8, 2);
  if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
  const int monthDays[] = {31, leapYear(*year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (*day < 1 || *day > monthDays[*month - 1]) return std::nullopt;
  int before = 0;
  for (int m = 1; m < *month; ++m) before += monthDays[m - 1];
  // 2024-03-01 gives 31 + 29 + 1 = 61.
  return before + *day;
}

}  // namespace tavik
