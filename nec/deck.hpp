// A NEC-2 card deck as a value, and its card text as nec2c and the GUI NEC-2 programs read it.
// The designs' geometry builders fill a Deck; the engine runs its text; the figures read the
// engine's output back through the deck's pattern requests.
//
// Number formats on the cards, fixed so that a deck is the same bytes on every machine:
// coordinates and radii in metres with 7 decimals (0.1 micrometre), frequencies in MHz with 6
// decimals (1 Hz), angles in degrees with 2 decimals, relative permittivity with 1 decimal,
// conductivity in S/m with 4 decimals, impedances in ohms and line lengths in metres with 4
// and 7, integers as integers; fields separated by one blank.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nec {

// The speed of light in m/us: a wavelength in metres is speedOfLight / MHz.
inline constexpr double speedOfLight = 299.792458;

// A number as printf's pattern writes it, for the deck's comment lines.
std::string printed(const char* pattern, double value);

// Metres.
struct Point {
  double x = 0, y = 0, z = 0;
};

struct Wire {
  int tag = 0;
  int segments = 0;
  Point end1, end2;
  double radius = 0;  // metres
};

double lengthOf(const Wire& wire);

// Free space, a perfectly conducting ground, or a real ground of published constants:
//   poor    relative permittivity  5, conductivity 0.001 S/m (dry, sandy or rocky soil)
//   average relative permittivity 13, conductivity 0.005 S/m (pastoral land, heavy clay)
//   good    relative permittivity 20, conductivity 0.0303 S/m (rich, moist pastoral soil)
// A real ground is modelled by the Sommerfeld-Norton method (GN 2), which stays right for
// wires close to the ground, where the reflection-coefficient approximation does not.
enum class Ground { Free, Perfect, Average, Poor, Good };

struct GroundConstants {
  double permittivity;  // relative
  double conductivity;  // S/m
};
// The constants of a real ground; none for free space and the perfect ground.
std::optional<GroundConstants> constantsOf(Ground ground);
// "free", "perfect", "average", "poor", "good".
std::string_view nameOf(Ground ground);
std::optional<Ground> groundNamed(std::string_view name);
// The deck's CM line of its ground: "Ground: average, relative permittivity 13, conductivity
// 0.005 S/m (Sommerfeld-Norton)." for a real one, "Ground: perfect." and "Ground: free."
std::string groundComment(Ground ground);

// An impedance on one segment of one wire (a terminating resistor).
struct Load {
  int tag = 0;
  int segment = 0;
  double resistance = 0, reactance = 0;  // ohms
};

// A transmission line between the centres of two segments (a phasing line); crossed, it
// reverses the phase between its ends.
struct TransmissionLine {
  int tag1 = 0, segment1 = 0, tag2 = 0, segment2 = 0;
  double impedance = 0;  // ohms
  double length = 0;     // metres
  bool crossed = false;
};

// A voltage source of 1 V on one segment of one wire.
struct Excitation {
  int tag = 0;
  int segment = 0;
};

// What a radiation-pattern card's table is for. A free-space antenna gets its two cuts as
// their own cards; an antenna over ground gets one grid of the upper half-space, from which
// the figures take the cuts through the direction of maximum gain.
enum class PatternRole { EPlane, HPlane, Hemisphere };

// theta from the zenith, phi from +x towards +y, degrees; each angle steps `count` times.
struct PatternRequest {
  PatternRole role = PatternRole::EPlane;
  int thetaCount = 1, phiCount = 1;
  double theta0 = 0, phi0 = 0;
  double thetaStep = 0, phiStep = 0;
};

// A whole turn of phi at one theta, from phi 0 in `stepDeg` steps.
PatternRequest phiCut(PatternRole role, double thetaDeg, double stepDeg);
// A whole turn of theta in the vertical plane at one phi, from theta -180.
PatternRequest thetaCut(PatternRole role, double phiDeg, double stepDeg);
// theta 0 to 90 by phi 0 to 360 (the last step short of it), both in `stepDeg` steps.
PatternRequest hemisphere(double stepDeg);

// Which field the E-plane holds at the antenna's maximum: over ground, for a horizontal
// antenna the E-plane is the azimuth cut at the elevation of maximum gain and the H-plane the
// elevation cut through its azimuth; for a vertical one the other way round.
enum class Polarization { Horizontal, Vertical };

// The patterns of an antenna beaming towards +x (or broadside to +x): in free space the
// horizontal plane (theta 90) and the vertical plane through +x (phi 0), all round in 1 degree
// steps, the E-plane the first for a horizontal antenna and the second for a vertical one; over
// ground the upper half-space in 3 degree steps.
std::vector<PatternRequest> patternsFor(Ground ground, Polarization polarization);

struct Deck {
  std::vector<std::string> comments;  // CM lines, in order; a long one is wrapped
  std::vector<Wire> wires;
  Ground ground = Ground::Free;
  Excitation feed;
  std::vector<Load> loads;
  std::vector<TransmissionLine> lines;
  std::vector<double> frequencies;  // MHz: one FR card and the pattern cards for each
  std::vector<PatternRequest> patterns;
  Polarization polarization = Polarization::Horizontal;
  // The azimuth the antenna is aimed at (its beam, or its broadside), degrees: where the cuts
  // of a pattern whose maximum is overhead are taken (E-plane across it for a horizontal
  // antenna, H-plane along it).
  double mainAzimuth = 0;
};

// The segments of a wire: about 20 per half wave (the length over a fortieth of a wavelength,
// rounded up), made odd so that a centre segment exists for the feed, and never so many that
// a segment is shorter than four radii (then the most that are not, made odd; at least 1).
// (A wire of more than a billion wavelengths gets a billion: such a deck is refused anyway.)
int segmentsFor(double length, double radius, double wavelength);

// Every wire's segments together.
long long segmentCount(const Deck& deck);

// NEC-2's thin-wire kernel is accurate for segments of at least 8 radii; the extended kernel
// (EK) down to about 2. A deck gets EK when any of its wires has shorter segments.
inline constexpr double thinKernelRadii = 8;
bool needsExtendedKernel(const Deck& deck);

// The centre segment of an odd number of segments.
inline int centreSegment(int segments) {
  return (segments + 1) / 2;
}

// The frequencies from centre - span % to centre + span % in `steps` equal steps each side,
// the centre one included; the centre alone for no span.
std::vector<double> frequencyBand(double centreMhz, double spanPercent, int stepsEachSide);

// The deck's card text: CM..., CE, GW..., GE, [EK], [GN], [LD...], [TL...], EX, then FR and RP...
// for each frequency, EN; one card a line, each line ended by "\n".
std::string cardText(const Deck& deck);

}  // namespace nec
