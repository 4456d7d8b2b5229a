// An inverted vee as a NEC-2 deck, over the ground chosen.
//
// The wire lies in the vertical plane x = 0, its legs sloping down to -y and +y from the feed
// point at the design's height on the z axis, the included angle between them as chosen; the
// broadside is +x. The feed is a one-segment horizontal wire at the apex, of the same length as
// the legs' segments, the legs starting at its ends, so that the whole wire is the design's
// length and the source sits at the feed height. Over ground the pattern is one grid of the
// upper half-space: the E-plane is the azimuth cut at the elevation of maximum gain (overhead,
// the vertical plane of the wire), the H-plane the vertical plane through that azimuth.
#pragma once

#include <string>
#include <variant>

#include "nec/deck.hpp"
#include "orva/vee_design.hpp"

namespace orva {

struct VeeNecOptions {
  double includedAngleDeg = 90;  // between the legs: 180 is a flat dipole
  nec::Ground ground = nec::Ground::Average;
  // The drawing leaves the wire open: 2 mm is hard-drawn copper of about 12 AWG, the usual
  // wire for a dipole that hangs from its centre.
  double wireDiameterMm = 2;
  double spanPercent = 0;  // a band of +- spanPercent in stepsEachSide steps each side
  int stepsEachSide = 3;
  std::string command;  // the command line that made the deck, for a CM line; none when empty
};

// The feed the design is made for.
inline constexpr double designFeedOhms = 50;

struct VeeNecRefusal {
  enum class Fault { Angle, WireDiameter, TouchesGround };
  Fault fault;
  std::string reason;  // "a leg end would be 0.12 m below the ground: ..."
};

inline constexpr double metresPerFoot = 0.3048;

std::variant<nec::Deck, VeeNecRefusal> veeDeck(const VeeDesign& vee,
                                               const VeeNecOptions& options = {});

}  // namespace orva
