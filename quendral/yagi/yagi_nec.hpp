// A Yagi design as a NEC-2 deck: its elements as wires in free space, without the boom.
//
// The boom lies along +x (the beam points that way), each element along y in the plane z = 0
// at its distance from the reflector end of the boom, x = the design's position. NEC-2 cannot
// model an element through a metal boom, so the elements have their electrical lengths: for
// mountings 1 and 3 the boom correction that the design adds to the reflector and directors
// is taken off again (kept on, the design loses about 1.3 dB in NEC). The driven element is a
// straight dipole of the design's length fed at its centre, or the folded dipole the design is
// made for. The E-plane is the horizontal plane (theta 90, phi all round), the H-plane the
// vertical plane through the boom (phi 0, theta all round). Every choice is said in the deck.
#pragma once

#include <string>

#include "nec/deck.hpp"
#include "quendral/design.hpp"

namespace quendral {

enum class DrivenElement { Straight, Folded };

struct YagiNecOptions {
  DrivenElement driven = DrivenElement::Straight;
  // The folded dipole's limbs, centre to centre, one above the other: the middle of the
  // 0.02 to 0.1 wavelength that the folded-dipole screen allows.
  double foldedSpacingWavelengths = 0.05;
  // Frequencies: the design's, or a band of +- spanPercent in stepsEachSide steps each side.
  double spanPercent = 0;
  int stepsEachSide = 3;
  std::string command;  // the command line that made the deck, for a CM line; none when empty
};

// The feed the driven element is made for: a folded dipole through a 4:1 balun is 200 ohms,
// a straight dipole is fed with 50-ohm line.
double designFeedOhms(DrivenElement driven);

// Wire tags: element n (1 the reflector, 2 the driven element, then the directors) is tag n;
// a folded dipole's upper limb and its two ends are the tags after the last director.
nec::Deck yagiDeck(const YagiDesign& design, const ElementTable& elements,
                   const YagiNecOptions& options = {});

}  // namespace quendral
