/*
 * Turns inverted vee designs into NEC wire models with veeDeck() and checks the geometry, the
 * refusals and one real simulation. designVee() supplies the design, VeeNecOptions the angle, wire
 * and ground, and the result holds either a deck or a refusal with a fault and a reason. The last
 * test passes such a deck through nec::findEngine(), nec::runDeck() and nec::figuresOf(), so it
 * needs a working engine on the machine.
 */
#include "orva/vee_nec.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "nec/engine.hpp"
#include "nec/figures.hpp"

namespace orva {
namespace {

// In metres, like the wire coordinates; the tolerance for lengths and heights.
constexpr double micrometre = 1e-6;

// std::get throws if designVee() refuses the answers, so a case outside the question ranges fails
// its test instead of going on with no design.
VeeDesign design(float mhz, float feet) {
  return std::get<VeeDesign>(designVee({mhz, feet}));
}

// Takes each wire's direction from end1 to end2 and gets the angle from the dot product of the
// unit vectors. It is the included angle of the vee just when both legs start at the apex; a leg
// stored the other way round would give 180 minus that angle.
double angleBetween(const nec::Wire& a, const nec::Wire& b) {
  auto along = [](const nec::Wire& w) {
    double l = nec::lengthOf(w);
    return nec::Point{(w.end2.x - w.end1.x) / l, (w.end2.y - w.end1.y) / l,
                      (w.end2.z - w.end1.z) / l};
  };
  nec::Point u = along(a), v = along(b);
  return std::acos(u.x * v.x + u.y * v.y + u.z * v.z) * 180 / std::numbers::pi;
}

TEST(VeeNec, WiresAreTheDesignsLengthFromTheFeedHeightAtTheIncludedAngle) {
  struct Case {
    float mhz, feet;
    double angle;
    nec::Ground ground;
  } cases[] = {
      {14.2f, 40, 90, nec::Ground::Average}, {7.1f, 35, 120, nec::Ground::Poor},
      {3.6f, 60, 100, nec::Ground::Good},    {28.5f, 25, 180, nec::Ground::Perfect},
      {146, 10, 60, nec::Ground::Free},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mhz) + " MHz");
    VeeDesign vee = design(c.mhz, c.feet);
    VeeNecOptions options;
    options.includedAngleDeg = c.angle;
    options.ground = c.ground;
    nec::Deck deck = std::get<nec::Deck>(veeDeck(vee, options));
    ASSERT_EQ(deck.wires.size(), 3u);
    const nec::Wire &apex = deck.wires[0], &left = deck.wires[1], &right = deck.wires[2];
    // The short apex wire that carries the feed counts towards the designed length, so the legs
    // together are shorter than the design by that piece.
    double total = nec::lengthOf(apex) + nec::lengthOf(left) + nec::lengthOf(right);
    EXPECT_NEAR(total, vee.totalLength * metresPerFoot, micrometre);
    EXPECT_NEAR(apex.end1.z, c.feet * metresPerFoot, micrometre);
    EXPECT_EQ(apex.end1.z, apex.end2.z);
    EXPECT_NEAR(angleBetween(left, right), c.angle, 1e-9);
    // The options leave the wire diameter at its default here: a radius of 0.001 m is a 2 mm wire.
    EXPECT_NEAR(left.radius, 0.001, micrometre);
    EXPECT_EQ(deck.feed.tag, 1);
    EXPECT_EQ(deck.feed.segment, 1);
    // The apex segment is as long as the legs' segments.
    EXPECT_NEAR(nec::lengthOf(apex), nec::lengthOf(left) / left.segments, micrometre);
    EXPECT_EQ(left.segments % 2, 1);
    EXPECT_EQ(deck.ground, c.ground);
    EXPECT_GT(std::min(left.end2.z, right.end2.z), 0);
    std::string text = nec::cardText(deck);
    // The search includes the newline so that it finds a card beginning with GN and not those
    // letters elsewhere. A deck in free space must have no such card.
    EXPECT_EQ(text.find("\nGN ") != std::string::npos, c.ground != nec::Ground::Free);
  }
}

TEST(VeeNec, RefusesWhatCannotBeModelled) {
  // The angle and diameter cases use 14.2 MHz at 40 ft, which can be modelled at 90 degrees, so
  // the value under test is the one cause of the refusal. 181 is refused while 180, a flat dipole,
  // is accepted above.
  struct Case {
    float mhz, feet;
    double angle, wireMm;
    VeeNecRefusal::Fault fault;
  } cases[] = {
      {3.6f, 10, 90, 2, VeeNecRefusal::Fault::TouchesGround},  // legs of 45 ft from 10 ft up
      {7.1f, 20, 90, 2, VeeNecRefusal::Fault::TouchesGround},  // an end just below the ground
      {14.2f, 40, 0, 2, VeeNecRefusal::Fault::Angle},
      {14.2f, 40, 181, 2, VeeNecRefusal::Fault::Angle},
      {14.2f, 40, 90, 0, VeeNecRefusal::Fault::WireDiameter},
  };
  for (const Case& c : cases) {
    VeeNecOptions options;
    options.includedAngleDeg = c.angle;
    options.wireDiameterMm = c.wireMm;
    auto deck = veeDeck(design(c.mhz, c.feet), options);
    ASSERT_TRUE(std::holds_alternative<VeeNecRefusal>(deck)) << c.mhz << " MHz " << c.feet;
    EXPECT_EQ(std::get<VeeNecRefusal>(deck).fault, c.fault);
  }
  // 7.1 MHz from 20 ft at 90 degrees: legs of 32.9 ft drop 22.3 ft.
  EXPECT_EQ(std::get<VeeNecRefusal>(veeDeck(design(7.1f, 20))).reason,
            "a leg end would be at -0.69 m, touching the ground: raise the feed point or widen "
            "the included angle");
  // Flatter legs clear it.
  VeeNecOptions wide;
  // Half of 120 degrees is 60, so a leg of 32.9 ft drops at most 32.9 * cos 60 = 16.5 ft, which is
  // less than the 20 ft of the feed point.
  wide.includedAngleDeg = 120;
  EXPECT_TRUE(std::holds_alternative<nec::Deck>(veeDeck(design(7.1f, 20), wide)));
}

TEST(VeeNec, Nec2cRunsTheDeckOverGround) {
  std::variant<nec::Engine, nec::Fault> engine = nec::findEngine();
  ASSERT_TRUE(std::holds_alternative<nec::Engine>(engine))
      << nec::describe(std::get<nec::Fault>(engine));
  nec::Deck deck = std::get<nec::Deck>(veeDeck(design(14.2f, 40)));
  nec::RunResult result = nec::runDeck(std::get<nec::Engine>(engine), deck);
  ASSERT_TRUE(std::holds_alternative<nec::EngineOutput>(result))
      << nec::describe(std::get<nec::Fault>(result));
  nec::FrequencyFigures row =
      nec::figuresOf(deck, std::get<nec::EngineOutput>(result), designFeedOhms).rows.at(0);
  // Over ground a 0.58-wavelength-high vee beams broadside at some 25 degrees elevation.
  EXPECT_GT(row.gainDbi, 5);
  EXPECT_LT(row.gainDbi, 9);
  // thetaMax is measured from the zenith, so 90 minus it is the elevation, accepted from 21 to 33
  // degrees.
  EXPECT_NEAR(90 - row.thetaMax, 27, 6);
  // The cosine accepts both 0 and 360 degrees but rejects 180, the opposite direction.
  EXPECT_NEAR(std::cos(row.phiMax * std::numbers::pi / 180), 1, 1e-9);  // towards +x
  // Both widths are optional and must be present before they are dereferenced below.
  ASSERT_TRUE(row.eBeamWidth && row.hBeamWidth);
  EXPECT_GT(*row.eBeamWidth, 60);  // a dipole's broad azimuth pattern
  EXPECT_LT(*row.hBeamWidth, 45);  // the first lobe over ground
  EXPECT_GT(row.impedance.real(), 20);
}

}  // namespace
}  // namespace orva
