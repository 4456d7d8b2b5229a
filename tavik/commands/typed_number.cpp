/*
 * Trims blanks and leaves the parsing to parseReal; after a failure, an infinite value tells a
 * number too large from text that is no number.
 */
#include "tavik/commands/typed_number.hpp"

#include <cmath>

#include "console/dialects/write_console.hpp"

namespace tavik {

std::string readTypedNumber(std::string_view text, double& value) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "needs a number";
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  // Reset so that an infinity left by the caller cannot pass for an overflow.
  value = 0;
  if (console::parseReal(text, value)) return {};
  return std::isinf(value) ? "is too large a number" : "is not a number";
}

}  // namespace tavik
