// What nec2c prints, read back: for each frequency block the feed's impedance and the gain
// tables of the pattern cards, in the order of the cards. Nothing is made up: a block or a
// table that is not there, or a line that does not read as numbers, makes the whole output
// unreadable, with the reason.
#pragma once

#include <complex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "nec/deck.hpp"

namespace nec {

// One row of a pattern table: its angles and power gains in dBi (-999.99 where none).
struct PatternPoint {
  double theta = 0, phi = 0;  // degrees
  double verticalDb = 0, horizontalDb = 0, totalDb = 0;
};

struct FrequencyOutput {
  double mhz = 0;
  std::complex<double> impedance;                   // ohms, at the (one) source
  std::vector<std::vector<PatternPoint>> patterns;  // one table per pattern card
};

struct EngineOutput {
  std::vector<FrequencyOutput> frequencies;
};

struct Unreadable {
  std::string reason;
};

// The output as printed, without checking it against a deck.
std::variant<EngineOutput, Unreadable> readOutput(std::string_view text);

// The output checked against the deck it was run from: a block for each of its frequencies,
// in order, each with an impedance and a table of the requested size for each pattern card.
std::variant<EngineOutput, Unreadable> readOutput(std::string_view text, const Deck& deck);

// The last line nec2c printed before it gave up on a deck ("NO SEGMENT HAS AN ITAG OF 1").
std::string lastMessage(std::string_view text);

}  // namespace nec
