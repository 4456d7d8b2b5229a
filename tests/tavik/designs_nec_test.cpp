// Tavik's wire Yagi and rhombic as NEC-2 decks: their wires are the designs' figures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "nec/engine.hpp"
#include "nec/figures.hpp"
#include "tavik/designs/rhombic_nec.hpp"
#include "tavik/designs/wire_yagi_nec.hpp"

namespace tavik {
namespace {

constexpr double micrometre = 1e-6;

double distance(nec::Point a, nec::Point b) {
  return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

double angleAt(nec::Point corner, nec::Point a, nec::Point b) {
  double ux = a.x - corner.x, uy = a.y - corner.y, vx = b.x - corner.x, vy = b.y - corner.y;
  return std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy))) * 180 /
         std::numbers::pi;
}

TEST(TavikNec, WireYagiElementsAreTheDesignsAtTheHeightChosen) {
  for (double mhz : {7.1, 14.2, 28.5}) {
    SCOPED_TRACE(std::to_string(mhz) + " MHz");
    WireYagiDesign d = std::get<WireYagiDesign>(designWireYagi(mhz));
    nec::Deck deck = wireYagiDeck(d);
    ASSERT_EQ(deck.wires.size(), 3u);
    double height = 0.5 * 299.792458 / mhz;
    const Dimension* lengths[] = {&d.reflector, &d.driven, &d.director};
    for (int e = 0; e < 3; ++e) {
      const nec::Wire& w = deck.wires[static_cast<std::size_t>(e)];
      EXPECT_EQ(w.tag, e + 1);
      EXPECT_NEAR(nec::lengthOf(w), lengths[e]->feet * metresPerFoot, micrometre);
      EXPECT_NEAR(w.end1.x, e * d.spacing.feet * metresPerFoot, micrometre);
      EXPECT_NEAR(w.end1.y + w.end2.y, 0, micrometre);
      EXPECT_NEAR(w.end1.z, height, micrometre);
      EXPECT_EQ(w.end1.z, w.end2.z);
      EXPECT_NEAR(w.radius, 0.000815, micrometre);
      EXPECT_EQ(w.segments % 2, 1);
    }
    EXPECT_EQ(deck.feed.tag, 2);
    EXPECT_EQ(deck.feed.segment, nec::centreSegment(deck.wires[1].segments));
    EXPECT_NE(nec::cardText(deck).find("\nGN 2 0 0 0 13.0 0.0050\n"), std::string::npos);
  }
}

TEST(TavikNec, RhombicCornersAreTheDesignsWithItsResistor) {
  for (double waveAngle : {10.0, 20.0, 35.0}) {
    SCOPED_TRACE(std::to_string(waveAngle) + " degrees");
    RhombicDesign d = std::get<RhombicDesign>(designRhombic({14.2, waveAngle}));
    RhombicNecOptions options;
    options.ground = nec::Ground::Good;
    nec::Deck deck = rhombicDeck(d, options);
    ASSERT_EQ(deck.wires.size(), 6u);
    const std::vector<nec::Wire>& w = deck.wires;
    nec::Point feed{0, 0, d.heightMetres}, top = w[1].end2, bottom = w[2].end2,
                                           end{(w[5].end1.x + w[5].end2.x) / 2, 0, d.heightMetres};
    for (nec::Point corner : {top, bottom}) {
      EXPECT_NEAR(distance(feed, corner), d.legMetres, micrometre);
      EXPECT_NEAR(distance(end, corner), d.legMetres, micrometre);
      EXPECT_NEAR(corner.z, d.heightMetres, micrometre);
    }
    EXPECT_NEAR(angleAt(feed, top, bottom), d.angleB, 1e-9);
    EXPECT_NEAR(angleAt(top, feed, end), d.angleA, 1e-9);
    // The corner wires join the legs, one segment each, as long as the legs' segments.
    EXPECT_EQ(w[1].end1.y, w[0].end2.y);
    EXPECT_EQ(w[3].end1.y, w[1].end2.y);
    EXPECT_EQ(w[0].segments, 1);
    EXPECT_NEAR(nec::lengthOf(w[0]), d.legMetres / w[1].segments, micrometre);
    EXPECT_EQ(deck.feed.tag, 1);
    std::string text = nec::cardText(deck);
    EXPECT_NE(text.find("\nLD 4 6 1 1 800.0000 0.0000\n"), std::string::npos);
    EXPECT_NE(text.find("\nGN 2 0 0 0 20.0 0.0303\n"), std::string::npos);
  }
}

TEST(TavikNec, Nec2cBeamsTheWireYagiAlongItsAxis) {
  std::variant<nec::Engine, nec::Fault> engine = nec::findEngine();
  ASSERT_TRUE(std::holds_alternative<nec::Engine>(engine))
      << nec::describe(std::get<nec::Fault>(engine));
  nec::Deck deck = wireYagiDeck(std::get<WireYagiDesign>(designWireYagi(14.2)));
  nec::RunResult result = nec::runDeck(std::get<nec::Engine>(engine), deck);
  ASSERT_TRUE(std::holds_alternative<nec::EngineOutput>(result))
      << nec::describe(std::get<nec::Fault>(result));
  nec::FrequencyFigures row =
      nec::figuresOf(deck, std::get<nec::EngineOutput>(result), 50).rows.at(0);
  EXPECT_DOUBLE_EQ(row.phiMax, 0);        // towards the director
  EXPECT_NEAR(90 - row.thetaMax, 26, 6);  // half a wavelength up: the first lobe near 27
  EXPECT_GT(*row.frontToBackDb, 15);
  EXPECT_GT(row.gainDbi, 10);
}

}  // namespace
}  // namespace tavik
