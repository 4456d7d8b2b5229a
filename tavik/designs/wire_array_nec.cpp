#include "tavik/designs/wire_array_nec.hpp"

#include <algorithm>
#include <cstdio>

#include "tavik/designs/wire_yagi_nec.hpp"

namespace tavik {

namespace {

struct Model {
  WireArrayName array;
  std::string_view name;
  std::string_view notModelled;  // why not, for the arrays without a model
};

constexpr Model models[] = {
    {WireArrayName::ExtendedDoubleZepp, "extended double zepp", {}},
    {WireArrayName::ThreeHalfWaves, "three half waves in phase", {}},
    {WireArrayName::LazyH, "W8JK or Lazy H",
     "its crossed phasing line, fed at its middle, needs a transmission-line model"},
    {WireArrayName::ZlSpecial, "ZL special",
     "its crossed phasing line between folded dipoles needs a transmission-line model"},
    {WireArrayName::BobtailCurtain, "bobtail curtain",
     "it is fed against a ground system that the page leaves open"},
    {WireArrayName::BruceArray, "Bruce array",
     "fed as drawn, at the middle of its lower wire, its two halves' verticals work against "
     "each other in NEC-2, so the feed is left to be settled"},
    {WireArrayName::SterbaCurtain, "Sterba curtain",
     "its crossed phasing sections need a transmission-line model"},
    {WireArrayName::DipoleCurtain, "dipole curtain",
     "its crossed phasing lines, fed at their middle, need a transmission-line model"},
    {WireArrayName::TwoElementQuad, "two-element quad", {}},
};

const Model& modelOf(WireArrayName array) {
  return models[static_cast<int>(array)];
}

// Wires added in turn, tagged 1, 2, ... in order.
class Wires {
 public:
  Wires(double radius, double wavelength) : radius_(radius), wavelength_(wavelength) {}
  int add(nec::Point from, nec::Point to) {
    nec::Wire w{static_cast<int>(wires_.size()) + 1, 0, from, to, radius_};
    w.segments = nec::segmentsFor(nec::lengthOf(w), radius_, wavelength_);
    wires_.push_back(w);
    return w.tag;
  }
  std::vector<nec::Wire>& all() { return wires_; }

 private:
  double radius_, wavelength_;
  std::vector<nec::Wire> wires_;
};

}  // namespace

bool hasNecModel(WireArrayName array) {
  return modelOf(array).notModelled.empty();
}

std::variant<nec::Deck, WireArrayNecRefusal> wireArrayDeck(const WireArrayDesign& d,
                                                           const WireArrayNecOptions& options) {
  const Model& model = modelOf(d.array);
  if (!model.notModelled.empty())
    return WireArrayNecRefusal{"the " + std::string(model.name) +
                               " is not modelled: " + std::string(model.notModelled)};
  double wavelength = nec::speedOfLight / d.frequency;
  double radius = options.wireDiameterMm / 2000;
  double h = options.ground == nec::Ground::Free ? 0 : options.heightWavelengths * wavelength;
  auto length = [&](std::size_t i) { return d.lengths.at(i).feet * metresPerFoot; };

  nec::Deck deck;
  std::vector<std::string>& cm = deck.comments;
  std::string lengths;
  for (std::size_t i = 0; i < d.lengths.size(); ++i)
    lengths += (i ? ", " : "") + std::string(1, static_cast<char>('A' + i)) + " " +
               nec::printed("%.3f", d.lengths[i].feet) + " ft";
  cm.push_back("Tavik " + std::string(model.name) + ", " + nec::printed("%g", d.frequency) +
               " MHz:");
  cm.push_back(lengths + "; at 0.3048 m to the foot.");
  if (!options.command.empty()) cm.push_back("Made by: " + options.command);
  cm.push_back("Wire " + nec::printed("%g", options.wireDiameterMm) +
               " mm in diameter (the page leaves it open).");

  Wires wires(radius, wavelength);
  int fed = 0;
  std::string_view heightOf;
  switch (d.array) {
    case WireArrayName::ExtendedDoubleZepp: {
      double a = length(0);
      fed = wires.add({0, -a, h}, {0, a, h});
      heightOf = "the wire";
      break;
    }
    case WireArrayName::ThreeHalfWaves: {
      double a = length(0), b = length(1), c = length(2), gap = options.stubSpacingMm / 1000;
      fed = wires.add({0, -b, h}, {0, b, h});
      for (double side : {1.0, -1.0}) {
        double inner = side * b, outer = side * (b + gap);
        wires.add({0, inner, h}, {0, inner, h - c});
        wires.add({0, inner, h - c}, {0, outer, h - c});
        wires.add({0, outer, h - c}, {0, outer, h});
        wires.add({0, outer, h}, {0, outer + side * a, h});
      }
      heightOf = "the horizontal wires";
      cm.push_back("Phasing stubs: open-wire pairs in air, " + nec::printed("%.3f", c) +
                   " m long, " + nec::printed("%g", options.stubSpacingMm) +
                   " mm apart (the page's C; its spacing"
                   " a default).");
      break;
    }
    case WireArrayName::TwoElementQuad: {
      double spacing = length(2);
      for (auto [x, side] : {std::pair{0.0, length(1)}, std::pair{spacing, length(0)}}) {
        double s = side / 2;
        int bottom = wires.add({x, -s, h - s}, {x, s, h - s});
        wires.add({x, s, h - s}, {x, s, h + s});
        wires.add({x, s, h + s}, {x, -s, h + s});
        wires.add({x, -s, h + s}, {x, -s, h - s});
        fed = bottom;  // the driven loop's, which comes second
      }
      heightOf = "the loops' centre";
      break;
    }
    default: break;
  }
  deck.wires = std::move(wires.all());
  const nec::Wire& feed = deck.wires[static_cast<std::size_t>(fed - 1)];
  deck.feed = {fed, nec::centreSegment(feed.segments)};

  if (std::optional<nec::GroundConstants> c = nec::constantsOf(options.ground)) {
    cm.push_back("Height of " + std::string(heightOf) + " " + nec::printed("%.3f", h) + " m (" +
                 nec::printed("%g", options.heightWavelengths) + " wavelength).");
    cm.push_back("Ground: " + std::string(nec::nameOf(options.ground)) +
                 ", relative permittivity " + nec::printed("%g", c->permittivity) +
                 ", conductivity " + nec::printed("%g", c->conductivity) +
                 " S/m (Sommerfeld-Norton).");
  } else if (options.ground == nec::Ground::Perfect) {
    cm.push_back("Height of " + std::string(heightOf) + " " + nec::printed("%.3f", h) + " m (" +
                 nec::printed("%g", options.heightWavelengths) + " wavelength), perfect ground.");
  } else {
    cm.push_back("Free space.");
  }
  cm.push_back("Fed at the centre of tag " + std::to_string(fed) + ".");
  cm.push_back(
      "Segments: about 20 a half wave, odd, none shorter than 4 radii; EK where one "
      "is shorter than 8 radii.");
  if (options.ground != nec::Ground::Free) {
    double lowest = h;
    for (const nec::Wire& w : deck.wires) lowest = std::min({lowest, w.end1.z, w.end2.z});
    if (lowest <= radius)
      return WireArrayNecRefusal{"the lowest wire would be at " + nec::printed("%.2f", lowest) +
                                 " m, touching the ground: raise the array"};
  }
  deck.ground = options.ground;
  deck.frequencies = nec::frequencyBand(d.frequency, options.spanPercent, options.stepsEachSide);
  deck.patterns = nec::patternsFor(options.ground, deck.polarization);
  return deck;
}

}  // namespace tavik
