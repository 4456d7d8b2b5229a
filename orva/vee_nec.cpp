/*
 * Turns an inverted vee's design, in MHz and feet, into a NEC-2 deck in metres, or into a refusal
 * that says which input cannot be modelled. The checks on angle and wire come first, since the
 * segment count and the geometry are worked out from them; the ground check needs the finished leg
 * ends. Only then is the deck filled with its comments, wires, feed, frequencies and patterns.
 */
#include "orva/vee_nec.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace orva {

std::variant<nec::Deck, VeeNecRefusal> veeDeck(const VeeDesign& vee, const VeeNecOptions& options) {
  using Fault = VeeNecRefusal::Fault;
  double angle = options.includedAngleDeg;
  // Written as a negated range so that a NaN, which fails each comparison, is refused too; the
  // diameter test below does the same.
  if (!(angle > 0 && angle <= 180))
    return VeeNecRefusal{Fault::Angle,
                         "the included angle must be more than 0 and at most 180 "
                         "degrees"};
  if (!(options.wireDiameterMm > 0))
    return VeeNecRefusal{Fault::WireDiameter, "the wire diameter must be more than 0 mm"};

  double wavelength = nec::speedOfLight / vee.frequency;
  // Halves the diameter and turns mm into m in one step: 2 mm gives 0.001 m.
  double radius = options.wireDiameterMm / 2000;
  double height = vee.height * metresPerFoot;
  double leg = vee.legLength * metresPerFoot;
  // The apex wire takes half a segment of each leg.
  int legSegments = nec::segmentsFor(leg, radius, wavelength);
  // A leg is its own segments plus half the apex wire. With 10 m and 20 segments, each is 10 /
  // 20.5 = 0.488 m; the slope takes 9.756 m and the apex half 0.244 m.
  double segment = leg / (legSegments + 0.5);
  double slope = leg - segment / 2;
  // Measured from the vertical, so the sine gives the spread and the cosine the drop; at 180
  // degrees the drop vanishes.
  double half = angle / 2 * std::numbers::pi / 180;
  double endY = segment / 2 + slope * std::sin(half);
  double endZ = height - slope * std::cos(half);
  // The end is the wire's axis, so at one radius up its surface already meets the ground. Free
  // space has no ground to touch.
  if (options.ground != nec::Ground::Free && endZ <= radius)
    return VeeNecRefusal{Fault::TouchesGround,
                         "a leg end would be at " + nec::printed("%.2f", endZ) +
                             " m, touching the ground: raise the feed point or widen the "
                             "included angle"};

  nec::Deck deck;
  std::vector<std::string>& cm = deck.comments;
  cm.push_back("ORVA inverted vee, " + nec::printed("%g", vee.frequency) + " MHz: wire " +
               nec::printed("%.1f", vee.totalLength) + " ft, legs " +
               nec::printed("%.2f", vee.legLength) + " ft, feed " + nec::printed("%g", vee.height) +
               " ft high");
  if (!options.command.empty()) cm.push_back("Made by: " + options.command);
  cm.push_back("Included angle " + nec::printed("%g", angle) + " degrees between the legs.");
  cm.push_back("Wire " + nec::printed("%g", options.wireDiameterMm) +
               " mm in diameter (the design leaves it open).");
  cm.push_back(nec::groundComment(options.ground));
  cm.push_back(
      "Wire in the plane x = 0, legs down to -y and +y, broadside +x; fed on a "
      "one-segment wire at the apex (tag 1), legs tags 2 and 3 from its ends.");
  cm.push_back(
      "Segments: about 20 a half wave, none shorter than 4 radii; EK where one is "
      "shorter than 8 radii.");
  if (options.ground == nec::Ground::Free)
    cm.push_back(
        "Patterns: E-plane theta 90, phi 0 to 359 (the plane of the wire's length); "
        "H-plane phi 0, theta -180 to 179; 1 degree steps.");
  else
    cm.push_back(
        "Pattern: the upper half-space in 3 degree steps; E-plane the azimuth cut at "
        "the elevation of maximum gain, H-plane the elevation cut through it.");

  // Both legs reuse these exact points, as NEC joins wires where their ends coincide.
  nec::Point left{0, -segment / 2, height}, right{0, segment / 2, height};
  deck.wires = {
      {1, 1, left, right, radius},
      {2, legSegments, left, {0, -endY, endZ}, radius},
      {3, legSegments, right, {0, endY, endZ}, radius},
  };
  deck.ground = options.ground;
  deck.feed = {1, 1};
  deck.frequencies = nec::frequencyBand(vee.frequency, options.spanPercent, options.stepsEachSide);
  deck.patterns = nec::patternsFor(options.ground, deck.polarization);
  deck.polarization = nec::Polarization::Horizontal;
  deck.mainAzimuth = 0;
  return deck;
}

}  // namespace orva
