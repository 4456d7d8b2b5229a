// What a refused answer says: on the screen, the message as it stands on its page, blanks and
// stars placing it; on the command line, the reason given after the option.
#pragma once

#include <array>
#include <string_view>

#include "quendral/calculators/designs.hpp"

namespace quendral {

struct RefusalWords {
  CalculatorFault fault;
  std::string_view shown;
  std::string_view reason;
};

// In the order of CalculatorFault.
inline constexpr std::array<RefusalWords, 3> refusalWordsTable = {{
    {CalculatorFault::NotAboveZero, "      *** THE FREQUENCY MUST BE MORE THAN 0 Mhz ***",
     "THE FREQUENCY MUST BE MORE THAN 0 Mhz"},
    {CalculatorFault::TooSmallToCalculate, "      *** THE FREQUENCY IS TOO SMALL TO CALCULATE ***",
     "THE FREQUENCY IS TOO SMALL TO CALCULATE"},
    {CalculatorFault::OutOfRange, "     *** THE VELOCITY FACTOR IS OUT OF RANGE ***",
     "THE VELOCITY FACTOR IS OUT OF RANGE"},
}};

static_assert([] {
  for (size_t i = 0; i < refusalWordsTable.size(); ++i)
    if (static_cast<size_t>(refusalWordsTable[i].fault) != i) return false;
  return true;
}());

constexpr const RefusalWords& refusalWords(CalculatorFault fault) {
  return refusalWordsTable[static_cast<size_t>(fault)];
}

}  // namespace quendral
