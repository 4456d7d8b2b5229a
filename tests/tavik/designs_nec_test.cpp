// Tavik's wire Yagi and rhombic as NEC-2 decks: their wires are the designs' figures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "nec/engine.hpp"
#include "nec/figures.hpp"
#include "tavik/designs/log_periodic_nec.hpp"
#include "tavik/designs/rhombic_nec.hpp"
#include "tavik/designs/vertical_nec.hpp"
#include "tavik/designs/wire_array_nec.hpp"
#include "tavik/designs/wire_yagi_nec.hpp"

namespace tavik {
namespace {

// Tolerance in metres for lengths, positions and wire radii. The designs hold feet and the decks
// metres, so the comparisons must allow for rounding in the conversion, yet a misplaced element or
// a wrong wire gauge still shows.
constexpr double micrometre = 1e-6;

// The straight-line distance in three dimensions, so a difference in height counts too.
double distance(nec::Point a, nec::Point b) {
  return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

// The angle at the corner in degrees, from the dot product over the two lengths. Heights are
// ignored, so it suits level figures only. The result lies between 0 and 180 and does not tell
// which side b is on: corner (0,0), a (1,0) and b (0,1) give acos(0), or 90. A point that
// coincides with the corner gives 0/0, a NaN, which fails any EXPECT_NEAR.
double angleAt(nec::Point corner, nec::Point a, nec::Point b) {
  double ux = a.x - corner.x, uy = a.y - corner.y, vx = b.x - corner.x, vy = b.y - corner.y;
  return std::acos((ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy))) * 180 /
         std::numbers::pi;
}

// The std::get calls here and in the tests below throw if a design is refused, so a refusal fails
// the test instead of letting it go on with no design.
TEST(TavikNec, WireYagiElementsAreTheDesignsAtTheHeightChosen) {
  for (double mhz : {7.1, 14.2, 28.5}) {
    SCOPED_TRACE(std::to_string(mhz) + " MHz");
    WireYagiDesign d = std::get<WireYagiDesign>(designWireYagi(mhz));
    nec::Deck deck = wireYagiDeck(d);
    ASSERT_EQ(deck.wires.size(), 3u);
    // 299.792458 / MHz is the wavelength in metres, and the deck's default height is half of it:
    // at 14.2 MHz, 21.112 m and so 10.556 m.
    double height = 0.5 * 299.792458 / mhz;
    // The order is that of the deck's wires, whose tags run from 1. It must stay reflector,
    // driven, director, because the loop takes both the wanted length and the place along x from
    // the same index.
    const Dimension* lengths[] = {&d.reflector, &d.driven, &d.director};
    for (int e = 0; e < 3; ++e) {
      const nec::Wire& w = deck.wires[static_cast<std::size_t>(e)];
      EXPECT_EQ(w.tag, e + 1);
      EXPECT_NEAR(nec::lengthOf(w), lengths[e]->feet * metresPerFoot, micrometre);
      // One spacing serves both gaps, so the elements stand at x = 0, s and 2s. The director is
      // thus the farthest along +x, which is why the engine test below looks for the beam at phi
      // 0.
      EXPECT_NEAR(w.end1.x, e * d.spacing.feet * metresPerFoot, micrometre);
      // Ends at opposite y put the element's middle on the boom line, y = 0.
      EXPECT_NEAR(w.end1.y + w.end2.y, 0, micrometre);
      EXPECT_NEAR(w.end1.z, height, micrometre);
      EXPECT_EQ(w.end1.z, w.end2.z);
      EXPECT_NEAR(w.radius, 0.000815, micrometre);
      // An odd count leaves one segment astride the wire's middle (the 6th of 11), where a centre
      // feed can sit; with an even count the middle falls on a joint between two segments.
      EXPECT_EQ(w.segments % 2, 1);
    }
    EXPECT_EQ(deck.feed.tag, 2);
    EXPECT_EQ(deck.feed.segment, nec::centreSegment(deck.wires[1].segments));
    // The newlines on both sides make this match a whole card, not part of a longer one. No
    // options were given, so it also fixes the deck's default ground.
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
    // The design's figure has sharp corners, but the deck puts a short wire across the feed end
    // and the far end. The far corner is therefore taken from the middle of the sixth wire, and
    // the legs are measured between corners, not as the lengths of the leg wires.
    nec::Point feed{0, 0, d.heightMetres}, top = w[1].end2, bottom = w[2].end2,
                                           end{(w[5].end1.x + w[5].end2.x) / 2, 0, d.heightMetres};
    for (nec::Point corner : {top, bottom}) {
      EXPECT_NEAR(distance(feed, corner), d.legMetres, micrometre);
      EXPECT_NEAR(distance(end, corner), d.legMetres, micrometre);
      EXPECT_NEAR(corner.z, d.heightMetres, micrometre);
    }
    // The four corners are level, so the flat angles of angleAt are the true ones. B is the angle
    // at the feed and A the one at a side corner; in a rhombus the two add up to 180 degrees.
    EXPECT_NEAR(angleAt(feed, top, bottom), d.angleB, 1e-9);
    EXPECT_NEAR(angleAt(top, feed, end), d.angleA, 1e-9);
    // The corner wires join the legs, one segment each, as long as the legs' segments.
    EXPECT_EQ(w[1].end1.y, w[0].end2.y);
    EXPECT_EQ(w[3].end1.y, w[1].end2.y);
    EXPECT_EQ(w[0].segments, 1);
    // The feed wire is a single segment, so its length is its segment length. Keeping it equal to
    // that of the legs avoids a sudden change of segment length at the junction, which costs NEC-2
    // accuracy.
    EXPECT_NEAR(nec::lengthOf(w[0]), d.legMetres / w[1].segments, micrometre);
    EXPECT_EQ(deck.feed.tag, 1);
    std::string text = nec::cardText(deck);
    // The card loads segment 1 of the wire with tag 6, the one across the far end, with 800 ohms
    // and no reactance: the terminating resistor opposite the feed.
    EXPECT_NE(text.find("\nLD 4 6 1 1 800.0000 0.0000\n"), std::string::npos);
    EXPECT_NE(text.find("\nGN 2 0 0 0 20.0 0.0303\n"), std::string::npos);
  }
}

TEST(TavikNec, Nec2cBeamsTheWireYagiAlongItsAxis) {
  std::variant<nec::Engine, nec::Fault> engine = nec::findEngine();
  // A missing engine fails the test rather than skipping it. The std::get in the message is
  // evaluated only when the assertion fails, so it does not throw when an engine was found.
  ASSERT_TRUE(std::holds_alternative<nec::Engine>(engine))
      << nec::describe(std::get<nec::Fault>(engine));
  nec::Deck deck = wireYagiDeck(std::get<WireYagiDesign>(designWireYagi(14.2)));
  nec::RunResult result = nec::runDeck(std::get<nec::Engine>(engine), deck);
  ASSERT_TRUE(std::holds_alternative<nec::EngineOutput>(result))
      << nec::describe(std::get<nec::Fault>(result));
  nec::FrequencyFigures row =
      nec::figuresOf(deck, std::get<nec::EngineOutput>(result), 50).rows.at(0);
  // Phi 0 points along +x, the way from reflector to director. Theta is counted from the zenith,
  // so the next line takes it from 90 to get the elevation and accepts 20 to 32 degrees.
  EXPECT_DOUBLE_EQ(row.phiMax, 0);        // towards the director
  EXPECT_NEAR(90 - row.thetaMax, 26, 6);  // half a wavelength up: the first lobe near 27
  EXPECT_GT(*row.frontToBackDb, 15);
  EXPECT_GT(row.gainDbi, 10);
}

WireArrayDesign arrayAt(WireArrayName array, double mhz) {
  return std::get<WireArrayDesign>(designWireArray(array, mhz));
}

// Returns metres, in spite of its name: the design's length i, kept in feet, converted for
// comparison with a deck. The indices follow the design's letters, 0 for A, 1 for B and 2 for C.
// An index that the design lacks throws.
double feetOf(const WireArrayDesign& d, std::size_t i) {
  return d.lengths.at(i).feet * metresPerFoot;
}

// Exact on purpose: wires are joined in NEC-2 by ends that coincide, so a deck should give both
// wires the very same point, not one worked out twice with different rounding.
bool same(nec::Point a, nec::Point b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Both builders return either a deck or a refusal. The table says which is expected for each
// ground: the bobtail needs the perfect one, while the vertical is refused only in free space.
TEST(TavikNec, ArraysOnTheGroundAreRefusedWhereNec2CannotJoinThemToIt) {
  struct Case {
    nec::Ground ground;
    bool bobtail, vertical;  // modelled
  } cases[] = {
      {nec::Ground::Free, false, false},
      {nec::Ground::Perfect, true, true},
      {nec::Ground::Average, false, true},  // the vertical on radials
      {nec::Ground::Good, false, true},
  };
  VerticalDesign vertical = std::get<VerticalDesign>(designLinearLoadedVertical(14.2));
  for (const Case& c : cases) {
    WireArrayNecOptions options;
    options.ground = c.ground;
    auto bobtail = wireArrayDeck(arrayAt(WireArrayName::BobtailCurtain, 14.2), options);
    EXPECT_EQ(std::holds_alternative<nec::Deck>(bobtail), c.bobtail);
    VerticalNecOptions verticalOptions;
    verticalOptions.ground = c.ground;
    EXPECT_EQ(std::holds_alternative<nec::Deck>(verticalDeck(vertical, verticalOptions)),
              c.vertical);
  }
  // Options left at their defaults are refused for the bobtail too. The whole message is compared,
  // so a change of its wording has to be made here as well.
  WireArrayNecOptions average;
  EXPECT_EQ(std::get<WireArrayNecRefusal>(
                wireArrayDeck(arrayAt(WireArrayName::BobtailCurtain, 14.2), average))
                .reason,
            "the bobtail curtain is fed against the ground itself, which NEC-2 can join a wire "
            "to only when it is perfect: give --ground perfect");
}

// A is the length of one half, so the single wire measures 2A. It needs no gap at the centre,
// since a NEC-2 source sits on a segment of an unbroken wire.
TEST(TavikNec, ExtendedDoubleZeppIsOneWireOfTwoHalvesFedAtItsCentre) {
  WireArrayDesign d = arrayAt(WireArrayName::ExtendedDoubleZepp, 14.2);
  nec::Deck deck = std::get<nec::Deck>(wireArrayDeck(d));
  ASSERT_EQ(deck.wires.size(), 1u);
  EXPECT_NEAR(nec::lengthOf(deck.wires[0]), 2 * feetOf(d, 0), micrometre);
  EXPECT_NEAR(deck.wires[0].end1.z, 0.5 * 299.792458 / 14.2, micrometre);
  EXPECT_EQ(deck.feed.segment, nec::centreSegment(deck.wires[0].segments));
}

TEST(TavikNec, ThreeHalfWavesJoinTheirElementsByShortedStubs) {
  WireArrayDesign d = arrayAt(WireArrayName::ThreeHalfWaves, 7.1);
  WireArrayNecOptions options;
  options.heightWavelengths = 0.6;
  nec::Deck deck = std::get<nec::Deck>(wireArrayDeck(d, options));
  // 1 + 2 x 4 = 9: a side has three wires for its stub (down, across, up) and one for its outer
  // element.
  ASSERT_EQ(deck.wires.size(),
            9u);  // the middle element, then a stub and an outer element each side
  const std::vector<nec::Wire>& w = deck.wires;
  double a = feetOf(d, 0), b = feetOf(d, 1), c = feetOf(d, 2), h = 0.6 * 299.792458 / 7.1;
  EXPECT_NEAR(nec::lengthOf(w[0]), 2 * b, micrometre);
  EXPECT_EQ(deck.feed.tag, 1);
  EXPECT_EQ(deck.feed.segment, nec::centreSegment(w[0].segments));
  // Each side is four wires in a row, starting at index 1 or 5. The first side sets out from the
  // middle element's end2 and the second from its end1, so both run outwards.
  for (std::size_t side : {1u, 5u}) {
    EXPECT_TRUE(same(w[side].end1, side == 1 ? w[0].end2 : w[0].end1));
    EXPECT_NEAR(nec::lengthOf(w[side]), c, micrometre);         // down
    EXPECT_NEAR(nec::lengthOf(w[side + 1]), 0.05, micrometre);  // across at the foot
    EXPECT_NEAR(w[side + 1].end1.z, h - c, micrometre);
    EXPECT_NEAR(nec::lengthOf(w[side + 2]), c, micrometre);  // up
    EXPECT_NEAR(nec::lengthOf(w[side + 3]), a, micrometre);  // the outer element
    // Checks the three joints within a side: down to across, across to up, and up to the outer
    // element. The joint to the middle element was checked above.
    for (std::size_t i = side; i < side + 3; ++i) EXPECT_TRUE(same(w[i].end2, w[i + 1].end1));
    EXPECT_NEAR(w[side + 3].end2.z, h, micrometre);
  }
  // From tip to tip, each half holds B (half of the middle element), the stub's width of 0.05 m
  // and A. Index 4 is the tip on the +y side and index 8 the one on the -y side.
  EXPECT_NEAR(w[4].end2.y - w[8].end2.y, 2 * (a + b + 0.05), micrometre);
}

TEST(TavikNec, TwoElementQuadIsTwoSquareLoopsASpacingApart) {
  WireArrayDesign d = arrayAt(WireArrayName::TwoElementQuad, 21.2);
  nec::Deck deck = std::get<nec::Deck>(wireArrayDeck(d));
  ASSERT_EQ(deck.wires.size(), 8u);
  double h = 0.5 * 299.792458 / 21.2;
  for (std::size_t loop : {0u, 4u}) {
    // Wires 0 to 3 are the loop at x = 0 and wires 4 to 7 the one at x = C. With the reflector
    // behind at 0, the beam goes towards +x.
    double side = feetOf(d, loop == 0 ? 1 : 0);  // the reflector B first, then the driven A
    for (std::size_t i = loop; i < loop + 4; ++i) {
      EXPECT_NEAR(nec::lengthOf(deck.wires[i]), side, micrometre);
      // After the loop's fourth wire the index goes back to its first, so this checks that the
      // loop is closed as well as joined.
      EXPECT_TRUE(same(deck.wires[i].end2, deck.wires[i == loop + 3 ? loop : i + 1].end1));
      EXPECT_NEAR(deck.wires[i].end1.x, loop == 0 ? 0 : feetOf(d, 2), micrometre);
    }
    // The first wire of a loop is its bottom side, half a side below the centre height. The two
    // loops differ in size, so their bottoms are at different heights though their centres are
    // level.
    EXPECT_NEAR(deck.wires[loop].end1.z, h - side / 2, micrometre);  // centred on the height
  }
  EXPECT_EQ(deck.feed.tag, 5);  // the driven loop's bottom
  EXPECT_EQ(deck.feed.segment, nec::centreSegment(deck.wires[4].segments));
}

// A line's length and ends, and whether it is crossed.
void expectLine(const nec::TransmissionLine& line, int tag1, int segment1, int tag2, int segment2,
                double length, bool crossed) {
  EXPECT_EQ(line.tag1, tag1);
  EXPECT_EQ(line.segment1, segment1);
  EXPECT_EQ(line.tag2, tag2);
  EXPECT_EQ(line.segment2, segment2);
  EXPECT_NEAR(line.length, length, micrometre);
  EXPECT_EQ(line.crossed, crossed);
}

// The middle of a wire, for checking where an element is centred without depending on which way
// its ends run.
nec::Point middleOf(const nec::Wire& w) {
  return {(w.end1.x + w.end2.x) / 2, (w.end1.y + w.end2.y) / 2, (w.end1.z + w.end2.z) / 2};
}

// In this code the enumerator LazyH gives two dipoles at the same height, b apart along x, not one
// above the other.
TEST(TavikNec, W8jkIsTwoDipolesFedBetweenThemOnACrossedLine) {
  WireArrayDesign d = arrayAt(WireArrayName::LazyH, 14.2);
  nec::Deck deck = std::get<nec::Deck>(wireArrayDeck(d));
  ASSERT_EQ(deck.wires.size(), 3u);
  double a = feetOf(d, 0), b = feetOf(d, 1), h = 0.5 * 299.792458 / 14.2;
  for (std::size_t i : {0u, 1u}) {
    EXPECT_NEAR(nec::lengthOf(deck.wires[i]), 2 * a, micrometre);
    EXPECT_NEAR(middleOf(deck.wires[i]).x, i == 0 ? -b / 2 : b / 2, micrometre);
    EXPECT_NEAR(deck.wires[i].end1.z, h, micrometre);
  }
  EXPECT_EQ(deck.feed.tag, 3);  // the source between them
  EXPECT_NEAR(middleOf(deck.wires[2]).z, h, micrometre);
  ASSERT_EQ(deck.lines.size(), 2u);
  int centre = nec::centreSegment(deck.wires[0].segments);
  // Both lines leave the same segment of the source wire and are equally long, so the crossing
  // alone puts the dipoles in opposite phase. Crossing both or neither would put them in phase.
  expectLine(deck.lines[0], 3, 1, 1, centre, b / 2, false);
  expectLine(deck.lines[1], 3, 1, 2, centre, b / 2, true);
  EXPECT_DOUBLE_EQ(deck.lines[0].impedance, 300);
}

TEST(TavikNec, ZlSpecialIsTwoFoldedDipolesOnACrossedLine) {
  WireArrayDesign d = arrayAt(WireArrayName::ZlSpecial, 21.2);
  WireArrayNecOptions options;
  options.lineOhms = 300;
  nec::Deck deck = std::get<nec::Deck>(wireArrayDeck(d, options));
  ASSERT_EQ(deck.wires.size(), 8u);
  double c = feetOf(d, 2);
  for (std::size_t loop : {0u, 4u}) {
    double length = feetOf(d, loop == 0 ? 1 : 0);  // B fed, then A
    const std::vector<nec::Wire>& w = deck.wires;
    EXPECT_NEAR(nec::lengthOf(w[loop]), length, micrometre);
    EXPECT_NEAR(nec::lengthOf(w[loop + 1]), 0.012, micrometre);
    EXPECT_NEAR(nec::lengthOf(w[loop + 2]), length, micrometre);
    // The limbs are only 12 mm apart. NEC-2 treats such close parallel wires well only when their
    // segments lie opposite each other, so the counts must match.
    EXPECT_EQ(w[loop].segments, w[loop + 2].segments);  // the limbs' segments side by side
    for (std::size_t i = loop; i < loop + 4; ++i) {
      EXPECT_TRUE(same(w[i].end2, w[i == loop + 3 ? loop : i + 1].end1));
      EXPECT_NEAR(w[i].end1.x, loop == 0 ? 0 : c, micrometre);
    }
  }
  EXPECT_EQ(deck.feed.tag, 1);
  ASSERT_EQ(deck.lines.size(), 1u);
  // The line starts on the very segment that holds the source, so the first loop is fed directly
  // and the second through the line, a spacing C long.
  expectLine(deck.lines[0], 1, deck.feed.segment, 5, nec::centreSegment(deck.wires[4].segments), c,
             true);
  EXPECT_DOUBLE_EQ(deck.lines[0].impedance, 300);
}

TEST(TavikNec, BobtailHangsThreeVerticalsFromItsTopWire) {
  WireArrayDesign d = arrayAt(WireArrayName::BobtailCurtain, 7.1);
  WireArrayNecOptions options;
  options.ground = nec::Ground::Perfect;
  nec::Deck deck = std::get<nec::Deck>(wireArrayDeck(d, options));
  ASSERT_EQ(deck.wires.size(), 6u);
  // The verticals end 0.02 wavelength above the ground, 0.844 m at 7.1 MHz, and the top wire lies
  // B above that.
  double a = feetOf(d, 0), b = feetOf(d, 1), foot = 0.02 * 299.792458 / 7.1;
  const std::vector<nec::Wire>& w = deck.wires;
  for (std::size_t i : {0u, 1u}) {
    EXPECT_NEAR(nec::lengthOf(w[i]), a, micrometre);
    EXPECT_NEAR(w[i].end1.z, foot + b, micrometre);
  }
  for (std::size_t i : {2u, 3u, 4u}) {
    EXPECT_NEAR(nec::lengthOf(w[i]), b, micrometre);
    // The lower end is found with min, so it does not matter here whether a vertical runs up or
    // down.
    EXPECT_NEAR(std::min(w[i].end1.z, w[i].end2.z), foot, micrometre);
  }
  EXPECT_NEAR(w[4].end1.y, 0, micrometre);  // the middle one
  EXPECT_EQ(deck.feed.tag, 6);              // its foot joined to the ground
  EXPECT_EQ(deck.feed.segment, 1);
  // An end at height zero is what makes NEC-2 join a wire to its ground, so this short wire closes
  // the gap below the middle vertical. Its source then drives the curtain against the ground.
  EXPECT_DOUBLE_EQ(w[5].end1.z, 0);
  EXPECT_TRUE(same(w[5].end2, w[4].end1));
  EXPECT_EQ(deck.ground, nec::Ground::Perfect);
  EXPECT_EQ(deck.polarization, nec::Polarization::Vertical);
}

TEST(TavikNec, BruceIsAMeanderOfQuarterWavesFedAtItsLowerMiddle) {
  WireArrayDesign d = arrayAt(WireArrayName::BruceArray, 14.2);
  nec::Deck deck = std::get<nec::Deck>(wireArrayDeck(d));
  ASSERT_EQ(deck.wires.size(), 7u);
  double a = feetOf(d, 0), b = feetOf(d, 1), h = 0.5 * 299.792458 / 14.2;
  const std::vector<nec::Wire>& w = deck.wires;
  for (std::size_t i = 0; i < 7; ++i) {
    // Sections of B and A alternate, beginning and ending with B: four of B and three of A.
    EXPECT_NEAR(nec::lengthOf(w[i]), i % 2 == 0 ? b : a, micrometre) << i;
    if (i + 1 < 7) {
      EXPECT_TRUE(same(w[i].end2, w[i + 1].end1)) << i;
    }
  }
  EXPECT_NEAR(w[3].end1.z, h, micrometre);  // the lower middle section
  // The three A sections take up 3a across, so a start at -1.5a centres the array on y = 0 and
  // puts wire 3, the fed one, in the middle.
  EXPECT_NEAR(w[0].end1.y, -1.5 * a, micrometre);
  EXPECT_EQ(deck.feed.tag, 4);
  EXPECT_EQ(deck.feed.segment, nec::centreSegment(w[3].segments));
}

TEST(TavikNec, SterbaRowsAreJoinedAtEachJunctionByACrossedLine) {
  WireArrayDesign d = arrayAt(WireArrayName::SterbaCurtain, 14.2);
  nec::Deck deck = std::get<nec::Deck>(wireArrayDeck(d));
  double a = feetOf(d, 0), b = feetOf(d, 1), c = feetOf(d, 2), h = 0.5 * 299.792458 / 14.2;
  ASSERT_EQ(deck.wires.size(), 16u);  // two rows of 4 sections and 3 ports, two ends
  // Wires 0 to 6 are the upper row and 7 to 13 the lower, each running section, port, section and
  // so on; the two end wires come last.
  for (std::size_t row : {0u, 7u}) {
    double z = row == 0 ? h + c : h, length = 0;
    for (std::size_t i = row; i < row + 7; ++i) {
      length += nec::lengthOf(deck.wires[i]);
      EXPECT_NEAR(deck.wires[i].end1.z, z, micrometre);
      if (i + 1 < row + 7) {
        EXPECT_TRUE(same(deck.wires[i].end2, deck.wires[i + 1].end1));
      }
    }
    // The ports are cut out of the sections rather than added to them, so the row keeps the
    // design's full length.
    EXPECT_NEAR(length, 2 * a + 2 * b, micrometre);
    const double junctions[] = {-b, 0, b};
    for (std::size_t j = 0; j < 3; ++j) {
      // Ports are every second wire of a row: indices 1, 3 and 5 above, 8, 10 and 12 below.
      const nec::Wire& port = deck.wires[row + 1 + 2 * j];
      EXPECT_EQ(port.segments, 1);
      EXPECT_NEAR(middleOf(port).y, junctions[j], micrometre);
    }
  }
  for (std::size_t i : {14u, 15u}) EXPECT_NEAR(nec::lengthOf(deck.wires[i]), c, micrometre);
  ASSERT_EQ(deck.lines.size(), 3u);
  // Tags are one more than indices, so the lines join ports 2 and 9, 4 and 11, 6 and 13, each pair
  // one above the other and C apart.
  for (int j = 0; j < 3; ++j) expectLine(deck.lines[j], 2 + 2 * j, 1, 9 + 2 * j, 1, c, true);
  EXPECT_EQ(deck.feed.tag, 11);  // the lower row's middle port
}

TEST(TavikNec, DipoleCurtainFeedsItsFourDipolesInPhaseOnEqualLines) {
  WireArrayDesign d = arrayAt(WireArrayName::DipoleCurtain, 14.2);
  WireArrayNecOptions options;
  options.heightWavelengths = 0.6;
  nec::Deck deck = std::get<nec::Deck>(wireArrayDeck(d, options));
  ASSERT_EQ(deck.wires.size(), 5u);
  double a = feetOf(d, 0), spacing = feetOf(d, 1), h = 0.6 * 299.792458 / 14.2;
  // A dipole's middle lies its half-length A plus half of the 0.0635 m gap away from the centre
  // line.
  double across = a + 0.0635 / 2;
  const double z[] = {h + spacing, h + spacing, h, h};
  const double y[] = {-across, across, -across, across};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(nec::lengthOf(deck.wires[i]), 2 * a, micrometre);
    EXPECT_NEAR(middleOf(deck.wires[i]).y, y[i], micrometre);
    EXPECT_NEAR(deck.wires[i].end1.z, z[i], micrometre);
  }
  EXPECT_NEAR(deck.wires[1].end1.y - deck.wires[0].end2.y, 0.0635, micrometre);
  EXPECT_NEAR(middleOf(deck.wires[4]).z, h + spacing / 2, micrometre);
  EXPECT_EQ(deck.feed.tag, 5);
  ASSERT_EQ(deck.lines.size(), 4u);
  // A line's length is stated, not measured between its ends: half the row spacing up or down,
  // then across to the dipole's middle. It comes to the same for the four dipoles and none is
  // crossed, which keeps them in phase. The first dipole's centre segment serves for all, so their
  // segment counts must agree.
  for (int i = 0; i < 4; ++i)
    expectLine(deck.lines[i], 5, 1, i + 1, nec::centreSegment(deck.wires[0].segments),
               across + spacing / 2, false);
}

TEST(TavikNec, VerticalStandsOnTheGroundOrOnRadials) {
  VerticalDesign d = std::get<VerticalDesign>(designLinearLoadedVertical(14.2));
  double a = d.a.feet * metresPerFoot, b = d.b.feet * metresPerFoot, c = d.c.feet * metresPerFoot;
  for (nec::Ground ground : {nec::Ground::Perfect, nec::Ground::Average}) {
    VerticalNecOptions options;
    options.ground = ground;
    nec::Deck deck = std::get<nec::Deck>(verticalDeck(d, options));
    bool radials = ground != nec::Ground::Perfect;
    // Six wires make the feed and the folded radiator; over a ground that is not perfect, four
    // radials are added.
    ASSERT_EQ(deck.wires.size(), radials ? 10u : 6u);
    const std::vector<nec::Wire>& w = deck.wires;
    // On perfect ground the base is at zero and joined to it. On radials it is raised by 0.02
    // wavelength, 0.422 m at 14.2 MHz, to keep the radials clear of the ground.
    double base = radials ? 0.02 * 299.792458 / 14.2 : 0;
    EXPECT_NEAR(w[0].end1.z, base, micrometre);  // the feed wire, at the base
    EXPECT_NEAR(nec::lengthOf(w[0]), 0.075, micrometre);
    EXPECT_NEAR(nec::lengthOf(w[1]), a, micrometre);      // leg A
    EXPECT_NEAR(nec::lengthOf(w[2]), 0.075, micrometre);  // the hairpin's closed end
    EXPECT_NEAR(nec::lengthOf(w[3]), b, micrometre);      // leg B
    EXPECT_NEAR(nec::lengthOf(w[4]), 0.075, micrometre);  // across to the radiator
    EXPECT_NEAR(nec::lengthOf(w[5]), c, micrometre);      // the radiator
    EXPECT_NEAR(w[5].end1.x, 0, micrometre);
    // The bound stops at the sixth wire, because the radials that may follow do not continue the
    // chain: they all start at the foot of the feed wire, as the next loop checks.
    for (std::size_t i = 0; i + 1 < 6; ++i) EXPECT_TRUE(same(w[i].end2, w[i + 1].end1)) << i;
    for (std::size_t i = 6; i < w.size(); ++i) {
      EXPECT_TRUE(same(w[i].end1, w[0].end1));
      EXPECT_NEAR(nec::lengthOf(w[i]), 299.792458 / 14.2 / 4, micrometre);
    }
    EXPECT_EQ(deck.feed.tag, 1);
    EXPECT_EQ(deck.feed.segment, 1);
    EXPECT_EQ(deck.polarization, nec::Polarization::Vertical);
  }
}

TEST(TavikNec, Nec2cRunsTheWireArrays) {
  std::variant<nec::Engine, nec::Fault> engine = nec::findEngine();
  ASSERT_TRUE(std::holds_alternative<nec::Engine>(engine))
      << nec::describe(std::get<nec::Fault>(engine));
  WireArrayNecOptions options;
  options.ground = nec::Ground::Free;
  std::vector<nec::Deck> decks;
  for (WireArrayName array : {WireArrayName::ExtendedDoubleZepp, WireArrayName::ThreeHalfWaves,
                              WireArrayName::TwoElementQuad})
    decks.push_back(std::get<nec::Deck>(wireArrayDeck(arrayAt(array, 14.2), options)));
  std::vector<nec::RunResult> results = nec::runDecks(std::get<nec::Engine>(engine), decks);
  std::vector<nec::FrequencyFigures> rows;
  // Results come back in the order of the decks, and a failed run ends the test at once, so the
  // row numbers below still match the list of arrays.
  for (std::size_t i = 0; i < decks.size(); ++i) {
    ASSERT_TRUE(std::holds_alternative<nec::EngineOutput>(results[i]))
        << nec::describe(std::get<nec::Fault>(results[i]));
    rows.push_back(nec::figuresOf(decks[i], std::get<nec::EngineOutput>(results[i]), 50).rows[0]);
  }
  // The collinear arrays: some 5 dBi, narrower than a dipole's 78 degrees in the wire's plane.
  for (std::size_t i : {0u, 1u}) {
    EXPECT_NEAR(rows[i].gainDbi, 5, 1) << i;
    EXPECT_LT(*rows[i].eBeamWidth, 40) << i;
  }
  // The quad beams towards its driven loop, away from the reflector.
  EXPECT_DOUBLE_EQ(rows[2].thetaMax, 90);
  // The driven loop stands at the greater x, so phi 0 is the direction from the reflector through
  // it.
  EXPECT_DOUBLE_EQ(rows[2].phiMax, 0);
  EXPECT_GT(*rows[2].frontToBackDb, 10);
  EXPECT_GT(rows[2].gainDbi, 6);
}

// The arrays fed on lines run in nec2c and point where their pages say: the W8JK both ways
// along its beam, the curtains broadside, the bobtail and the vertical at a low angle.
TEST(TavikNec, Nec2cPointsTheArraysFedOnLinesAndOnTheGround) {
  std::variant<nec::Engine, nec::Fault> engine = nec::findEngine();
  ASSERT_TRUE(std::holds_alternative<nec::Engine>(engine))
      << nec::describe(std::get<nec::Fault>(engine));
  WireArrayNecOptions free;
  free.ground = nec::Ground::Free;
  WireArrayNecOptions perfect;
  perfect.ground = nec::Ground::Perfect;
  std::vector<nec::Deck> decks;
  for (WireArrayName array :
       {WireArrayName::LazyH, WireArrayName::SterbaCurtain, WireArrayName::DipoleCurtain})
    decks.push_back(std::get<nec::Deck>(wireArrayDeck(arrayAt(array, 14.2), free)));
  decks.push_back(
      std::get<nec::Deck>(wireArrayDeck(arrayAt(WireArrayName::BobtailCurtain, 7.1), perfect)));
  // Defaults are enough here: they give a real ground, over which the vertical gets its radials.
  VerticalNecOptions onRadials;
  decks.push_back(std::get<nec::Deck>(
      verticalDeck(std::get<VerticalDesign>(designLinearLoadedVertical(14.2)), onRadials)));
  std::vector<nec::RunResult> results = nec::runDecks(std::get<nec::Engine>(engine), decks);
  std::vector<nec::FrequencyFigures> rows;
  for (std::size_t i = 0; i < decks.size(); ++i) {
    ASSERT_TRUE(std::holds_alternative<nec::EngineOutput>(results[i]))
        << nec::describe(std::get<nec::Fault>(results[i]));
    rows.push_back(nec::figuresOf(decks[i], std::get<nec::EngineOutput>(results[i]), 50).rows[0]);
  }
  // These names depend on the order in which the decks were added above; a deck put in between
  // would shift them.
  const nec::FrequencyFigures &w8jk = rows[0], &sterba = rows[1], &curtain = rows[2],
                              &bobtail = rows[3], &vertical = rows[4];
  EXPECT_DOUBLE_EQ(w8jk.thetaMax, 90);
  // The array beams equally both ways, so the maximum may be reported at phi 0 or at 180. The
  // remainder is 0 for both, while a beam along the wires, at 90, would leave 90.
  EXPECT_NEAR(std::fmod(w8jk.phiMax, 180), 0, 1e-9);
  EXPECT_LT(*w8jk.frontToBackDb, 1);
  for (const nec::FrequencyFigures* broadside : {&sterba, &curtain}) {
    EXPECT_DOUBLE_EQ(broadside->thetaMax, 90);
    EXPECT_NEAR(std::fmod(broadside->phiMax, 180), 0, 1e-9);
    EXPECT_GT(broadside->gainDbi, 6);
  }
  EXPECT_GT(bobtail.gainDbi, 8);  // over the perfect ground
  // Over perfect ground the maximum may lie right on the horizon, so an elevation of 0 is allowed
  // here, unlike for the vertical below.
  EXPECT_GE(90 - bobtail.thetaMax, 0);
  EXPECT_LT(90 - bobtail.thetaMax, 20);
  EXPECT_GT(90 - vertical.thetaMax, 10);  // a real ground takes the horizon away
  EXPECT_LT(90 - vertical.thetaMax, 40);
}

TEST(TavikNec, LogPeriodicElementsJoinedByTheCrossedPhasingLine) {
  LogPeriodicDesign d = std::get<LogPeriodicDesign>(designLogPeriodic({14, 21.45}));
  nec::Deck deck = logPeriodicDeck(d);
  ASSERT_EQ(deck.wires.size(), 5u);
  double x = 0, height = 0.5 * 299.792458 / 14;
  // Runs backwards because x starts at the rear, longest element. Spacing i - 1 lies between
  // elements i - 1 and i, so it is added after element i has been checked, and not after the
  // foremost, which has no further neighbour.
  for (int i = 4; i >= 0; --i) {
    const nec::Wire& w = deck.wires[static_cast<std::size_t>(i)];
    EXPECT_EQ(w.tag, i + 1);
    EXPECT_NEAR(nec::lengthOf(w), d.elementFeet[i] * metresPerFoot, micrometre);
    EXPECT_NEAR(w.end1.x, x, micrometre);
    EXPECT_NEAR(w.end1.z, height, micrometre);
    EXPECT_NEAR(w.radius, 0.0010262, micrometre);
    if (i > 0) x += d.spacings[i - 1].feet * metresPerFoot;
  }
  ASSERT_EQ(deck.lines.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const nec::TransmissionLine& line = deck.lines[i];
    EXPECT_EQ(line.tag1, static_cast<int>(i) + 1);
    EXPECT_EQ(line.tag2, static_cast<int>(i) + 2);
    EXPECT_EQ(line.segment1, nec::centreSegment(deck.wires[i].segments));
    EXPECT_EQ(line.segment2, nec::centreSegment(deck.wires[i + 1].segments));
    EXPECT_TRUE(line.crossed);
    EXPECT_DOUBLE_EQ(line.impedance, d.lineImpedance);
    EXPECT_NEAR(line.length, d.spacings[i].feet * metresPerFoot, micrometre);
  }
  // NEC-2 writes a crossed line as a negative impedance, hence the minus sign. The card joins
  // segment 12 of element 1 to segment 13 of element 2, their centres; the two differ because the
  // elements have different segment counts.
  EXPECT_NE(nec::cardText(deck).find("\nTL 1 12 2 13 -570.7728 0.8219700 0 0 0 0\n"),
            std::string::npos)
      << nec::cardText(deck);
  EXPECT_EQ(deck.feed.tag, 1);
  // With no frequencies given, the deck sweeps the design's own band in seven steps, both edges
  // included.
  ASSERT_EQ(deck.frequencies.size(), 7u);
  EXPECT_NEAR(deck.frequencies.front(), 14, 1e-9);
  EXPECT_NEAR(deck.frequencies.back(), 21.45, 1e-9);
}

TEST(TavikNec, Nec2cBeamsTheLogPeriodicTowardsItsShortestElement) {
  std::variant<nec::Engine, nec::Fault> engine = nec::findEngine();
  ASSERT_TRUE(std::holds_alternative<nec::Engine>(engine))
      << nec::describe(std::get<nec::Fault>(engine));
  LogPeriodicNecOptions options;
  options.ground = nec::Ground::Free;
  // Replaces the default sweep with one frequency inside the band, so the row taken below is the
  // one for 15 MHz.
  options.frequencies = {15};
  nec::Deck deck =
      logPeriodicDeck(std::get<LogPeriodicDesign>(designLogPeriodic({14, 21.45})), options);
  nec::RunResult result = nec::runDeck(std::get<nec::Engine>(engine), deck);
  ASSERT_TRUE(std::holds_alternative<nec::EngineOutput>(result))
      << nec::describe(std::get<nec::Fault>(result));
  nec::FrequencyFigures row =
      nec::figuresOf(deck, std::get<nec::EngineOutput>(result), logPeriodicFeedOhms).rows.at(0);
  EXPECT_DOUBLE_EQ(row.thetaMax, 90);
  EXPECT_DOUBLE_EQ(row.phiMax, 0);  // towards A, as the crossed line makes it
  EXPECT_GT(*row.frontToBackDb, 6);
  // The SWR is reckoned against the feed impedance passed to figuresOf above, not against the 50
  // ohms of the other tests.
  EXPECT_LT(row.swr, 2);
}

}  // namespace
}  // namespace tavik
