// Tavik's wire arrays as NEC-2 decks, at a height over the ground chosen (the bobtail curtain
// stands on the ground). Each lies broadside to +x, or beams towards +x: its horizontal wires
// along y, its vertical ones in the plane x = 0. Lengths are the design's feet at 0.3048 m to
// the foot. Phasing lines are NEC-2 transmission lines (lossless, in air, crossed where the
// drawing gives them a half twist) joined to a port segment at each end; a feed on a line has
// a source wire of its own (see nec_wires.hpp).
//   extended double zepp: one wire of 2 A, fed at its centre, at the height.
//   three half waves: A, stub, 2 B fed at its centre, stub, A along y at the height; each stub
//     an open-wire pair in air hanging C down from the ends it joins, the pair spacing apart,
//     shorted at its foot.
//   W8JK: two dipoles of 2 A at the height, B apart across the beam (the array horizontal, as
//     its notes ask); a line of B / 2 from the feed between them to each, crossed to the one.
//   ZL special: folded dipoles of B (fed, at x = 0) and A (at x = C), their limbs one above the
//     other; a crossed line of C between their centres.
//   bobtail curtain: a top wire of 2 A, verticals of B from its ends and its middle down to
//     0.02 wavelength over the ground; the middle one fed at its foot against the ground.
//   Bruce array: a meander of quarter waves, verticals B and horizontals A (the lower middle
//     one too), its lower wires at the height, fed at the middle of its lower middle section.
//   Sterba curtain: two rows A, B, B, A, the lower at the height, the upper C above, their ends
//     joined by wires; at each junction a crossed line of C from row to row, the feed at the
//     lower row's middle.
//   2 x 2 dipole curtain: dipoles of 2 A in two rows, the lower at the height, the vertical
//     spacing apart, 63.5 mm (2.5 in) end to end in a row; lines of equal length from the feed
//     in the middle to each dipole's centre, down and across (A + the gap's half + half the
//     spacing), all four in phase.
//   two-element quad: square loops of sides B (reflector, at x = 0) and A (driven, a spacing
//     towards +x), their centre at the height, the driven loop fed at the middle of its bottom.
#pragma once

#include <optional>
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
  // The phasing lines' impedance; by default that of the line each page names.
  std::optional<double> lineOhms;
  double limbSpacingMm = 12;  // the ZL special's folded dipoles: 300-ohm line in air
  double spanPercent = 0;     // a band of +- spanPercent in stepsEachSide steps each side
  int stepsEachSide = 3;
  std::string command;  // the command line that made the deck, for a CM line; none when empty
};

// Which of the options an array's model takes beside the ground and the wire.
bool takesHeight(WireArrayName array);
bool takesStubSpacing(WireArrayName array);
bool takesLimbSpacing(WireArrayName array);
// The impedance of its phasing lines by default, or none where it has no lines.
std::optional<double> lineOhmsOf(WireArrayName array);

struct WireArrayNecRefusal {
  std::string reason;  // "the lowest wire would be at 0.00 m, touching the ground: ..."
};

std::variant<nec::Deck, WireArrayNecRefusal> wireArrayDeck(const WireArrayDesign& design,
                                                           const WireArrayNecOptions& options = {});

}  // namespace tavik
