/*
 * Reduces each frequency's impedance and pattern tables to one row of figures. figuresOf finds the
 * highest total gain over the tables and passes its angles to cutsOf, and beamWidth then measures
 * each cut that comes back. A hemisphere table is first put on a Grid, from which an arc or a ring
 * is sliced; other tables become cuts as they stand. Tables and the deck's pattern requests are
 * paired by position, so the output has to be the one read against that same deck.
 */
#include "nec/figures.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace nec {

namespace {

constexpr double degree = std::numbers::pi / 180;

struct Direction {
  double x, y, z;
};

Direction directionOf(double thetaDeg, double phiDeg) {
  double t = thetaDeg * degree, p = phiDeg * degree;
  return {std::sin(t) * std::cos(p), std::sin(t) * std::sin(p), std::cos(t)};
}

// Directions are compared as unit vectors, not as angles, because one direction has several names:
// theta 270, phi 0 is theta 90, phi 180, and at theta 0 every phi is the zenith.
bool same(Direction a, Direction b) {
  return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6 && std::abs(a.z - b.z) < 1e-6;
}

// Where the gain falls through `level` going from sample `from` one step to `to`, as a
// fraction of that step.
double crossing(double from, double to, double level) {
  // From -2 dB to -4 dB with the level at -3, this gives 1 / 2 = 0.5. beamWidth calls it with
  // `from` not below the level and `to` below it, so the divisor is above 0. A `to` of minus
  // infinity gives 0.
  return (from - level) / (from - to);
}

// A pattern grid of the upper half-space, indexed by its steps: gain[theta][phi].
struct Grid {
  // A reference: the request must outlive the Grid, as the deck's does in cutsOf.
  const PatternRequest& request;
  std::vector<std::vector<double>> gain;

  // At least one cell is made even for counts of 0, so gain[0] can be used. A cell that no row
  // fills stays at minus infinity and counts as below any finite level.
  Grid(const PatternRequest& r, const std::vector<PatternPoint>& table)
      : request(r),
        gain(static_cast<std::size_t>(std::max(r.thetaCount, 1)),
             std::vector<double>(static_cast<std::size_t>(std::max(r.phiCount, 1)),
                                 -std::numeric_limits<double>::infinity())) {
    for (const PatternPoint& p : table) {
      // The theta index is already checked against the grid, the phi index only here. A row
      // outside is dropped, and a later row for the same cell replaces the earlier one.
      std::optional<std::size_t> t = thetaIndex(p.theta), f = stepsFrom(p.phi, r.phi0, r.phiStep);
      if (t && f && *f < gain[0].size()) gain[*t][*f] = p.totalDb;
    }
  }
  // The sample at an angle, none off the grid.
  static std::optional<std::size_t> stepsFrom(double angle, double first, double step) {
    // Rounding absorbs small differences in printed angles: 29.99 from 0 in steps of 5 is 5.998,
    // sample 6. With a step of 0 just the first angle itself matches.
    double steps = step > 0 ? std::round((angle - first) / step) : angle == first ? 0 : -1;
    // Written as a negation so that NaN is refused too; the upper bound keeps the cast in range.
    if (!(steps >= 0 && steps < 1e6)) return std::nullopt;
    return static_cast<std::size_t>(steps);
  }
  std::optional<std::size_t> thetaIndex(double theta) const {
    std::optional<std::size_t> t = stepsFrom(theta, request.theta0, request.thetaStep);
    if (t && *t < gain.size()) return t;
    return std::nullopt;
  }
  // Unlike stepsFrom, this wraps: with 72 samples of 5 degrees from 0, azimuth 450 is step 90, and
  // 90 modulo 72 is sample 18, at 90 degrees. Adding n before the second modulo brings negative
  // steps into range. The wrap fits a grid that covers the whole turn once.
  std::size_t phiIndex(double phiDeg) const {
    long n = static_cast<long>(gain[0].size());
    double steps = request.phiStep > 0 ? std::round((phiDeg - request.phi0) / request.phiStep) : 0;
    long f = std::isfinite(steps) && std::abs(steps) < 1e6 ? static_cast<long>(steps) : 0;
    return static_cast<std::size_t>(((f % n) + n) % n);
  }
  double thetaOf(std::size_t t) const {
    return request.theta0 + static_cast<double>(t) * request.thetaStep;
  }
  // The vertical plane through an azimuth, from its horizon over the zenith to the opposite
  // horizon (theta 0 taken once), at each sample its elevation over the first.
  Cut arc(PatternRole plane, double phiDeg) const {
    std::size_t front = phiIndex(phiDeg), back = phiIndex(phiDeg + 180);
    Cut cut{plane, {}, {}, request.thetaStep, false};
    // The front half runs from the largest theta down to the zenith, so that angles rise: theta 90
    // becomes 0 and theta 0 becomes 90. The back half starts at sample 1, or the zenith would be
    // counted twice.
    for (std::size_t t = gain.size(); t-- > 0;) {
      cut.angleDeg.push_back(90 - thetaOf(t));
      cut.gainDb.push_back(gain[t][front]);
    }
    for (std::size_t t = 1; t < gain.size(); ++t) {
      cut.angleDeg.push_back(90 + thetaOf(t));
      cut.gainDb.push_back(gain[t][back]);
    }
    return cut;
  }
  // The azimuth cut at one elevation's samples, from `aimDeg`.
  Cut ring(PatternRole plane, std::size_t t, double aimDeg) const {
    // Marked closed, so beamWidth may walk past the last azimuth to the first.
    Cut cut{plane, {}, gain[t], request.phiStep, true};
    for (std::size_t f = 0; f < gain[t].size(); ++f)
      cut.angleDeg.push_back(request.phi0 + static_cast<double>(f) * request.phiStep - aimDeg);
    return cut;
  }
};

}  // namespace

// With z = 100 and z0 = 50, rho is 1/3 and the SWR 2. A rho of 1 or more would make the divisor
// zero or negative, hence the infinity.
double swrOf(std::complex<double> z, double z0) {
  double rho = std::abs((z - z0) / (z + z0));
  return rho >= 1 ? std::numeric_limits<double>::infinity() : (1 + rho) / (1 - rho);
}

// Walks outward from the peak on each side and adds the two distances. For an open cut of -6, 0,
// -2, -4 dB in steps of 10, the level is -3: the right side gives 1 + 0.5 steps, the left 0.5, so
// the width is 20 degrees.
std::optional<double> beamWidth(const std::vector<double>& g, double step, bool closed) {
  std::size_t n = g.size();
  if (n < 2) return std::nullopt;
  std::size_t peak = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (g[i] > g[peak]) peak = i;
  double level = g[peak] - 3;
  // The distance, in steps, from the peak to the -3 dB point on one side.
  auto side = [&](int sense) -> std::optional<double> {
    std::size_t here = peak;
    // Stopping before n steps keeps a closed cut from coming round to its peak again.
    for (std::size_t k = 1; k < n; ++k) {
      long next = static_cast<long>(peak) + sense * static_cast<long>(k);
      // An open cut that ends before the fall has no known width on that side.
      if (!closed && (next < 0 || next >= static_cast<long>(n))) return std::nullopt;
      std::size_t at = static_cast<std::size_t>(((next % long(n)) + long(n)) % long(n));
      if (g[at] < level) return static_cast<double>(k - 1) + crossing(g[here], g[at], level);
      here = at;
    }
    return std::nullopt;
  };
  std::optional<double> right = side(1), left = side(-1);
  if (!right || !left) return std::nullopt;
  return (*right + *left) * step;
}

std::vector<Cut> cutsOf(const Deck& deck, const FrequencyOutput& f, double thetaMax,
                        double phiMax) {
  std::vector<Cut> cuts;
  for (std::size_t c = 0; c < deck.patterns.size() && c < f.patterns.size(); ++c) {
    const PatternRequest& r = deck.patterns[c];
    const std::vector<PatternPoint>& table = f.patterns[c];
    if (r.role == PatternRole::Hemisphere) {
      Grid grid(r, table);
      // Looks up theta alone; a maximum below the grid's range belongs to another pattern.
      std::optional<std::size_t> t = grid.thetaIndex(thetaMax);
      if (!t) continue;  // the maximum is in another table
      // Sample 0 is taken as the zenith. Azimuth has no meaning there, so the aim replaces phiMax.
      bool overhead = *t == 0;
      double azimuth = overhead ? deck.mainAzimuth : phiMax;
      // The electric field of a horizontal antenna lies in the azimuth plane, and that of a
      // vertical one in the vertical plane, so the two roles swap.
      bool horizontal = deck.polarization == Polarization::Horizontal;
      PatternRole ringPlane = horizontal ? PatternRole::EPlane : PatternRole::HPlane;
      PatternRole arcPlane = horizontal ? PatternRole::HPlane : PatternRole::EPlane;
      // The azimuth cut at the elevation of the maximum; overhead, where that cut is one
      // point, the vertical plane across the aim instead.
      cuts.push_back(overhead ? grid.arc(ringPlane, azimuth + 90)
                              : grid.ring(ringPlane, *t, deck.mainAzimuth));
      cuts.push_back(grid.arc(arcPlane, azimuth));
      continue;
    }
    bool azimuthCut = r.phiCount > 1;
    Cut cut{r.role, {}, {}, azimuthCut ? r.phiStep : r.thetaStep, false};
    for (const PatternPoint& p : table) {
      cut.angleDeg.push_back(azimuthCut ? p.phi - deck.mainAzimuth : 90 - p.theta);
      cut.gainDb.push_back(p.totalDb);
    }
    // 72 samples of 5 degrees make 360 and close the turn; 73 would repeat the first direction,
    // and the cut stays open.
    cut.closed = std::abs(static_cast<double>(cut.gainDb.size()) * cut.stepDeg - 360) < 1e-6;
    cuts.push_back(std::move(cut));
  }
  return cuts;
}

Simulation figuresOf(const Deck& deck, const EngineOutput& output, double z0) {
  Simulation simulation;
  for (const FrequencyOutput& f : output.frequencies) {
    FrequencyFigures row;
    row.mhz = f.mhz;
    row.impedance = f.impedance;
    row.swr = swrOf(f.impedance, z0);
    // Starting below every finite gain lets even a row of -999.99 set the maximum. The strict
    // comparison keeps the first of equal rows.
    row.gainDbi = -std::numeric_limits<double>::infinity();
    for (const std::vector<PatternPoint>& table : f.patterns)
      for (const PatternPoint& p : table)
        if (p.totalDb > row.gainDbi) {
          row.gainDbi = p.totalDb;
          row.thetaMax = p.theta;
          row.phiMax = p.phi;
        }
    row.gainDbd = row.gainDbi - dipoleGainDbi;

    Direction back = directionOf(row.thetaMax, row.phiMax + 180);
    for (const std::vector<PatternPoint>& table : f.patterns)
      for (const PatternPoint& p : table)
        if (!row.frontToBackDb && same(directionOf(p.theta, p.phi), back))
          row.frontToBackDb = row.gainDbi - p.totalDb;

    // Needs thetaMax and phiMax from the scan above. If two cuts share a plane, the later one's
    // width stays.
    for (const Cut& cut : cutsOf(deck, f, row.thetaMax, row.phiMax))
      (cut.plane == PatternRole::EPlane ? row.eBeamWidth : row.hBeamWidth) =
          beamWidth(cut.gainDb, cut.stepDeg, cut.closed);
    // Runs before the push, when the size is still the index this row will get. The first row
    // leaves bestGain at 0.
    if (!simulation.rows.empty() && row.gainDbi > simulation.rows[simulation.bestGain].gainDbi)
      simulation.bestGain = simulation.rows.size();
    simulation.rows.push_back(row);
  }
  return simulation;
}

}  // namespace nec
