/*
 * Collects the wires of an antenna model, numbering each by its place in the list so that a tag
 * leads straight back to its wire. Longer wires are segmented by the wavelength, while ports and
 * sources get a single segment.
 */
#include "tavik/designs/nec_wires.hpp"

#include <algorithm>

namespace tavik {

int Wires::add(nec::Point from, nec::Point to) {
  // The segment count starts at 0 because it needs the wire's length, which is taken from the
  // finished end points.
  nec::Wire w{static_cast<int>(wires_.size()) + 1, 0, from, to, radius_};
  w.segments = nec::segmentsFor(nec::lengthOf(w), radius_, wavelength_);
  wires_.push_back(w);
  return w.tag;
}

int Wires::addOne(nec::Point from, nec::Point to, double radius) {
  wires_.push_back({static_cast<int>(wires_.size()) + 1, 1, from, to, radius});
  return wires_.back().tag;
}

std::vector<int> Wires::addRun(nec::Point start, nec::Point along,
                               std::span<const double> sections) {
  double port = wavelength_ / 40;
  // A middle section gives up half a port at each end, so this cap leaves it at least three
  // quarters of its length.
  for (double s : sections) port = std::min(port, s / 4);
  auto at = [&](double d) {
    return nec::Point{start.x + along.x * d, start.y + along.y * d, start.z + along.z * d};
  };
  std::vector<int> ports;
  double from = 0, junction = 0;
  for (size_t i = 0; i < sections.size(); ++i) {
    // With a 20 m wavelength and two 5 m sections the port is 0.5 m: wires run from 0 to 4.75 and
    // 5.25 to 10, the port between them. The overall length is kept, and a single section yields
    // no port.
    junction += sections[i];
    bool last = i + 1 == sections.size();
    double to = last ? junction : junction - port / 2;
    add(at(from), at(to));
    if (!last) ports.push_back(addOne(at(to), at(junction + port / 2)));
    from = junction + port / 2;
  }
  return ports;
}

int Wires::addSource(nec::Point at) {
  double half = wavelength_ / 200;
  // The radius is capped so that the wire stays at least ten radii long, however thick the
  // antenna's wire is.
  return addOne({at.x, at.y, at.z - half}, {at.x, at.y, at.z + half}, std::min(radius_, half / 5));
}

double baseHeight(nec::Ground ground, double wavelength) {
  return nec::constantsOf(ground) ? radialHeightWavelengths * wavelength : 0;
}

std::string addGroundSystem(Wires& wires, nec::Ground ground, nec::Point hub) {
  // Free space has no constants either and would get this text, so a caller has to turn it away
  // beforehand.
  if (!nec::constantsOf(ground)) return "Fed against the perfect ground, joined to it.";
  double radial = wires.wavelength() / 4;
  for (nec::Point to : {nec::Point{radial, 0, 0}, nec::Point{0, radial, 0},
                        nec::Point{-radial, 0, 0}, nec::Point{0, -radial, 0}})
    wires.add(hub, {hub.x + to.x, hub.y + to.y, hub.z});
  return "Fed against four quarter-wave radials at " + nec::printed("%.3f", hub.z) +
         " m (0.02 wavelength): NEC-2 cannot join a wire to a real ground.";
}

}  // namespace tavik
