/*
 * Turns a finished Yagi design into a NEC-2 deck in metres: comment lines that say what was
 * modelled, then three parallel wires, the feed, the ground, the band and the patterns. Height,
 * radius and wavelength are worked out once at the top and shared by the comments and the wires.
 * The feed is read back from the wires, so it must be set after they are pushed.
 */
#include "tavik/designs/wire_yagi_nec.hpp"

#include <cstdio>

namespace tavik {

nec::Deck wireYagiDeck(const WireYagiDesign& d, const WireYagiNecOptions& options) {
  double wavelength = nec::speedOfLight / d.frequency;
  // In free space the height option has no effect: the elements lie at z = 0.
  double height = options.ground == nec::Ground::Free ? 0 : options.heightWavelengths * wavelength;
  // Halves the diameter and turns millimetres into metres: 1.63 mm gives 0.000815 m.
  double radius = options.wireDiameterMm / 2000;
  double spacing = d.spacing.feet * metresPerFoot;

  nec::Deck deck;
  std::vector<std::string>& cm = deck.comments;
  cm.push_back("Tavik three-element wire Yagi, " + nec::printed("%g", d.frequency) +
               " MHz: reflector " + nec::printed("%.3f", d.reflector.feet) + " ft, driven " +
               nec::printed("%.3f", d.driven.feet) + " ft,");
  cm.push_back("director " + nec::printed("%.3f", d.director.feet) + " ft, spacing " +
               nec::printed("%.3f", d.spacing.feet) + " ft; lengths at 0.3048 m to the foot.");
  if (!options.command.empty()) cm.push_back("Made by: " + options.command);
  cm.push_back("Wire " + nec::printed("%g", options.wireDiameterMm) +
               " mm in diameter (the page leaves it open).");
  if (nec::constantsOf(options.ground)) {
    cm.push_back("Height " + nec::printed("%.3f", height) + " m (" +
                 nec::printed("%g", options.heightWavelengths) +
                 " wavelength; the page leaves it open).");
    cm.push_back(nec::groundComment(options.ground));
  } else if (options.ground == nec::Ground::Perfect) {
    cm.push_back("Height " + nec::printed("%.3f", height) + " m (" +
                 nec::printed("%g", options.heightWavelengths) +
                 " wavelength) over a perfect ground.");
  } else {
    cm.push_back("Free space.");
  }
  cm.push_back(
      "Elements along y, reflector at x = 0, beam towards +x; fed at the centre of "
      "tag 2.");
  cm.push_back(
      "Segments: about 20 a half wave, odd, none shorter than 4 radii; EK where one "
      "is shorter than 8 radii.");

  // The order sets both tag and place: index e becomes tag e + 1 at x = e * spacing, so the
  // director is tag 3, two spacings from the reflector.
  const Dimension* elements[] = {&d.reflector, &d.driven, &d.director};
  for (int e = 0; e < 3; ++e) {
    double length = elements[e]->feet * metresPerFoot, x = e * spacing;
    deck.wires.push_back({e + 1,
                          nec::segmentsFor(length, radius, wavelength),
                          {x, -length / 2, height},
                          {x, length / 2, height},
                          radius});
  }
  // wires[1] carries tag 2, the driven element; if the elements are reordered, both numbers must
  // follow.
  deck.feed = {2, nec::centreSegment(deck.wires[1].segments)};
  deck.ground = options.ground;
  deck.frequencies = nec::frequencyBand(d.frequency, options.spanPercent, options.stepsEachSide);
  deck.patterns = nec::patternsFor(options.ground, deck.polarization);
  return deck;
}

}  // namespace tavik
