// The five-element log-periodic array as a NEC-2 deck, at a height over the ground chosen.
//
// The elements lie along y at the height, the longest (E) at x = 0 and each shorter one its
// spacing further towards +x, where the array beams; consecutive elements' centres are joined
// by the page's criss-crossed phasing line (TL cards of its impedance, crossed, as long as the
// spacing), and the feed is at the centre of the shortest (A); the longest is left open, as
// drawn. Lengths are the design's feet at 0.3048 m to the foot.
#pragma once

#include <string>
#include <vector>

#include "nec/deck.hpp"
#include "tavik/designs/log_periodic.hpp"

namespace tavik {

struct LogPeriodicNecOptions {
  // At the lowest frequency of the band: the page's "at least 1/2 wavelength above ground".
  double heightWavelengths = 0.5;
  nec::Ground ground = nec::Ground::Average;
  double wireDiameterMm = 0.0808 * 25.4;  // #12 copper-weld, the page's wire
  // MHz; none for the band the design was asked for, lowest to highest in 6 steps.
  std::vector<double> frequencies;
  std::string command;  // the command line that made the deck, for a CM line; none when empty
};

// The feed the design is made for: 208 ohms, a 4:1 balun from 52-ohm coax.
inline constexpr double logPeriodicFeedOhms = 208;

// Tags: 1 the shortest element (A) to 5 the longest (E).
nec::Deck logPeriodicDeck(const LogPeriodicDesign& design,
                          const LogPeriodicNecOptions& options = {});

}  // namespace tavik
