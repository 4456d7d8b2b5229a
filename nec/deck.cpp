/*
 * Supplies the values a NEC-2 deck is filled with and turns the finished deck into card text.
 * Callers take segment counts, frequencies and pattern requests from the helpers and store them in
 * a Deck; cardText then writes that Deck in order, leaving it unchanged and its numbers unchecked.
 * One constant ground table stands behind the names, the comment line and the GN card, so these
 * agree. No state is kept between calls.
 */
#include "nec/deck.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace nec {

// The pattern must consume exactly one double; text beyond 63 characters is cut off.
std::string printed(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

namespace {

struct GroundRow {
  Ground ground;
  std::string_view name;
  std::optional<GroundConstants> constants;
};

// Free stays first, as rowOf falls back to the first row. A row with constants gets a GN 2 card,
// which rounds them to 1 and 4 decimals, so finer values would be lost there.
constexpr GroundRow groundTable[] = {
    {Ground::Free, "free", std::nullopt},
    {Ground::Perfect, "perfect", std::nullopt},
    {Ground::Average, "average", GroundConstants{13, 0.005}},
    {Ground::Poor, "poor", GroundConstants{5, 0.001}},
    {Ground::Good, "good", GroundConstants{20, 0.0303}},
};

const GroundRow& rowOf(Ground ground) {
  for (const GroundRow& row : groundTable)
    if (row.ground == ground) return row;
  return groundTable[0];
}

// A comment card holds what fits an 80-column card after "CM ".
constexpr std::size_t commentWidth = 76;

void appendComment(std::string& text, std::string_view comment) {
  while (comment.size() > commentWidth) {
    // The search includes position 76 itself, so a word ending exactly at the width stays whole.
    // Without a usable blank the text is split hard at 76.
    std::size_t cut = comment.rfind(' ', commentWidth);
    if (cut == std::string_view::npos || cut == 0) cut = commentWidth;
    text += "CM " + std::string(comment.substr(0, cut)) + "\n";
    comment.remove_prefix(cut);
    while (!comment.empty() && comment.front() == ' ') comment.remove_prefix(1);
  }
  text += comment.empty() ? "CM\n" : "CM " + std::string(comment) + "\n";
}

// Holds 255 characters; a longer card would lose its tail and the newline that ends it.
std::string format(const char* pattern, auto... values) {
  char line[256];
  std::snprintf(line, sizeof line, pattern, values...);
  return line;
}

}  // namespace

double lengthOf(const Wire& w) {
  return std::hypot(w.end2.x - w.end1.x, w.end2.y - w.end1.y, w.end2.z - w.end1.z);
}

std::optional<GroundConstants> constantsOf(Ground ground) {
  return rowOf(ground).constants;
}

std::string_view nameOf(Ground ground) {
  return rowOf(ground).name;
}

// The match is exact, case included: "Good" gives nullopt.
std::optional<Ground> groundNamed(std::string_view name) {
  for (const GroundRow& row : groundTable)
    if (row.name == name) return row.ground;
  return std::nullopt;
}

std::string groundComment(Ground ground) {
  if (std::optional<GroundConstants> c = constantsOf(ground))
    return "Ground: " + std::string(nameOf(ground)) + ", relative permittivity " +
           printed("%g", c->permittivity) + ", conductivity " + printed("%g", c->conductivity) +
           " S/m (Sommerfeld-Norton).";
  return "Ground: " + std::string(nameOf(ground)) + ".";
}

PatternRequest phiCut(PatternRole role, double thetaDeg, double stepDeg) {
  // The count leaves out 360, which would repeat phi 0: a step of 1 gives 360 angles, 0 to 359.
  // Rounding absorbs a quotient that falls just under a whole number.
  return {role, 1, static_cast<int>(std::lround(360 / stepDeg)), thetaDeg, 0, 0, stepDeg};
}

PatternRequest thetaCut(PatternRole role, double phiDeg, double stepDeg) {
  return {role, static_cast<int>(std::lround(360 / stepDeg)), 1, -180, phiDeg, stepDeg, 0};
}

// Theta includes both ends, hence the extra one: a step of 3 gives 31 thetas by 120 phis.
PatternRequest hemisphere(double stepDeg) {
  return {PatternRole::Hemisphere,
          static_cast<int>(std::lround(90 / stepDeg)) + 1,
          static_cast<int>(std::lround(360 / stepDeg)),
          0,
          0,
          stepDeg,
          stepDeg};
}

std::vector<PatternRequest> patternsFor(Ground ground, Polarization polarization) {
  if (ground != Ground::Free) return {hemisphere(3)};
  bool horizontal = polarization == Polarization::Horizontal;
  return {phiCut(horizontal ? PatternRole::EPlane : PatternRole::HPlane, 90, 1),
          thetaCut(horizontal ? PatternRole::HPlane : PatternRole::EPlane, 0, 1)};
}

int segmentsFor(double length, double radius, double wavelength) {
  // The cap keeps the conversion to int in range. For 5 m at a 10 m wavelength, 20 are wanted and
  // 21 result.
  double wanted = std::min(std::ceil(length * 40 / wavelength), 1e9);
  int segments = wanted < 1 ? 1 : static_cast<int>(wanted);
  if (segments % 2 == 0) ++segments;
  // With a radius of 0.1 m, those 5 m allow 12 segments, so 21 drops to 11 of about 0.45 m each. A
  // zero radius divides to infinity and sets no limit.
  double most = std::floor(length / (4 * radius));
  if (segments > most) {
    segments = most < 1 ? 1 : static_cast<int>(most);
    if (segments % 2 == 0) --segments;
  }
  return segments;
}

long long segmentCount(const Deck& deck) {
  // Wide because segmentsFor can give a single wire 1000000001 segments; three such wires overflow
  // an int.
  long long count = 0;
  for (const Wire& w : deck.wires) count += w.segments;
  return count;
}

bool needsExtendedKernel(const Deck& deck) {
  for (const Wire& w : deck.wires)
    if (lengthOf(w) / w.segments < thinKernelRadii * w.radius) return true;
  return false;
}

std::vector<double> frequencyBand(double centreMhz, double spanPercent, int stepsEachSide) {
  if (spanPercent <= 0 || stepsEachSide < 1) return {centreMhz};
  std::vector<double> band;
  // Each frequency is computed from the centre, so rounding errors don't add up and step 0 gives
  // the centre exactly. Centre 100, span 2 and 2 steps give 98, 99, 100, 101, 102.
  for (int i = -stepsEachSide; i <= stepsEachSide; ++i)
    band.push_back(centreMhz * (1 + spanPercent / 100 * i / stepsEachSide));
  return band;
}

std::string cardText(const Deck& deck) {
  std::string text;
  for (const std::string& comment : deck.comments) appendComment(text, comment);
  text += "CE\n";
  for (const Wire& w : deck.wires)
    text += format("GW %d %d %.7f %.7f %.7f %.7f %.7f %.7f %.7f\n", w.tag, w.segments, w.end1.x,
                   w.end1.y, w.end1.z, w.end2.x, w.end2.y, w.end2.z, w.radius);
  // Over a ground the structure's images are taken into account.
  text += deck.ground == Ground::Free ? "GE 0\n" : "GE 1\n";
  if (needsExtendedKernel(deck)) text += "EK 0\n";
  if (deck.ground == Ground::Perfect) text += "GN 1\n";
  // The perfect ground has no constants, so a deck gets at most one GN card, and free space none.
  if (std::optional<GroundConstants> c = constantsOf(deck.ground))
    text += format("GN 2 0 0 0 %.1f %.4f\n", c->permittivity, c->conductivity);
  // The segment is written twice because LD takes a first and a last one.
  for (const Load& l : deck.loads)
    text +=
        format("LD 4 %d %d %d %.4f %.4f\n", l.tag, l.segment, l.segment, l.resistance, l.reactance);
  // A crossed line is given a negative impedance.
  for (const TransmissionLine& t : deck.lines)
    text += format("TL %d %d %d %d %.4f %.7f 0 0 0 0\n", t.tag1, t.segment1, t.tag2, t.segment2,
                   t.crossed ? -t.impedance : t.impedance, t.length);
  text += format("EX 0 %d %d 0 1 0\n", deck.feed.tag, deck.feed.segment);
  // One frequency a card: nec2c gives a frequency loop's later pattern cards the last
  // frequency only.
  for (double mhz : deck.frequencies) {
    text += format("FR 0 1 0 0 %.6f 0\n", mhz);
    // All patterns repeat under each frequency: 3 frequencies and 2 patterns make 6 RP cards,
    // grouped by frequency.
    for (const PatternRequest& p : deck.patterns)
      text += format("RP 0 %d %d 1000 %.2f %.2f %.2f %.2f\n", p.thetaCount, p.phiCount, p.theta0,
                     p.phi0, p.thetaStep, p.phiStep);
  }
  text += "EN\n";
  return text;
}

}  // namespace nec
