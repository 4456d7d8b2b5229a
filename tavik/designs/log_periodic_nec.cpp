/*
 * Turns a finished log-periodic design into a deck of five parallel wires, the phasing lines
 * between them, a feed and a list of frequencies. The band edges are worked back from the design
 * first, since the segmenting, the default frequencies and any height above ground rest on them.
 * The comment cards come next, then the wires in tag order, which must be in the deck before the
 * lines and the feed can look up their centre segments.
 */
#include "tavik/designs/log_periodic_nec.hpp"

#include <cstdio>

#include "tavik/designs/wire_yagi_nec.hpp"

namespace tavik {

nec::Deck logPeriodicDeck(const LogPeriodicDesign& d, const LogPeriodicNecOptions& options) {
  // The band asked for: the design frequency is 5 % below its lowest.
  double lowest = d.designFrequency / 0.95, highest = d.operatingBandwidth * d.designFrequency;
  double radius = options.wireDiameterMm / 2000;
  // Speed over MHz gives metres: half a wavelength at 14 MHz is about 10.7 m. Free space has no
  // ground to measure from, so the array then lies at z = 0.
  double height = options.ground == nec::Ground::Free
                      ? 0
                      : options.heightWavelengths * nec::speedOfLight / lowest;
  // Segmented for the top of the band, where a wavelength is shortest.
  double shortest = nec::speedOfLight / highest;

  nec::Deck deck;
  std::vector<std::string>& cm = deck.comments;
  cm.push_back("Tavik five-element log-periodic array for " + nec::printed("%g", lowest) + " to " +
               nec::printed("%g", highest) + " MHz (design frequency " +
               nec::printed("%g", d.designFrequency) + " MHz):");
  std::string elements;
  for (int i = 0; i < 5; ++i)
    elements += (i ? ", " : "elements ") + std::string(1, static_cast<char>('A' + i)) + " " +
                nec::printed("%.3f", d.elementFeet[i]) + " ft";
  cm.push_back(elements + ";");
  cm.push_back("spacings " + nec::printed("%.3f", d.spacings[0].feet) + ", " +
               nec::printed("%.3f", d.spacings[1].feet) + ", " +
               nec::printed("%.3f", d.spacings[2].feet) + ", " +
               nec::printed("%.3f", d.spacings[3].feet) + " ft; lengths at 0.3048 m to the foot.");
  if (!options.command.empty()) cm.push_back("Made by: " + options.command);
  cm.push_back("Phasing line " + nec::printed("%.2f", d.lineImpedance) +
               " ohms, criss-crossed between consecutive elements (crossed TL cards); E open.");
  cm.push_back("Wire " + nec::printed("%.2f", options.wireDiameterMm) +
               " mm in diameter (#12, the page's).");
  if (nec::constantsOf(options.ground)) {
    cm.push_back("Height " + nec::printed("%.3f", height) + " m (" +
                 nec::printed("%g", options.heightWavelengths) +
                 " wavelength at the lowest frequency; the page asks for at least 0.5).");
    cm.push_back(nec::groundComment(options.ground));
  } else if (options.ground == nec::Ground::Perfect) {
    cm.push_back("Height " + nec::printed("%.3f", height) + " m over a perfect ground.");
  } else {
    cm.push_back("Free space.");
  }
  cm.push_back(
      "Elements along y, E at x = 0, the beam towards +x; fed at the centre of A "
      "(tag 1).");
  cm.push_back(
      "Segments: about 20 a half wave at the top of the band, odd, none shorter than "
      "4 radii; EK where one is shorter than 8 radii.");

  double x[5];
  x[4] = 0;
  // Runs backwards because each position builds on the next longer element's. With spacings S1 to
  // S4 of 1, 2, 3 and 4 m, D lies at 4, C at 7, B at 9 and A at 10.
  for (int i = 3; i >= 0; --i) x[i] = x[i + 1] + d.spacings[i].feet * metresPerFoot;
  for (int i = 0; i < 5; ++i) {
    double length = d.elementFeet[i] * metresPerFoot;
    // Pushed A first, so that the wire at index i has tag i + 1; the lines and the feed below
    // count on that order.
    deck.wires.push_back({i + 1,
                          nec::segmentsFor(length, radius, shortest),
                          {x[i], -length / 2, height},
                          {x[i], length / 2, height},
                          radius});
  }
  for (int i = 0; i < 4; ++i) {
    const nec::Wire &front = deck.wires[static_cast<std::size_t>(i)],
                    &back = deck.wires[static_cast<std::size_t>(i + 1)];
    // The line's length is given outright as the element spacing, and the closing true crosses it.
    deck.lines.push_back({front.tag, nec::centreSegment(front.segments), back.tag,
                          nec::centreSegment(back.segments), d.lineImpedance,
                          d.spacings[i].feet * metresPerFoot, true});
  }
  deck.feed = {1, nec::centreSegment(deck.wires[0].segments)};
  deck.ground = options.ground;
  deck.frequencies = options.frequencies;
  // Seven frequencies, both edges included: a band of 14 to 17 MHz gives 14, 14.5 and so on up to
  // 17.
  if (deck.frequencies.empty())
    for (int step = 0; step <= 6; ++step)
      deck.frequencies.push_back(lowest + (highest - lowest) * step / 6);
  deck.patterns = nec::patternsFor(options.ground, deck.polarization);
  return deck;
}

}  // namespace tavik
