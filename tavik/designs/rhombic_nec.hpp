// The horizontal rhombic as a NEC-2 deck, at the design's height over the ground chosen.
//
// Its axis is x, from the feed corner at x = 0 to the terminated corner, towards which it
// beams; the side corners (angle a) lie at +y and -y, the feed and terminated corners have
// angle b. Each end corner is a one-segment wire across the axis, as long as the legs'
// segments, the legs running from its ends to the side corners: the feed is on the one at the
// feed corner, the page's 800-ohm resistor on the other. The page gives no wire: it is an
// option, said in the deck.
#pragma once

#include <string>

#include "nec/deck.hpp"
#include "tavik/designs/rhombic.hpp"

namespace tavik {

inline constexpr double rhombicTerminationOhms = 800;

struct RhombicNecOptions {
  nec::Ground ground = nec::Ground::Average;
  double wireDiameterMm = 2;  // hard-drawn copper of about 12 AWG
  double spanPercent = 0;     // a band of +- spanPercent in stepsEachSide steps each side
  int stepsEachSide = 3;
  std::string command;  // the command line that made the deck, for a CM line; none when empty
};

// Tags: 1 the feed corner, 2 and 3 the legs from it to the +y and -y corners, 4 and 5 the legs
// from those to the terminated corner, 6 the terminated corner.
nec::Deck rhombicDeck(const RhombicDesign& design, const RhombicNecOptions& options = {});

}  // namespace tavik
