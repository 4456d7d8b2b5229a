// Tavik's wire arrays as NEC-2 decks, at a height over the ground chosen: those whose page
// gives every wire. The Lazy H, the ZL special, the Sterba and the dipole curtains join their
// dipoles through crossed phasing lines and are fed on a line, the bobtail curtain is fed
// against a ground system the page leaves open, and the Bruce array fed as drawn (at the
// middle of its lower wire) has its halves' verticals in opposition: none of them is modelled.
//
// Each lies broadside to +x (the quad beams towards +x): its horizontal wires along y, its
// vertical ones in the plane x = 0. Lengths are the design's feet at 0.3048 m to the foot.
//   extended double zepp: one wire of 2 A, fed at its centre, at the height.
//   three half waves: A, stub, 2 B fed at its centre, stub, A along y at the height; each stub
//     an open-wire pair in air hanging C down from the ends it joins, the pair spacing apart,
//     shorted at its foot.
//   two-element quad: square loops of sides B (reflector, at x = 0) and A (driven, a spacing
//     towards +x), their centre at the height, the driven loop fed at the middle of its bottom.
#pragma once

#include <string>
#include <variant>

#include "nec/deck.hpp"
#include "tavik/designs/wire_array.hpp"

namespace tavik {

struct WireArrayNecOptions {
  double heightWavelengths = 0.5;  // the half wavelength the pages ask for at least
  nec::Ground ground = nec::Ground::Average;
  double wireDiameterMm = 2;  // hard-drawn copper of about 12 AWG
  double stubSpacingMm = 50;  // the three half waves' phasing stubs, open-wire line
  double spanPercent = 0;     // a band of +- spanPercent in stepsEachSide steps each side
  int stepsEachSide = 3;
  std::string command;  // the command line that made the deck, for a CM line; none when empty
};

bool hasNecModel(WireArrayName array);

struct WireArrayNecRefusal {
  std::string reason;  // "the W8JK or Lazy H is not modelled: ..."
};

std::variant<nec::Deck, WireArrayNecRefusal> wireArrayDeck(const WireArrayDesign& design,
                                                           const WireArrayNecOptions& options = {});

}  // namespace tavik
