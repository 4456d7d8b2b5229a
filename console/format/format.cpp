#include "console/format/format.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>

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
  // A whole number of up to 7 digits is its digits: most of what the pages print, such as
  // element numbers and counts.
  if (float magnitude = std::fabs(value);
      magnitude < 1e7f && static_cast<float>(static_cast<int>(magnitude)) == magnitude) {
    char text[10];
    char* at = text + sizeof text;
    *--at = ' ';
    for (auto digits = static_cast<int>(magnitude); digits > 0; digits /= 10)
      *--at = static_cast<char>('0' + digits % 10);
    *--at = value < 0 ? '-' : ' ';
    return std::string(at, static_cast<size_t>(text + sizeof text - at));
  }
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

namespace {

struct MaskShape {
  size_t before = 0;  // places before the point (all of them without one)
  size_t after = 0;   // places after it
  bool point = false;
};

MaskShape shapeOf(std::string_view mask) {
  MaskShape shape;
  while (shape.before < mask.size() && mask[shape.before] != '.') ++shape.before;
  shape.point = shape.before < mask.size();
  shape.after = shape.point ? mask.size() - shape.before - 1 : 0;
  return shape;
}

// A rounded figure in its mask. Its digits stand at the end of a buffer, [digits, end): the
// whole part (at least its 0), then the point and the decimals when the mask has them; the
// buffer has room before them for the blanks, a sign and a "%". Written leftwards from there.
inline std::string laidOut(const MaskShape& mask, bool negative, char* digits, const char* end) {
  size_t integer = static_cast<size_t>(end - digits) - (mask.point ? 1 + mask.after : 0);
  size_t sign = negative ? 1 : 0;
  if (sign + integer > mask.before && integer == 1 && *digits == '0' && sign <= mask.before) {
    ++digits;  // the leading zero gives way first
    integer = 0;
  }
  char* at = digits;
  if (negative) *--at = '-';
  if (sign + integer > mask.before)
    *--at = '%';
  else
    for (size_t i = sign + integer; i < mask.before; ++i) *--at = ' ';
  return std::string(static_cast<const char*>(at), end);
}

// |value| x 10^decimals rounded as maskedFromDecimalText rounds it: half away from zero at the
// last place shown, judged on the value written to 17 more places. A float is a whole number
// times a power of two, so this is a shift and a look at the bits shifted out. The 17 places
// decide as the bits do: a fraction of the last place that they would round up to a half lies
// within 5e-18 below it, which takes more than 57 bits shifted out, and those leave a value
// far below a half. Nothing for a number of more than 63 bits.
std::optional<uint64_t> roundedDigits(float magnitude, size_t decimals) {
  static constexpr uint64_t powersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (decimals >= std::size(powersOfTen)) return std::nullopt;
  auto bits = std::bit_cast<uint32_t>(magnitude);
  uint32_t biased = bits >> 23;
  uint64_t mantissa = bits & 0x7fffff;
  int shift = -149;  // magnitude = mantissa x 2^shift, exactly
  if (biased != 0) {
    mantissa |= 0x800000;
    shift = static_cast<int>(biased) - 150;
  }
  uint64_t scaled = mantissa * powersOfTen[decimals];  // below 2^44
  if (shift >= 0) {
    if (shift > 19) return std::nullopt;
    return scaled << shift;
  }
  int dropped = -shift;
  if (dropped >= 63) return 0;  // far below a half of the last place
  uint64_t one = uint64_t{1} << dropped;
  uint64_t whole = scaled >> dropped;
  uint64_t rest = scaled & (one - 1);  // the fraction of the last place, in units of 1 / one
  return whole + (rest >= one / 2 ? 1 : 0);
}

}  // namespace

std::string masked(std::string_view mask, double value) {
  // The programs' figures are floats: those are worked out in whole numbers, at the cost of
  // their text alone (a report sweep masks a million of them).
  MaskShape shape = shapeOf(mask);
  auto figure = static_cast<float>(value);
  std::optional<uint64_t> rounded;
  // Not NaN, which is no float's equal; infinity has too many bits.
  if (static_cast<double>(figure) == value && shape.before <= 32)
    rounded = roundedDigits(std::fabs(figure), shape.after);
  if (!rounded) return maskedFromDecimalText(mask, value);
  // Written from the right: the decimals, the point, the whole part (at least its 0).
  char text[64];
  char* end = text + sizeof text;
  char* at = end;
  uint64_t rest = *rounded;
  for (size_t i = 0; i < shape.after; ++i, rest /= 10) *--at = static_cast<char>('0' + rest % 10);
  if (shape.point) *--at = '.';
  do {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest > 0);
  return laidOut(shape, value < 0, at, end);
}

std::string maskedFromDecimalText(std::string_view mask, double value) {
  MaskShape shape = shapeOf(mask);
  bool negative = value < 0;
  if (!std::isfinite(value))
    return std::string("%") + (negative ? "-" : "") + (std::isnan(value) ? "NaN" : "Inf");
  // Half away from zero at the last place shown, as the print statement rounds.
  std::string text = fixedDigits(std::fabs(value), static_cast<int>(shape.after) + 17);
  size_t dot = text.find('.');
  std::string kept = text.substr(0, dot) + text.substr(dot + 1, shape.after);
  if (text[dot + 1 + shape.after] >= '5') kept = incremented(kept);
  size_t integer = kept.size() - shape.after;
  // Room for the blanks, a sign and a "%" before the digits.
  std::string room(shape.before + 2, ' ');
  room += kept.substr(0, integer);
  if (shape.point) room += "." + kept.substr(integer);
  return laidOut(shape, negative, room.data() + shape.before + 2, room.data() + room.size());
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
