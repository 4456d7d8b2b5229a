// The three-element wire Yagi as a NEC-2 deck, at a height over the ground chosen.
//
// The elements lie along y at the height chosen, the reflector at x = 0, the driven element
// and the director a spacing apart each towards +x, where the beam points; the driven element
// is fed at its centre. Lengths are the design's feet at 0.3048 m to the foot (the page's
// metres are the feet over 3.28, rounded). The page gives no height and no wire: both are
// options, said in the deck.
#pragma once

#include <string>

#include "nec/deck.hpp"
#include "tavik/designs/wire_yagi.hpp"

namespace tavik {

inline constexpr double metresPerFoot = 0.3048;

struct WireYagiNecOptions {
  double heightWavelengths = 0.5;  // the half wavelength the wire arrays ask for at least
  nec::Ground ground = nec::Ground::Average;
  double wireDiameterMm = 1.63;  // #14 copper-weld, the page's wire
  double spanPercent = 0;        // a band of +- spanPercent in stepsEachSide steps each side
  int stepsEachSide = 3;
  std::string command;  // the command line that made the deck, for a CM line; none when empty
};

// Tags: 1 the reflector, 2 the driven element, 3 the director.
nec::Deck wireYagiDeck(const WireYagiDesign& design, const WireYagiNecOptions& options = {});

}  // namespace tavik
