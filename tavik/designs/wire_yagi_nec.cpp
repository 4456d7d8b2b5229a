#include "tavik/designs/wire_yagi_nec.hpp"

#include <cstdio>

namespace tavik {

namespace {

std::string figure(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

constexpr double speedOfLight = 299.792458;  // m/us: wavelength in m = c / MHz

}  // namespace

nec::Deck wireYagiDeck(const WireYagiDesign& d, const WireYagiNecOptions& options) {
  double wavelength = speedOfLight / d.frequency;
  double height = options.ground == nec::Ground::Free ? 0 : options.heightWavelengths * wavelength;
  double radius = options.wireDiameterMm / 2000;
  double spacing = d.spacing.feet * metresPerFoot;

  nec::Deck deck;
  std::vector<std::string>& cm = deck.comments;
  cm.push_back("Tavik three-element wire Yagi, " + figure("%g", d.frequency) + " MHz: reflector " +
               figure("%.3f", d.reflector.feet) + " ft, driven " + figure("%.3f", d.driven.feet) +
               " ft,");
  cm.push_back("director " + figure("%.3f", d.director.feet) + " ft, spacing " +
               figure("%.3f", d.spacing.feet) + " ft; lengths at 0.3048 m to the foot.");
  if (!options.command.empty()) cm.push_back("Made by: " + options.command);
  cm.push_back("Wire " + figure("%g", options.wireDiameterMm) +
               " mm in diameter (the page leaves it open).");
  if (std::optional<nec::GroundConstants> c = nec::constantsOf(options.ground)) {
    cm.push_back("Height " + figure("%.3f", height) + " m (" +
                 figure("%g", options.heightWavelengths) +
                 " wavelength; the page leaves it open).");
    cm.push_back("Ground: " + std::string(nec::nameOf(options.ground)) +
                 ", relative permittivity " + figure("%g", c->permittivity) + ", conductivity " +
                 figure("%g", c->conductivity) + " S/m (Sommerfeld-Norton).");
  } else if (options.ground == nec::Ground::Perfect) {
    cm.push_back("Height " + figure("%.3f", height) + " m (" +
                 figure("%g", options.heightWavelengths) + " wavelength) over a perfect ground.");
  } else {
    cm.push_back("Free space.");
  }
  cm.push_back(
      "Elements along y, reflector at x = 0, beam towards +x; fed at the centre of "
      "tag 2.");
  cm.push_back(
      "Segments: about 20 a half wave, odd, none shorter than 4 radii; EK where one "
      "is shorter than 8 radii.");

  const Dimension* elements[] = {&d.reflector, &d.driven, &d.director};
  for (int e = 0; e < 3; ++e) {
    double length = elements[e]->feet * metresPerFoot, x = e * spacing;
    deck.wires.push_back({e + 1,
                          nec::segmentsFor(length, radius, wavelength),
                          {x, -length / 2, height},
                          {x, length / 2, height},
                          radius});
  }
  deck.feed = {2, nec::centreSegment(deck.wires[1].segments)};
  deck.ground = options.ground;
  deck.frequencies = nec::frequencyBand(d.frequency, options.spanPercent, options.stepsEachSide);
  deck.patterns = nec::patternsFor(options.ground, deck.polarization);
  return deck;
}

}  // namespace tavik
