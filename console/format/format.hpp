// Number and text formats shared by the four programs. Pure functions: no locale, no I/O.
#pragma once

#include <cmath>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace console {

// A number as the print statement shows it: sign position, up to 7 significant digits,
// one trailing blank (" 64.9 ", "-3 ", " .25 ", " 1.234568E+07 ").
std::string freeFormat(float value);

// A number through a '#'/'.' mask ("###.##"); "%" and the whole number when it does not fit.
// It is rounded half away from zero at the last place shown, as the value written to 17 more
// places tells.
std::string masked(std::string_view mask, double value);
// The same worked out from the value's decimal text: the way masked() takes for a value that
// no float holds exactly, and the one its own way for floats must agree with.
std::string maskedFromDecimalText(std::string_view mask, double value);

// A real right-aligned in at least `width` columns with `decimals` places, as Tavik writes
// it: at most 11 significant digits, "-" kept on a negative that rounds to zero.
std::string fixedReal(double value, int width, int decimals);

// A whole number: its digits, "-" first when negative.
std::string whole(long long value);

// True when every figure is a number: none infinite, none NaN. The programs show no figure
// that is not; the question whose answer would make one refuses that answer.
// Inline: the Yagi design checks a few hundred figures of each design this way.
inline bool allFinite(std::span<const float> figures) {
  for (float f : figures)
    if (!std::isfinite(f)) return false;
  return true;
}
inline bool allFinite(std::initializer_list<float> figures) {
  return allFinite(std::span(figures.begin(), figures.size()));
}

}  // namespace console
