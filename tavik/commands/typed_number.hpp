// A number option of Tavik's commands, read as its questions read a number: a real of a
// double's range (sign, digits with an optional point and fraction, an optional exponent).
#pragma once

#include <string>
#include <string_view>

namespace tavik {

// The text, blanks around it dropped, as one such number: why it is none, or empty.
std::string readTypedNumber(std::string_view text, double& value);

}  // namespace tavik
