/*
 * Turns the text of a sweeping option into values and their texts, or into a reason for refusing
 * it. readSweep splits at the colons, reads and checks the numbers, then steps from first to last
 * in whole decimal units where it can, in floating point otherwise. A refusal returns before a
 * value is stored, so a Sweep with an error has no values. SweepValidator runs the same reading as
 * a CLI11 check.
 */
#include "console/cli/sweep.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "console/cli/command.hpp"
#include "console/cli/design_output.hpp"

namespace console::cli {

namespace {

std::string shortestText(double value) {
  char text[40];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : std::string();
}

// The digits after the decimal point of a plain decimal text; -1 for one with an exponent.
int decimals(std::string_view text) {
  size_t last = text.find_last_not_of(' ');
  text = text.substr(0, last == std::string_view::npos ? 0 : last + 1);
  if (text.find_first_of("eE") != std::string_view::npos) return -1;
  size_t point = text.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// NaN fails the first comparison, and infinity, which equals its own floor, fails the limit.
bool isWhole(double v) {
  return v == std::floor(v) && std::fabs(v) <= 1e15;
}

}  // namespace

std::string designCount(double count) {
  std::string asked = count < 1e12 ? std::to_string(static_cast<long long>(count)) + " designs"
                                   : "too many designs";
  return "gives " + asked + ", more than " + std::to_string(maxSweepDesigns);
}

Sweep readSweep(std::string_view text, bool whole,
                const std::function<std::string(std::string_view, double&)>& reads) {
  Sweep s;
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t colon = text.find(':', start);
    parts.push_back(text.substr(start, colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (parts.size() > 3) {
    s.error = "is not a number nor first:last[:step]";
    return s;
  }
  double numbers[3] = {0, 0, 1};
  for (size_t i = 0; i < parts.size(); ++i) {
    s.error = reads ? reads(parts[i], numbers[i]) : readNumber(parts[i], numbers[i]);
    if (!s.error.empty()) return s;
  }
  if (parts.size() == 1) {
    if (whole && !isWhole(numbers[0])) {
      s.error = "is not a whole number";
      return s;
    }
    s.values.push_back(numbers[0]);
    s.texts.emplace_back(text);
    return s;
  }
  s.range = true;
  double first = numbers[0], last = numbers[1], step = numbers[2];
  // Written as a negation so that NaN is refused too.
  if (!(step > 0)) {
    s.error = "needs a step above 0";
    return s;
  }
  if (!(last >= first)) {
    s.error = "needs a last value not below the first";
    return s;
  }
  if (whole && !(isWhole(first) && isWhole(last) && isWhole(step))) {
    s.error = "needs whole numbers";
    return s;
  }
  // In whole units of the finest decimal given the steps are exact: 0.1 is 1 tenth, not
  // 0.1000000000000000055.
  int places = 0;
  for (size_t i = 0; i < parts.size(); ++i) places = std::max(places, decimals(parts[i]));
  // The maximum above starts at 0 and would hide a -1, so a part with an exponent is looked for
  // again.
  for (size_t i = 0; i < parts.size(); ++i)
    if (decimals(parts[i]) < 0) places = -1;
  double scale = places >= 0 && places <= 9 ? std::pow(10.0, places) : 0;
  constexpr double exactLimit = 9007199254740992.0;  // 2^53
  // Below 2^53 a double holds whole numbers exactly. For 144:154:0.1 the scale is 10, which makes
  // f 1440, l 1540 and st 1.
  if (scale != 0 && std::fabs(first) * scale < exactLimit && std::fabs(last) * scale < exactLimit) {
    auto units = [scale](double v) { return static_cast<std::int64_t>(std::llround(v * scale)); };
    std::int64_t f = units(first), l = units(last), st = units(step);
    // `reads` may return a value finer than the digits typed, which rounds to 0 units and would
    // make the remainder below divide by zero.
    if (st <= 0) {
      s.error = "needs a step above 0";
      return s;
    }
    // 1:2:0.3 gives 10, 20 and 3: a remainder of 1, with the steps ending at 19, so 1.9 is
    // reported.
    if ((l - f) % st != 0) {
      double end = static_cast<double>(f + (l - f) / st * st) / scale;
      s.error = "does not land on its last value: the steps end at " + shortestText(end);
      return s;
    }
    double count = static_cast<double>((l - f) / st) + 1;
    if (count > maxSweepDesigns) {
      s.error = designCount(count);
      return s;
    }
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(count); ++i) {
      // Computed from the index, so that no rounding adds up from step to step.
      s.values.push_back(static_cast<double>(f + i * st) / scale);
      s.texts.push_back(shortestText(s.values.back()));
    }
    return s;
  }
  // Numbers with an exponent: the last value is landed on within what the arithmetic rounds.
  double steps = (last - first) / step;
  // Also reached with more than nine decimals, or with ends too large for exact units.
  double landed = std::round(steps);
  if (std::fabs(steps - landed) > 1e-9 * std::max(1.0, landed)) {
    s.error = "does not land on its last value: the steps end at " +
              shortestText(first + std::floor(steps) * step);
    return s;
  }
  if (landed + 1 > maxSweepDesigns) {
    s.error = designCount(landed + 1);
    return s;
  }
  for (long i = 0; i <= static_cast<long>(landed); ++i) {
    // The end is stored as given, not as the sum would round it.
    s.values.push_back(i == static_cast<long>(landed) ? last
                                                      : first + static_cast<double>(i) * step);
    s.texts.push_back(shortestText(s.values.back()));
  }
  return s;
}

SweepValidator::SweepValidator(bool whole, std::string* refused,
                               std::function<std::string(std::string_view, double&)> reads) {
  name_ = whole ? "WHOLE-RANGE" : "RANGE";
  // An empty string tells CLI11 that the text passes. The lambda keeps the pointer, so `refused`
  // must outlive the validator.
  func_ = [whole, refused, reads = std::move(reads)](std::string& text) {
    Sweep sweep = readSweep(text, whole, reads);
    if (!sweep.error.empty()) *refused = text;
    return sweep.error;
  };
}

}  // namespace console::cli
