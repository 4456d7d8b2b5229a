// Arbitrary bytes as a NEC-2 engine's output: read against a free-space deck of two cuts and
// a deck over ground of one grid, then their figures. Checked: what is read has the tables
// the deck asks for, and a beam width is never negative nor more than a whole turn.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "nec/figures.hpp"
#include "nec/output.hpp"

namespace {

void require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
  }
}

nec::Deck deckOf(bool overGround) {
  nec::Deck deck;
  deck.frequencies = {14, 14.35};
  if (overGround) {
    deck.ground = nec::Ground::Average;
    deck.patterns = {nec::hemisphere(30)};
  } else {
    deck.patterns = {nec::phiCut(nec::PatternRole::EPlane, 90, 90),
                     nec::thetaCut(nec::PatternRole::HPlane, 0, 90)};
  }
  return deck;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (bool overGround : {false, true}) {
    nec::Deck deck = deckOf(overGround);
    auto read = nec::readOutput(text, deck);
    const nec::EngineOutput* output = std::get_if<nec::EngineOutput>(&read);
    if (!output) continue;
    require(output->frequencies.size() == deck.frequencies.size(), "a block per frequency");
    for (const nec::FrequencyOutput& f : output->frequencies)
      require(f.patterns.size() == deck.patterns.size(), "a table per pattern card");
    for (const nec::FrequencyFigures& row : nec::figuresOf(deck, *output, 50).rows)
      for (const auto& width : {row.eBeamWidth, row.hBeamWidth})
        require(!width || (*width >= 0 && *width <= 360), "a beam width within a turn");
  }
  return 0;
}
