// The linear-loaded vertical as a NEC-2 deck, standing on the ground in the plane y = 0: the
// radiator C at x = 0, the hairpin's legs B and A at one and two hairpin spacings (7.5 cm,
// the page's) towards +x. Leg B's foot is joined across to the radiator's, one spacing up from
// the base; leg A goes on down to the base through a wire of one segment that takes the feed.
// Over the perfect ground the base is the ground; over a real ground, which NEC-2 cannot join
// a wire to, the base is raised on four quarter-wave radials (see nec_wires.hpp). Lengths are
// the design's feet at 0.3048 m to the foot.
#pragma once

#include <string>
#include <variant>

#include "nec/deck.hpp"
#include "tavik/designs/vertical.hpp"

namespace tavik {

struct VerticalNecOptions {
  nec::Ground ground = nec::Ground::Average;
  double wireDiameterMm = 2;  // the page leaves it open
  double spanPercent = 0;     // a band of +- spanPercent in stepsEachSide steps each side
  int stepsEachSide = 3;
  std::string command;  // the command line that made the deck, for a CM line; none when empty
};

inline constexpr double hairpinSpacingMetres = 0.075;

struct VerticalNecRefusal {
  std::string reason;
};

std::variant<nec::Deck, VerticalNecRefusal> verticalDeck(const VerticalDesign& design,
                                                         const VerticalNecOptions& options = {});

}  // namespace tavik
