// The figures an antenna's NEC-2 run gives, at each of its deck's frequencies: the feed
// impedance and its SWR, the maximum gain, front-to-back, and the E- and H-plane beam widths.
#pragma once

#include <complex>
#include <cstddef>
#include <optional>
#include <vector>

#include "nec/deck.hpp"
#include "nec/output.hpp"

namespace nec {

// The gain of a half-wave dipole in free space over an isotropic radiator.
inline constexpr double dipoleGainDbi = 2.15;

struct FrequencyFigures {
  double mhz = 0;
  std::complex<double> impedance;   // ohms
  double swr = 0;                   // against the deck's reference impedance
  double gainDbi = 0;               // the largest total power gain in the pattern tables
  double gainDbd = 0;               // gainDbi - dipoleGainDbi
  double thetaMax = 0, phiMax = 0;  // where it is, degrees
  // The gain there over the gain at the same elevation and the opposite azimuth; none when
  // that direction was not sampled.
  std::optional<double> frontToBackDb;
  // Between the -3 dB points either side of the maximum of the cut, linearly interpolated
  // in dB between samples; none when the cut never falls 3 dB (an omnidirectional cut).
  std::optional<double> eBeamWidth, hBeamWidth;  // degrees
};

struct Simulation {
  std::vector<FrequencyFigures> rows;  // in the deck's order of frequencies
  std::size_t bestGain = 0;            // the row of the highest gain (the first of equals)
};

// A cut through a pattern as its beam width is measured: gains at evenly stepped angles, in
// the order of the samples. An angle is from the cut's forward direction: in an azimuth cut
// the azimuth from the aim; in a vertical cut the elevation over its forward horizon, 90
// overhead and 180 the horizon behind.
struct Cut {
  PatternRole plane = PatternRole::EPlane;  // EPlane or HPlane
  std::vector<double> angleDeg, gainDb;
  double stepDeg = 0;
  bool closed = false;  // a whole turn: its last sample next to its first
};

// The E- and H-plane cuts of one frequency's patterns through the maximum gain, at thetaMax
// and phiMax: a free-space deck's own cuts, or those of a ground's grid (the azimuth cut at
// the elevation of the maximum and the vertical plane through it; a maximum overhead, the
// vertical planes along the aim and across it).
std::vector<Cut> cutsOf(const Deck& deck, const FrequencyOutput& f, double thetaMax, double phiMax);

// (1 + |rho|) / (1 - |rho|), rho = (z - z0) / (z + z0); infinite when the feed reflects all.
double swrOf(std::complex<double> impedance, double z0);

// The figures of an output read and checked against its deck (readOutput(text, deck)).
Simulation figuresOf(const Deck& deck, const EngineOutput& output, double z0);

// The -3 dB width of one cut: gains at evenly stepped angles, `closed` when the cut is a whole
// turn (its last sample next to its first). Degrees; none when it never falls 3 dB below its
// maximum on both sides.
std::optional<double> beamWidth(const std::vector<double>& gainsDb, double stepDeg, bool closed);

}  // namespace nec
