/*
 * Turns a design and its element table into wires, a feed, frequencies, patterns and comment lines
 * for NEC-2. Lengths come in as millimetres and go into the wires as metres. The wires of the
 * elements are made first, in table order, because the feed and the folded dipole are then built
 * from the second one. The comment lines are gathered along the way, so they describe the choices
 * that this deck was made with.
 */
#include "quendral/yagi/yagi_nec.hpp"

#include <cstdio>

#include "quendral/yagi/design_yagi.hpp"

namespace quendral {

namespace {

std::string_view mountingWords(MountingType mounting) {
  switch (mounting) {
    case MountingType::InsulatedThru: return "1, insulated thru the boom";
    case MountingType::InsulatedFrom: return "2, insulated from the boom";
    case MountingType::NotInsulated: return "3, not insulated from the boom";
    case MountingType::None: break;
  }
  return "not given";
}

// For the other mountings the deck takes nothing off, whatever value boomCorrectionMm holds.
bool correctsForBoom(MountingType mounting) {
  return mounting == MountingType::InsulatedThru || mounting == MountingType::NotInsulated;
}

// An element along y, centred on the boom at x.
nec::Wire element(int tag, double xM, double lengthM, double radiusM, double wavelengthM) {
  return {tag,
          nec::segmentsFor(lengthM, radiusM, wavelengthM),
          {xM, -lengthM / 2, 0},
          {xM, lengthM / 2, 0},
          radiusM};
}

}  // namespace

double designFeedOhms(DrivenElement driven) {
  return driven == DrivenElement::Folded ? 200 : 50;
}

nec::Deck yagiDeck(const YagiDesign& d, const ElementTable& elements,
                   const YagiNecOptions& options) {
  nec::Deck deck;
  int count = printedElements(d);
  double wavelength = nec::speedOfLight / d.frequency;  // m
  // Halves the diameter and turns mm into m in one step: 8 mm gives 0.004 m.
  double radius = d.elementDiameterMm / 2000.0;
  double correction = correctsForBoom(d.mounting) ? d.boomCorrectionMm : 0;

  std::vector<std::string>& cm = deck.comments;
  cm.push_back("QUENDRAL Yagi: " + std::to_string(count) + " elements for " +
               nec::printed("%g", d.frequency) + " MHz, elements " +
               nec::printed("%g", d.elementDiameterMm) + " mm, boom " +
               nec::printed("%g", d.boomDiameterMm) + " mm");
  cm.push_back("Mounting " + std::string(mountingWords(d.mounting)) + ".");
  if (!options.command.empty()) cm.push_back("Made by: " + options.command);
  cm.push_back("Free space, no boom; elements along y in the plane z = 0, each at x = its");
  cm.push_back("position from the reflector end of the boom; the beam points to +x.");
  if (correction != 0)
    cm.push_back("Electrical lengths: the boom correction of " + nec::printed("%.2f", correction) +
                 " mm taken off the reflector and directors (NEC-2 cannot model an element "
                 "through a metal boom).");
  else
    cm.push_back("Electrical lengths: the design's, which have no boom correction.");

  // elementLengthMm takes a whole RunValues, so the design and the table are copied into one.
  const RunValues run{d, elements};
  // Elements count from 1 and wires from 0: element e has tag e and sits at wires[e - 1].
  for (int e = 1; e <= count; ++e) {
    // The design never lengthens the driven element for the boom.
    double lengthMm = elementLengthMm(run, e) - (e == 2 ? 0 : correction);
    // With a correction of 5 mm, a director of 950 mm goes in as 0.945 m.
    deck.wires.push_back(
        element(e, elements[e].positionMm / 1000.0, lengthMm / 1000.0, radius, wavelength));
  }
  // Needs at least two elements. Adding a wire may move the others in memory and leave this
  // reference dangling, so it must not be used after the first push_back below.
  nec::Wire& driven = deck.wires[1];
  deck.feed = {driven.tag, nec::centreSegment(driven.segments)};
  double dipoleM = d.dipoleLengthMm / 1000.0;
  if (options.driven == DrivenElement::Folded) {
    double spacing = options.foldedSpacingWavelengths * wavelength;
    // The x of the fed limb is copied before any wire is added. NEC-2 joins wires where their ends
    // meet, so half must match the half length of the wire with tag 2, or the loop stays open.
    double x = driven.end1.x, half = dipoleM / 2;
    int segments = nec::segmentsFor(spacing, radius, wavelength);
    // The upper limb has as many segments as the fed one, so the segments of the two close
    // parallel wires lie opposite each other.
    deck.wires.push_back(
        {count + 1, driven.segments, {x, -half, spacing}, {x, half, spacing}, radius});
    // The two short end wires close the loop. With 6 elements the upper limb is tag 7 and the ends
    // are tags 8 and 9.
    deck.wires.push_back({count + 2, segments, {x, -half, 0}, {x, -half, spacing}, radius});
    deck.wires.push_back({count + 3, segments, {x, half, 0}, {x, half, spacing}, radius});
    cm.push_back("Driven element: a folded dipole " + nec::printed("%.2f", d.dipoleLengthMm) +
                 " mm long, limbs " + nec::printed("%.2f", spacing * 1000) + " mm (" +
                 nec::printed("%g", options.foldedSpacingWavelengths) +
                 " wavelength) apart centre to centre, the upper limb above the fed one; fed "
                 "at the centre of tag 2; upper limb and ends tags " +
                 std::to_string(count + 1) + " to " + std::to_string(count + 3) + ".");
  } else {
    cm.push_back("Driven element: a straight dipole " + nec::printed("%.2f", d.dipoleLengthMm) +
                 " mm long, the design's length, fed at its centre.");
  }
  // This text and the next are fixed, not worked out from the deck: a change in how wires are
  // divided or patterns are laid out has to be made here as well.
  cm.push_back(
      "Segments: about 20 a half wave, odd, fed on the centre one, none shorter than "
      "4 radii; EK where one is shorter than 8 radii.");
  cm.push_back(
      "Patterns: E-plane theta 90, phi 0 to 359; H-plane phi 0 (through the boom), "
      "theta -180 to 179; 1 degree steps.");

  deck.frequencies = nec::frequencyBand(d.frequency, options.spanPercent, options.stepsEachSide);
  deck.patterns = nec::patternsFor(nec::Ground::Free, deck.polarization);
  deck.polarization = nec::Polarization::Horizontal;
  // Azimuth 0 is the +x direction, along the boom from the reflector to the directors.
  deck.mainAzimuth = 0;
  return deck;
}

}  // namespace quendral
