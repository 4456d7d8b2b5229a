/*
 * Builds the linear-loaded vertical as one continuous path of wire, from the feed up leg A, over
 * and down leg B, across to the radiator's foot and up the radiator. Requests that cannot be
 * modelled are refused before anything is built. The ground system is added after the antenna, and
 * the finished wires are then handed to the deck.
 */
#include "tavik/designs/vertical_nec.hpp"

#include "tavik/designs/nec_wires.hpp"
#include "tavik/designs/wire_yagi_nec.hpp"

namespace tavik {

std::variant<nec::Deck, VerticalNecRefusal> verticalDeck(const VerticalDesign& d,
                                                         const VerticalNecOptions& options) {
  if (options.ground == nec::Ground::Free)
    return VerticalNecRefusal{
        "the linear-loaded vertical works against the ground and has no model in free "
        "space: choose a ground"};
  // The spacing is between the wires' centres, so surfaces meet once the diameter equals it;
  // exactly 75 mm is refused too.
  if (options.wireDiameterMm >= hairpinSpacingMetres * 1000)
    return VerticalNecRefusal{"the hairpin's legs, 75 mm apart, would touch with a wire of " +
                              nec::printed("%g", options.wireDiameterMm) +
                              " mm: give a thinner wire"};
  double wavelength = nec::speedOfLight / d.frequency;
  double radius = options.wireDiameterMm / 2000, s = hairpinSpacingMetres;
  double a = d.a.feet * metresPerFoot, b = d.b.feet * metresPerFoot, c = d.c.feet * metresPerFoot;
  // At 14.2 MHz over a perfect ground the base is 0, the top 0.828 m and the foot 0.075 m. The
  // design makes A and B equal, which puts the foot one spacing above the base.
  double base = baseHeight(options.ground, wavelength), top = base + s + a, foot = top - b;

  Wires wires(radius, wavelength);
  int fed = wires.add({2 * s, 0, base}, {2 * s, 0, base + s});
  wires.add({2 * s, 0, base + s}, {2 * s, 0, top});  // leg A
  wires.add({2 * s, 0, top}, {s, 0, top});           // the hairpin's closed end
  wires.add({s, 0, top}, {s, 0, foot});              // leg B
  wires.add({s, 0, foot}, {0, 0, foot});             // across to the radiator's foot
  wires.add({0, 0, foot}, {0, 0, foot + c});         // the radiator
  // The hub has to be the lower end of the feed wire, or the radials would not be joined to it.
  // Coming last, they take tags 7 to 10 and leave the antenna's own at 1 to 6.
  std::string groundSystem = addGroundSystem(wires, options.ground, {2 * s, 0, base});

  nec::Deck deck;
  std::vector<std::string>& cm = deck.comments;
  cm.push_back("Tavik linear-loaded vertical, " + nec::printed("%g", d.frequency) + " MHz:");
  cm.push_back("A " + nec::printed("%.3f", d.a.feet) + " ft, B " + nec::printed("%.3f", d.b.feet) +
               " ft, C " + nec::printed("%.3f", d.c.feet) + " ft; at 0.3048 m to the foot.");
  if (!options.command.empty()) cm.push_back("Made by: " + options.command);
  cm.push_back("Wire " + nec::printed("%g", options.wireDiameterMm) +
               " mm in diameter (the page leaves it open).");
  cm.push_back(
      "Hairpin legs 7.5 cm apart (the page's), leg B 7.5 cm from the radiator; "
      "the feed wire (tag 1) 7.5 cm.");
  cm.push_back(groundSystem);
  cm.push_back(nec::groundComment(options.ground));
  cm.push_back(
      "Segments: about 20 a half wave, odd, none shorter than 4 radii; EK where one "
      "is shorter than 8 radii.");
  // Moves the wires out, so nothing may be added or looked up in the collection afterwards.
  deck.wires = wires.take();
  deck.feed = {fed, 1};
  deck.ground = options.ground;
  // Set before the patterns are chosen, since patternsFor is given it below.
  deck.polarization = nec::Polarization::Vertical;
  deck.frequencies = nec::frequencyBand(d.frequency, options.spanPercent, options.stepsEachSide);
  deck.patterns = nec::patternsFor(options.ground, deck.polarization);
  return deck;
}

}  // namespace tavik
