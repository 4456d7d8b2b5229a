// What Tavik's NEC-2 models are built of: wires tagged in turn, runs of collinear sections
// with a port at each junction for a phasing line, a source on a short wire of its own for a
// feed on a line, and the ground system of an antenna that stands on the ground.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "nec/deck.hpp"

namespace tavik {

class Wires {
 public:
  Wires(double radius, double wavelength) : radius_(radius), wavelength_(wavelength) {}
  // Segmented by the deck's rule; the tag, 1, 2, ... in order.
  int add(nec::Point from, nec::Point to);
  // One segment: a port, a source, a join.
  int addOne(nec::Point from, nec::Point to, double radius);
  int addOne(nec::Point from, nec::Point to) { return addOne(from, to, radius_); }
  // Collinear sections laid end to end from `start` along the unit vector `along`; at each
  // junction a one-segment port wire, a fortieth of a wavelength long (less on short
  // sections), centred on it, so that a line can be joined there: the ports' tags, in order.
  std::vector<int> addRun(nec::Point start, nec::Point along, std::span<const double> sections);
  // A feed on a line (at its middle, between two dipoles) has nowhere to be on the antenna:
  // its source is a vertical wire of a hundredth of a wavelength at `at`, one segment, that
  // the lines start from; across the antenna's wires, it takes almost nothing from them.
  int addSource(nec::Point at);
  const nec::Wire& operator[](int tag) const { return wires_.at(static_cast<size_t>(tag - 1)); }
  double wavelength() const { return wavelength_; }
  std::vector<nec::Wire> take() { return std::move(wires_); }

 private:
  double radius_, wavelength_;
  std::vector<nec::Wire> wires_;
};

// NEC-2 can join a wire to a perfect ground but not to a real one: over a real ground, an
// antenna that stands on the ground is raised on a ground system of four quarter-wave radials
// at 0.02 wavelength. The height of its base, 0 over the perfect ground.
inline constexpr double radialHeightWavelengths = 0.02;
double baseHeight(nec::Ground ground, double wavelength);
// Adds the radials at `hub` (over a real ground only); the deck's CM line that says so.
std::string addGroundSystem(Wires& wires, nec::Ground ground, nec::Point hub);

}  // namespace tavik
