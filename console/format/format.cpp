#include "console/format/format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace console {
namespace {

// The decimal digits and exponent of |value| rounded to `digits` significant digits:
// value = 0.D1D2... x 10^(exponent + 1), i.e. D1.D2... x 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal significant(double magnitude, int digits) {
  char buffer[1024];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                              std::chars_format::scientific, digits - 1);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  Decimal d;
  size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits += c;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  d.exponent);
  return d;
}

// Adds one to a string of decimal digits ("099" -> "100", "99" -> "100").
std::string incremented(std::string digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return digits;
    }
    digits[i] = '0';
  }
  return "1" + digits;
}

// |value| to `digits` significant digits, a tie going away from zero. `exactDigits` are
// enough to write the value exactly (a float's binary fraction needs at most 112 decimal
// digits, a double's 767), so the tie is decided on the value itself, never on a text rounded
// once already.
Decimal roundedAway(double magnitude, int digits, int exactDigits) {
  Decimal d = significant(magnitude, exactDigits);
  bool up = d.digits[static_cast<size_t>(digits)] >= '5';
  d.digits.resize(static_cast<size_t>(digits));
  if (up) d.digits = incremented(d.digits);
  if (d.digits.size() > static_cast<size_t>(digits)) {  // 9999999.5 -> 10000000
    d.digits.pop_back();
    ++d.exponent;
  }
  return d;
}

// |value| to the 7 digits that a print shows.
Decimal sevenDigits(float magnitude) {
  return roundedAway(static_cast<double>(magnitude), 7, 120);
}

std::string fixedDigits(double magnitude, int decimals) {
  char buffer[512];
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string freeFormat(float value) {
  if (value == 0) return " 0 ";
  std::string sign = value < 0 ? "-" : " ";
  if (!std::isfinite(value)) return sign + (std::isnan(value) ? "NaN " : "Inf ");
  Decimal d = sevenDigits(std::fabs(value));
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  int n = static_cast<int>(d.digits.size());
  int e = d.exponent - (n - 1);  // value = D x 10^e, D being the n digits as a whole number
  std::string body;
  if (e >= -7 && e <= 7 && n + e <= 7) {
    if (e >= 0) {
      body = d.digits + std::string(static_cast<size_t>(e), '0');
    } else if (n + e > 0) {
      body = d.digits.substr(0, static_cast<size_t>(n + e)) + "." +
             d.digits.substr(static_cast<size_t>(n + e));
    } else {
      body = "." + std::string(static_cast<size_t>(-(n + e)), '0') + d.digits;
    }
  } else {
    body = d.digits.substr(0, 1);
    if (n > 1) body += "." + d.digits.substr(1);
    int x = std::abs(d.exponent);
    body += d.exponent < 0 ? "E-" : "E+";
    if (x < 10) body += '0';
    body += std::to_string(x);
  }
  return sign + body + " ";
}

std::string masked(std::string_view mask, double value) {
  size_t point = mask.find('.');
  size_t before = mask.substr(0, point).size();
  size_t after = point == std::string_view::npos ? 0 : mask.size() - point - 1;
  bool negative = value < 0;
  if (!std::isfinite(value))
    return std::string("%") + (negative ? "-" : "") + (std::isnan(value) ? "NaN" : "Inf");
  // Half away from zero at the last place shown, as the print statement rounds.
  std::string text = fixedDigits(std::fabs(value), static_cast<int>(after) + 17);
  size_t dot = text.find('.');
  std::string kept = text.substr(0, dot) + text.substr(dot + 1, after);
  if (text[dot + 1 + after] >= '5') kept = incremented(kept);
  std::string integer = kept.substr(0, kept.size() - after);
  std::string fraction = kept.substr(kept.size() - after);

  std::string sign = negative ? "-" : "";
  std::string tail = point == std::string_view::npos ? "" : "." + fraction;
  size_t needed = sign.size() + integer.size();
  if (needed > before && integer == "0") {  // the leading zero gives way first
    integer.clear();
    needed = sign.size();
  }
  if (needed > before) return "%" + sign + (integer.empty() ? "0" : integer) + tail;
  return std::string(before - needed, ' ') + sign + integer + tail;
}

std::string fixedReal(double value, int width, int decimals) {
  bool negative = value < 0;
  std::string body;
  if (!std::isfinite(value)) {
    body = std::isnan(value) ? "NaN" : "Inf";
  } else {
    Decimal d = roundedAway(std::fabs(value), 11, 800);
    int pointAt = d.exponent + 1;  // digits before the point
    std::string integer, fraction;
    if (pointAt <= 0) {
      integer = "0";
      fraction = std::string(static_cast<size_t>(-pointAt), '0') + d.digits;
    } else if (pointAt >= static_cast<int>(d.digits.size())) {
      integer = d.digits + std::string(static_cast<size_t>(pointAt) - d.digits.size(), '0');
    } else {
      integer = d.digits.substr(0, static_cast<size_t>(pointAt));
      fraction = d.digits.substr(static_cast<size_t>(pointAt));
    }
    size_t places = static_cast<size_t>(std::max(decimals, 0));
    fraction.resize(std::max(fraction.size(), places + 1), '0');
    std::string kept = integer + fraction.substr(0, places);
    if (fraction[places] >= '5') kept = incremented(kept);
    size_t integerDigits = kept.size() - places;
    body = kept.substr(0, integerDigits);
    if (places > 0) body += "." + kept.substr(integerDigits);
  }
  if (negative) body = "-" + body;
  if (static_cast<int>(body.size()) < width)
    body.insert(0, static_cast<size_t>(width) - body.size(), ' ');
  return body;
}

std::string whole(long long value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace console
