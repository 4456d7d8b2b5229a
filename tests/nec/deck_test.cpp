/*
 * Checks how antenna models are turned into the text cards that the NEC program reads. A deck
 * gathers wires, ground, feed, frequencies and pattern requests, and cardText writes them in a
 * fixed order, with the kernel card added when the wires call for it. The helpers that fill a deck
 * are tested on their own: segment counts, pattern cuts and frequency bands. Expected card text is
 * compared exactly, so a change of number format or card order shows up here.
 */
#include "nec/deck.hpp"

#include <gtest/gtest.h>

namespace nec {
namespace {

// The wanted number is 40 times length over wavelength, rounded up and then made odd upwards. The
// limit is the length over four radii, rounded down and made odd downwards, since rounding 6 up to
// 7 would make the segments too short. An odd number leaves a middle segment for the feed.
TEST(NecSegments, AboutTwentyAHalfWaveOddAndNeverShorterThanFourRadii) {
  struct Case {
    double length, radius, wavelength;
    int segments;
  } cases[] = {
      {0.5, 0.001, 1, 21},      // 20 a half wave, made odd
      {0.25, 0.001, 1, 11},     // exactly 10, made odd
      {0.49, 0.001, 1, 21},     // 19.6 rounds up to 20, then odd
      {0.51, 0.001, 1, 21},     // 20.4 rounds up to 21
      {0.061, 0.003, 0.13, 5},  // thick: 19 wanted, 5.08 segments of 4 radii fit
      {0.06, 0.0025, 0.13, 5},  // 6 fit: the most that fit, made odd
      {0.01, 0.003, 1, 1},      // shorter than 4 radii: one segment all the same
      {3, 0.001, 1, 121},
  };
  for (const Case& c : cases)
    EXPECT_EQ(segmentsFor(c.length, c.radius, c.wavelength), c.segments)
        << c.length << " m, radius " << c.radius << " m, wavelength " << c.wavelength << " m";
}

// One wire is enough to switch the whole deck. The first has 23.8 mm segments against 8 mm for
// eight radii and passes; the second has 12 mm against 16 and does not.
TEST(NecDeck, ExtendedKernelWhenASegmentIsShorterThanEightRadii) {
  Deck deck;
  deck.wires = {{1, 21, {0, -0.25, 0}, {0, 0.25, 0}, 0.001}};  // 23.8 mm segments, 1 mm radius
  EXPECT_FALSE(needsExtendedKernel(deck));
  deck.wires.push_back({2, 5, {0.1, -0.03, 0}, {0.1, 0.03, 0}, 0.002});  // 12 mm, 2 mm radius
  EXPECT_TRUE(needsExtendedKernel(deck));
  EXPECT_NE(cardText(deck).find("\nEK 0\n"), std::string::npos);
}

TEST(NecDeck, CardTextInFixedFormats) {
  Deck deck;
  // With its "CM " the first wrapped line is 75 columns long, and the next word, "stays", would
  // make it 81.
  deck.comments = {"A dipole over average ground",
                   "A comment too long for one card is wrapped at a blank so that every card "
                   "stays within eighty columns"};
  // The last height differs only in the eighth decimal, so at seven decimals both ends print as
  // 10.0000000. The 238 mm segments are far longer than eight radii, which is why no EK card is
  // expected.
  deck.wires = {{1, 21, {0, -2.5, 10}, {0, 2.5, 10.00000004}, 0.001}};
  deck.ground = Ground::Average;
  // Wire 1, segment 11: the middle one of 21, as the EX card repeats.
  deck.feed = {1, 11};
  // Each frequency gets its own FR card followed by all the pattern cards, so the single RP
  // request appears twice. The first value is rounded to six decimals.
  deck.frequencies = {29.9792458, 30.5};
  deck.patterns = {hemisphere(3)};
  EXPECT_EQ(cardText(deck),
            "CM A dipole over average ground\n"
            "CM A comment too long for one card is wrapped at a blank so that every card\n"
            "CM stays within eighty columns\n"
            "CE\n"
            "GW 1 21 0.0000000 -2.5000000 10.0000000 0.0000000 2.5000000 10.0000000 0.0010000\n"
            "GE 1\n"
            "GN 2 0 0 0 13.0 0.0050\n"
            "EX 0 1 11 0 1 0\n"
            "FR 0 1 0 0 29.979246 0\n"
            "RP 0 31 120 1000 0.00 0.00 3.00 3.00\n"
            "FR 0 1 0 0 30.500000 0\n"
            "RP 0 31 120 1000 0.00 0.00 3.00 3.00\n"
            "EN\n");
}

TEST(NecDeck, GroundCards) {
  // The text runs on to EX so that a stray card between the ground and the feed would fail the
  // match; free space must have no GN card at all.
  struct Case {
    Ground ground;
    std::string_view name;
    std::string_view cards;  // from GE to EX
  } cases[] = {
      {Ground::Free, "free", "GE 0\nEX"},
      {Ground::Perfect, "perfect", "GE 1\nGN 1\nEX"},
      {Ground::Average, "average", "GE 1\nGN 2 0 0 0 13.0 0.0050\nEX"},
      {Ground::Poor, "poor", "GE 1\nGN 2 0 0 0 5.0 0.0010\nEX"},
      {Ground::Good, "good", "GE 1\nGN 2 0 0 0 20.0 0.0303\nEX"},
  };
  for (const Case& c : cases) {
    Deck deck;
    deck.wires = {{1, 1, {0, -1, 5}, {0, 1, 5}, 0.001}};
    deck.ground = c.ground;
    EXPECT_NE(cardText(deck).find(c.cards), std::string::npos) << c.name;
    // The names have to work both ways, from ground to name and back, and an unknown name gives no
    // ground.
    EXPECT_EQ(nameOf(c.ground), c.name);
    EXPECT_EQ(groundNamed(c.name), c.ground);
  }
  EXPECT_FALSE(groundNamed("wet"));
}

TEST(NecDeck, PatternCardsAndBands) {
  // A full turn leaves out the repeated last direction: 360 steps of 1 degree, or 180 steps of 2
  // degrees from -180 to 178.
  PatternRequest e = phiCut(PatternRole::EPlane, 90, 1);
  EXPECT_EQ(e.thetaCount, 1);
  EXPECT_EQ(e.phiCount, 360);
  PatternRequest h = thetaCut(PatternRole::HPlane, 0, 2);
  EXPECT_EQ(h.thetaCount, 180);
  EXPECT_EQ(h.theta0, -180);
  PatternRequest grid = hemisphere(3);
  EXPECT_EQ(grid.thetaCount, 31);  // 0 to 90 both included
  EXPECT_EQ(grid.phiCount, 120);   // 0 to 357

  // The band is 3 % either side in three steps each way, so seven frequencies from 419.04 to
  // 444.96 MHz with the centre at index 3. With a 0 as the second argument only the centre is
  // left, once.
  std::vector<double> band = frequencyBand(432, 3, 3);
  ASSERT_EQ(band.size(), 7u);
  EXPECT_DOUBLE_EQ(band[0], 432 * 0.97);
  EXPECT_DOUBLE_EQ(band[3], 432);
  EXPECT_DOUBLE_EQ(band[6], 432 * 1.03);
  EXPECT_EQ(frequencyBand(432, 0, 3), std::vector<double>{432});
}

}  // namespace
}  // namespace nec
