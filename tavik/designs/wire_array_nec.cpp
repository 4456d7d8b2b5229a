/*
 * Turns a finished wire array design into a NEC-2 deck. wireArrayDeck refuses options that cannot
 * be modelled, then has build lay the wires and hand back the feed, phasing lines, polarization
 * and remarks in a Built, and finally adds the ground, frequencies and patterns. Wires are known
 * by tags counted from 1, so the feed and the lines depend on the tags returned while the wires
 * are laid. Lengths are in metres from Geometry onwards.
 */
#include "tavik/designs/wire_array_nec.hpp"

#include <algorithm>
#include <cstdio>

#include "tavik/designs/nec_wires.hpp"
#include "tavik/designs/wire_yagi_nec.hpp"

namespace tavik {

namespace {

// lineOhms also serves as a flag: lineOhmsOf turns 0 into no value, so an array with phasing lines
// needs a figure above 0.
struct Model {
  WireArrayName array;
  std::string_view name;
  double lineOhms;        // its phasing lines' by default; 0 where it has none
  std::string_view line;  // what the page says they are
};

// modelOf finds a row by its position, so the rows must keep the order of WireArrayName; a row out
// of place would give an array another one's name and impedance.
constexpr Model models[] = {
    {WireArrayName::ExtendedDoubleZepp, "extended double zepp", 0, {}},
    {WireArrayName::ThreeHalfWaves, "three half waves in phase", 0, {}},
    {WireArrayName::LazyH, "W8JK or Lazy H", 300, "twinlead"},
    {WireArrayName::ZlSpecial, "ZL special", 450, "open-wire line"},
    {WireArrayName::BobtailCurtain, "bobtail curtain", 0, {}},
    {WireArrayName::BruceArray, "Bruce array", 0, {}},
    {WireArrayName::SterbaCurtain, "Sterba curtain", 450, "the loop's own pairs"},
    {WireArrayName::DipoleCurtain, "dipole curtain", 450, "open-wire line or twin lead"},
    {WireArrayName::TwoElementQuad, "two-element quad", 0, {}},
};

const Model& modelOf(WireArrayName array) {
  return models[static_cast<int>(array)];
}

// What an array's geometry gives its deck beside the wires.
struct Built {
  // A tag, not an index: wireArrayDeck subtracts 1 to find the wire. Each case of build must set
  // it, since 0 names no wire.
  int fed = 0;
  int feedSegment = 0;  // 0 for the centre segment of the fed wire
  // Stays empty for the bobtail curtain, whose deck has no height remark.
  std::string_view heightOf;
  std::vector<std::string> comments;
  std::vector<nec::TransmissionLine> lines;
  nec::Polarization polarization = nec::Polarization::Horizontal;
};

// h is the height in metres, and 0 in free space, where the wires then lie around z = 0.
struct Geometry {
  const WireArrayDesign& d;
  const WireArrayNecOptions& options;
  double wavelength, h;
  // The index follows the design's order A, B, and so on; at() throws std::out_of_range if the
  // design has fewer lengths than the case asks for.
  double length(std::size_t i) const { return d.lengths.at(i).feet * metresPerFoot; }
};

// Gives the place where a phasing line joins a dipole. wireArrayDeck picks the feed segment by the
// same rule, so a line and a source on one wire's centre share a segment.
int centreOf(const Wires& wires, int tag) {
  return nec::centreSegment(wires[tag].segments);
}

// A dipole of two halves of `half` along y, centred on `centre`.
int dipole(Wires& wires, nec::Point centre, double half) {
  // The wire is twice `half` long: callers pass the drawing's A or B, which is measured from the
  // feed to one tip.
  return wires.add({centre.x, centre.y - half, centre.z}, {centre.x, centre.y + half, centre.z});
}

// Adds the array's wires to `wires` and returns what else the deck needs. NEC-2 joins wires where
// their ends coincide, so wires meant to connect are given the same end points, and a wire is
// split where another meets it.
Built build(const Geometry& g, Wires& wires) {
  const WireArrayNecOptions& o = g.options;
  // An impedance in the options wins over the table's. For an array without lines the table's
  // value is 0 and no case reads it.
  double h = g.h, lineOhms = o.lineOhms.value_or(modelOf(g.d.array).lineOhms);
  auto lineComment = [&](std::string what) {
    return what + ": " + nec::printed("%g", lineOhms) + " ohms, lossless, in air (" +
           std::string(modelOf(g.d.array).line) + " on the page; the impedance a default).";
  };
  Built b;
  switch (g.d.array) {
    case WireArrayName::ExtendedDoubleZepp: {
      // A is 0.64 of 984 / f feet, about a wavelength, so the whole wire is about 1.28
      // wavelengths.
      b.fed = dipole(wires, {0, 0, h}, g.length(0));
      b.heightOf = "the wire";
      break;
    }
    case WireArrayName::ThreeHalfWaves: {
      double a = g.length(0), bl = g.length(1), c = g.length(2), gap = o.stubSpacingMm / 1000;
      b.fed = dipole(wires, {0, 0, h}, bl);
      // The same half is laid twice, mirrored by the sign of side.
      for (double side : {1.0, -1.0}) {
        // With B 5 m and a gap of 0.05 m, inner is 5 and outer 5.05, then -5 and -5.05. The outer
        // wires therefore start a gap beyond the middle one, and the stub is the only path between
        // them.
        double inner = side * bl, outer = side * (bl + gap);
        wires.add({0, inner, h}, {0, inner, h - c});
        wires.add({0, inner, h - c}, {0, outer, h - c});
        wires.add({0, outer, h - c}, {0, outer, h});
        wires.add({0, outer, h}, {0, outer + side * a, h});
      }
      b.heightOf = "the horizontal wires";
      b.comments.push_back("Phasing stubs: open-wire pairs in air, " + nec::printed("%.3f", c) +
                           " m long, " + nec::printed("%g", o.stubSpacingMm) +
                           " mm apart (the page's C; its spacing a default).");
      break;
    }
    case WireArrayName::LazyH: {
      double a = g.length(0), spacing = g.length(1);
      int near = dipole(wires, {-spacing / 2, 0, h}, a);
      int far = dipole(wires, {spacing / 2, 0, h}, a);
      b.fed = wires.addSource({0, 0, h});
      // Crossing just the far dipole's line puts the two dipoles in opposite phase, although both
      // lines are equally long.
      for (int tag : {near, far})
        b.lines.push_back({b.fed, 1, tag, centreOf(wires, tag), lineOhms, spacing / 2, tag == far});
      b.heightOf = "the dipoles";
      b.comments.push_back(
          "The dipoles side by side, B apart across the beam (the array horizontal); fed "
          "halfway between them, from a source wire of 1/100 wavelength (tag " +
          std::to_string(b.fed) + ") that the lines start from.");
      b.comments.push_back(
          lineComment("Phasing line, B / 2 to each dipole, crossed to tag " + std::to_string(far)));
      break;
    }
    case WireArrayName::ZlSpecial: {
      double limb = o.limbSpacingMm / 1000, spacing = g.length(2);
      int folded[2];
      for (int i = 0; i < 2; ++i) {
        // Element 0 is the longer B at x = 0 and element 1 the shorter A at x = C. The design
        // gives tip-to-tip lengths here, hence the halving.
        double x = i == 0 ? 0 : spacing, half = (i == 0 ? g.length(1) : g.length(0)) / 2;
        // The lower limb comes first so that its tag is the one kept for the feed and the line;
        // the next three wires close the loop back to its start.
        folded[i] = wires.add({x, -half, h}, {x, half, h});
        wires.add({x, half, h}, {x, half, h + limb});
        wires.add({x, half, h + limb}, {x, -half, h + limb});
        wires.add({x, -half, h + limb}, {x, -half, h});
      }
      b.fed = folded[0];
      // The line starts on the fed segment itself, so the source drives dipole B directly and
      // dipole A through the line.
      b.lines.push_back({folded[0], centreOf(wires, folded[0]), folded[1],
                         centreOf(wires, folded[1]), lineOhms, spacing, true});
      b.heightOf = "the lower limbs";
      b.comments.push_back("Folded dipoles B (fed, tag " + std::to_string(folded[0]) +
                           ") and A (tag " + std::to_string(folded[1]) + "), limbs " +
                           nec::printed("%g", o.limbSpacingMm) +
                           " mm apart one above the other (the page's 300-ohm twin lead, in air: "
                           "its velocity factor is not modelled).");
      b.comments.push_back(lineComment("Phasing line, C long and crossed"));
      break;
    }
    case WireArrayName::BobtailCurtain: {
      double a = g.length(0), vertical = g.length(1);
      // The height option plays no part here: the drop to the ground alone sets the level. The
      // remark below has its 0.02 as plain text, so it must be changed along with the constant.
      double foot = radialHeightWavelengths * g.wavelength, top = foot + vertical;
      // The top is two wires rather than one so that the middle vertical meets it at wire ends.
      wires.add({0, -a, top}, {0, 0, top});
      wires.add({0, 0, top}, {0, a, top});
      wires.add({0, -a, top}, {0, -a, foot});
      wires.add({0, a, top}, {0, a, foot});
      wires.add({0, 0, foot}, {0, 0, top});
      // A wire of one segment joins the middle one's foot to the ground, and takes the feed.
      b.fed = wires.add({0, 0, 0}, {0, 0, foot});
      b.feedSegment = 1;
      b.comments.push_back("The verticals' lower ends " + nec::printed("%.3f", foot) +
                           " m (0.02 wavelength) over the ground; the middle one fed at its "
                           "foot against the ground, joined to it by tag " +
                           std::to_string(b.fed) + ".");
      b.polarization = nec::Polarization::Vertical;
      break;
    }
    case WireArrayName::BruceArray: {
      double a = g.length(0), vertical = g.length(1), top = h + vertical;
      // The four verticals, a apart and centred on y = 0: for a = 5 m they stand at -7.5, -2.5,
      // 2.5 and 7.5.
      double y[] = {-1.5 * a, -0.5 * a, 0.5 * a, 1.5 * a};
      // From here the wires run end to end: up, across the top, down, across the fed lower
      // section, then the mirror image. The outermost verticals end free at height h.
      wires.add({0, y[0], h}, {0, y[0], top});
      wires.add({0, y[0], top}, {0, y[1], top});
      wires.add({0, y[1], top}, {0, y[1], h});
      b.fed = wires.add({0, y[1], h}, {0, y[2], h});
      wires.add({0, y[2], h}, {0, y[2], top});
      wires.add({0, y[2], top}, {0, y[3], top});
      wires.add({0, y[3], top}, {0, y[3], h});
      b.heightOf = "the lower wires";
      b.comments.push_back(
          "Verticals B, horizontals A (the lower middle one as long as A);"
          " fed as drawn, at the middle of the lower middle section.");
      b.polarization = nec::Polarization::Vertical;
      break;
    }
    case WireArrayName::SterbaCurtain: {
      double a = g.length(0), bl = g.length(1), c = g.length(2), end = a + bl;
      // The sections add up to 2 (A + B), which takes each row from -end to end, where the two end
      // wires close the loop.
      const double sections[] = {a, bl, bl, a};
      std::vector<int> upper = wires.addRun({0, -end, h + c}, {0, 1, 0}, sections);
      std::vector<int> lower = wires.addRun({0, -end, h}, {0, 1, 0}, sections);
      for (double side : {-end, end}) wires.add({0, side, h + c}, {0, side, h});
      // Four sections have three junctions between them, and upper[i] and lower[i] face each other
      // at the same y. The ports have one segment, hence segment 1 at both ends.
      for (size_t i = 0; i < upper.size(); ++i)
        b.lines.push_back({upper[i], 1, lower[i], 1, lineOhms, c, true});
      // The second of the three junctions, at y = 0.
      b.fed = lower[1];
      b.heightOf = "the lower row";
      b.comments.push_back(
          "Rows A, B, B, A, C apart, their ends joined; a port of one segment at "
          "each junction.");
      b.comments.push_back(lineComment("Phasing sections, C long and crossed, row to row"));
      break;
    }
    case WireArrayName::DipoleCurtain: {
      // across is the distance from the middle to a dipole's centre. With A 5 m it is 5.03175 m,
      // which leaves each inner tip 0.03175 m from the middle and so the full gap between tips.
      double a = g.length(0), spacing = g.length(1), gap = 0.0635, across = a + gap / 2;
      std::vector<int> dipoles;
      for (double z : {h + spacing, h})
        for (double y : {-across, across}) dipoles.push_back(dipole(wires, {0, y, z}, a));
      b.fed = wires.addSource({0, 0, h + spacing / 2});
      // The length follows the run down and across, not the straight distance: with across 5.03 m
      // and a spacing of 10 m it is 10.03 m rather than about 7.1 m.
      for (int tag : dipoles)
        b.lines.push_back(
            {b.fed, 1, tag, centreOf(wires, tag), lineOhms, across + spacing / 2, false});
      b.heightOf = "the lower dipoles";
      b.comments.push_back(
          "Dipoles 63.5 mm (2.5 in) apart end to end in a row; fed in the middle, all four "
          "in phase, from a source wire of 1/100 wavelength (tag " +
          std::to_string(b.fed) + ") that the lines start from.");
      b.comments.push_back(lineComment(
          "Phasing lines, " + nec::printed("%.3f", across + spacing / 2) + " m to each dipole"));
      break;
    }
    case WireArrayName::TwoElementQuad: {
      double spacing = g.length(2);
      // The order matters: each pass overwrites b.fed, so the driven loop A has to come last.
      for (auto [x, side] : {std::pair{0.0, g.length(1)}, std::pair{spacing, g.length(0)}}) {
        // The loop is centred on h, so its bottom wire is half a side below the height asked for.
        double s = side / 2;
        int bottom = wires.add({x, -s, h - s}, {x, s, h - s});
        wires.add({x, s, h - s}, {x, s, h + s});
        wires.add({x, s, h + s}, {x, -s, h + s});
        wires.add({x, -s, h + s}, {x, -s, h - s});
        b.fed = bottom;  // the driven loop's, which comes second
      }
      b.heightOf = "the loops' centre";
      break;
    }
  }
  return b;
}

}  // namespace

// False also means that the array stands on the ground: wireArrayDeck then demands perfect ground
// and skips the clearance check.
bool takesHeight(WireArrayName array) {
  return array != WireArrayName::BobtailCurtain;
}

// Also decides whether wireArrayDeck checks the stub spacing; for other arrays the option is
// ignored, whatever its value.
bool takesStubSpacing(WireArrayName array) {
  return array == WireArrayName::ThreeHalfWaves;
}

bool takesLimbSpacing(WireArrayName array) {
  return array == WireArrayName::ZlSpecial;
}

// For example 300 for the W8JK and no value for the quad.
std::optional<double> lineOhmsOf(WireArrayName array) {
  double ohms = modelOf(array).lineOhms;
  return ohms > 0 ? std::optional(ohms) : std::nullopt;
}

// Options are checked before any wire is laid, but the clearance over the ground only afterwards,
// as it needs the finished wires. The first refusal found is the one returned.
std::variant<nec::Deck, WireArrayNecRefusal> wireArrayDeck(const WireArrayDesign& d,
                                                           const WireArrayNecOptions& options) {
  const Model& model = modelOf(d.array);
  // NEC-2 joins a wire to a perfect ground only.
  bool standing = !takesHeight(d.array);
  if (standing && options.ground != nec::Ground::Perfect)
    return WireArrayNecRefusal{"the " + std::string(model.name) +
                               " is fed against the ground itself, which NEC-2 can join a wire "
                               "to only when it is perfect: give --ground perfect"};
  // Wires side by side a spacing apart must not touch.
  auto touching = [&](std::string_view what,
                      double spacingMm) -> std::optional<WireArrayNecRefusal> {
    // Spacings run from axis to axis, so wires touch when the spacing equals the diameter: with 2
    // mm wire, 2 mm is refused and 2.1 mm passes.
    if (spacingMm > options.wireDiameterMm) return std::nullopt;
    return WireArrayNecRefusal{std::string(what) + ", " + nec::printed("%g", spacingMm) +
                               " mm apart, would touch with a wire of " +
                               nec::printed("%g", options.wireDiameterMm) +
                               " mm: give them more room or a thinner wire"};
  };
  if (takesStubSpacing(d.array))
    if (auto refused = touching("the phasing stubs' wires", options.stubSpacingMm)) return *refused;
  if (takesLimbSpacing(d.array))
    if (auto refused = touching("the folded dipoles' limbs", options.limbSpacingMm))
      return *refused;
  // Taken from the speed of light, not from the design's own wavelength, which is the rounder 300
  // / f.
  double wavelength = nec::speedOfLight / d.frequency;
  // Millimetres of diameter to metres of radius: 2 mm gives 0.001 m.
  double radius = options.wireDiameterMm / 2000;
  double h = options.ground == nec::Ground::Free ? 0 : options.heightWavelengths * wavelength;

  Wires wires(radius, wavelength);
  Built built = build({d, options, wavelength, h}, wires);

  nec::Deck deck;
  std::vector<std::string>& cm = deck.comments;
  std::string lengths;
  // Letters go by position, so a spacing gets one too: the quad's appears as C, although its page
  // calls it Spacing.
  for (std::size_t i = 0; i < d.lengths.size(); ++i)
    lengths += (i ? ", " : "") + std::string(1, static_cast<char>('A' + i)) + " " +
               nec::printed("%.3f", d.lengths[i].feet) + " ft";
  cm.push_back("Tavik " + std::string(model.name) + ", " + nec::printed("%g", d.frequency) +
               " MHz:");
  cm.push_back(lengths + "; at 0.3048 m to the foot.");
  if (!options.command.empty()) cm.push_back("Made by: " + options.command);
  cm.push_back("Wire " + nec::printed("%g", options.wireDiameterMm) +
               " mm in diameter (the page leaves it open).");
  cm.insert(cm.end(), built.comments.begin(), built.comments.end());
  // The standing case must come first, because heightOf is empty for it. The last branch is left
  // with free space.
  if (standing) {
    cm.push_back(nec::groundComment(nec::Ground::Perfect));
  } else if (nec::constantsOf(options.ground)) {
    cm.push_back("Height of " + std::string(built.heightOf) + " " + nec::printed("%.3f", h) +
                 " m (" + nec::printed("%g", options.heightWavelengths) + " wavelength).");
    cm.push_back(nec::groundComment(options.ground));
  } else if (options.ground == nec::Ground::Perfect) {
    cm.push_back("Height of " + std::string(built.heightOf) + " " + nec::printed("%.3f", h) +
                 " m (" + nec::printed("%g", options.heightWavelengths) +
                 " wavelength), perfect ground.");
  } else {
    cm.push_back("Free space.");
  }
  // The wires leave the builder here, so every tag must have been given out before this.
  deck.wires = wires.take();
  const nec::Wire& fed = deck.wires[static_cast<std::size_t>(built.fed - 1)];
  deck.feed = {built.fed, built.feedSegment ? built.feedSegment : nec::centreSegment(fed.segments)};
  if (!standing)
    cm.push_back("Fed at segment " + std::to_string(deck.feed.segment) + " of tag " +
                 std::to_string(built.fed) + ".");
  cm.push_back(
      "Segments: about 20 a half wave, odd, none shorter than 4 radii; EK where one "
      "is shorter than 8 radii.");
  // Free space has no ground to touch, and the bobtail curtain is meant to touch it.
  if (options.ground != nec::Ground::Free && !standing) {
    double lowest = h;
    for (const nec::Wire& w : deck.wires) lowest = std::min({lowest, w.end1.z, w.end2.z});
    // A wire's surface reaches the ground when its axis is one radius up. A quad at 14 MHz and 0.1
    // wavelength has its centre at 2.14 m and its reflector's bottom at about -0.71 m, so it is
    // refused.
    if (lowest <= radius)
      return WireArrayNecRefusal{"the lowest wire would be at " + nec::printed("%.2f", lowest) +
                                 " m, touching the ground: raise the array"};
  }
  deck.lines = std::move(built.lines);
  deck.polarization = built.polarization;
  deck.ground = options.ground;
  deck.frequencies = nec::frequencyBand(d.frequency, options.spanPercent, options.stepsEachSide);
  // Reads deck.polarization, which therefore has to be set first.
  deck.patterns = nec::patternsFor(options.ground, deck.polarization);
  return deck;
}

}  // namespace tavik
