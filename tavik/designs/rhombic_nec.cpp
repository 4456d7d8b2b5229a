/*
 * Models the rhombic as six wires in one horizontal plane: four legs and a short wire across each
 * end corner, one carrying the feed and the other the terminating resistor. The leg's segment
 * count is settled first, because the length of the corner wires follows from it and the corner
 * points follow from that. The feed and the load then name their wires by fixed tags, so the
 * wires' numbering must not change without them.
 */
#include "tavik/designs/rhombic_nec.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace tavik {

nec::Deck rhombicDeck(const RhombicDesign& d, const RhombicNecOptions& options) {
  // Used only to choose the segments; the leg keeps the length the design gave it.
  double wavelength = nec::speedOfLight / d.frequency;
  double radius = options.wireDiameterMm / 2000;
  double leg = d.legMetres;
  double height = options.ground == nec::Ground::Free ? 0 : d.heightMetres;
  // Half of angle b equals the wave angle: 15 degrees gives a = 150 and b = 30, so each leg leaves
  // the axis at 15 degrees.
  double halfB = d.angleB / 2 * std::numbers::pi / 180;
  int segments = nec::segmentsFor(leg, radius, wavelength);
  // Matching the corner wires to the leg segments avoids a jump in segment length where they join:
  // a 20 m leg in 41 segments gives about 0.49 m.
  double gap = leg / segments;  // the corner wires
  double sideX = leg * std::cos(halfB), sideY = leg * std::sin(halfB), endX = 2 * sideX;

  nec::Deck deck;
  std::vector<std::string>& cm = deck.comments;
  cm.push_back("Tavik rhombic, " + nec::printed("%g", d.frequency) + " MHz: sides " +
               nec::printed("%.3f", leg) + " m, angles a " + nec::printed("%.1f", d.angleA) +
               " and b " + nec::printed("%.1f", d.angleB) + " degrees,");
  cm.push_back("height " + nec::printed("%.3f", d.heightMetres) + " m, terminated in " +
               nec::printed("%g", rhombicTerminationOhms) + " ohms.");
  if (!options.command.empty()) cm.push_back("Made by: " + options.command);
  cm.push_back("Wire " + nec::printed("%g", options.wireDiameterMm) +
               " mm in diameter (the page leaves it open).");
  cm.push_back(nec::groundComment(options.ground));
  cm.push_back("Axis x from the feed corner (tag 1) to the resistor (tag 6); beam to +x;");
  cm.push_back("each end corner a one-segment wire across the axis, the legs from its ends.");
  cm.push_back(
      "Segments: about 20 a half wave, odd, none shorter than 4 radii; EK where one "
      "is shorter than 8 radii.");

  nec::Point feedLeft{0, gap / 2, height}, feedRight{0, -gap / 2, height};
  nec::Point top{sideX, sideY, height}, bottom{sideX, -sideY, height};
  nec::Point endLeft{endX, gap / 2, height}, endRight{endX, -gap / 2, height};
  // Neighbouring wires share the very same points, which is how NEC-2 knows they are joined.
  deck.wires = {
      {1, 1, feedRight, feedLeft, radius},      {2, segments, feedLeft, top, radius},
      {3, segments, feedRight, bottom, radius}, {4, segments, top, endLeft, radius},
      {5, segments, bottom, endRight, radius},  {6, 1, endRight, endLeft, radius},
  };
  deck.feed = {1, 1};
  deck.loads = {{6, 1, rhombicTerminationOhms, 0}};
  deck.ground = options.ground;
  deck.frequencies = nec::frequencyBand(d.frequency, options.spanPercent, options.stepsEachSide);
  deck.patterns = nec::patternsFor(options.ground, deck.polarization);
  return deck;
}

}  // namespace tavik
