// The reader and the figures on outputs laid out as nec2c prints them; the engine tests read
// nec2c's own.
#include "nec/output.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <variant>

#include "nec/figures.hpp"

namespace nec {
namespace {

// Only the frequency and the impedance vary; the voltages, currents, admittance and power are
// fixed text and do not follow from r and x. Five significant digits survive the printing, so
// 84.816 goes out as 8.4816E+01 and reads back as the same double, while a value with more digits
// would not.
std::string frequencyBlock(double mhz, double r, double x) {
  char text[1024];
  std::snprintf(text, sizeof text,
                "\n                               --------- FREQUENCY --------\n"
                "                                FREQUENCY : %.4E MHz\n"
                "                                WAVELENGTH: 1.0000E+00 Mtr\n\n"
                "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
                "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE "
                "(OHMS)        ADMITTANCE (MHOS)     POWER\n"
                "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      "
                "IMAGINARY    REAL       IMAGINARY   (WATTS)\n"
                "    1    11  1.0000E+00  0.0000E+00  8.9293E-03 -5.0543E-03 %11.4E %11.4E  "
                "8.9293E-03 -5.0543E-03  4.4647E-03\n\n\n",
                mhz, r, x);
  return text;
}

// The total is printed in the horizontal column too. Gains are rounded to 0.01 dB, so the tests
// choose falls that come out exact. The two angles fill the first 18 characters of a row, which a
// search by angle relies on.
std::string patternRow(double theta, double phi, double total) {
  char text[256];
  std::snprintf(text, sizeof text,
                " %7.2f %9.2f   -999.99 %8.2f %8.2f      0.0000    -90.00 LINEAR  0.0000E+00"
                "      0.00  6.6483E-01   -123.55\n",
                theta, phi, total, total);
  return text;
}

// The rows follow the last heading line directly. Both tables of an output open with this same
// text, so a search for it finds the first.
std::string patternHeading() {
  return "                             ---------- RADIATION PATTERNS -----------\n\n"
         " ---- ANGLES -----     ----- POWER GAINS -----       ---- POLARIZATION ----   ---- "
         "E(THETA) ----    ----- E(PHI) ------\n"
         "  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL      TILT  SENSE   "
         "MAGNITUDE    PHASE    MAGNITUDE     PHASE\n"
         " DEGREES   DEGREES        DB       DB       DB       RATIO   DEGREES            "
         "VOLTS/M   DEGREES     VOLTS/M   DEGREES\n";
}

// A free-space beam towards phi 0: 10 dBi there, 12 dB down at the back, falling 1 dB every
// 5 degrees in the E-plane and every 4 in the H-plane.
Deck beamDeck() {
  // The order of the two cards is the order in which beamOutput must print its tables: 360 / 5 =
  // 72 rows of phi, then 360 / 2 = 180 rows of theta.
  Deck deck;
  deck.frequencies = {300};
  deck.patterns = {phiCut(PatternRole::EPlane, 90, 5), thetaCut(PatternRole::HPlane, 0, 2)};
  return deck;
}

std::string beamOutput(double r = 50, double x = 0) {
  std::string text = frequencyBlock(300, r, x) + patternHeading();
  for (int phi = 0; phi < 360; phi += 5) {
    // The shorter way round from phi 0, so phi 350 counts as 10 degrees off and reads 8 dB, like
    // phi 10.
    double off = std::min(phi, 360 - phi);
    // The fall stops at 11 dB, which holds the sides at -1 dB. The one row at 180 degrees is set
    // to -2, for a front-to-back ratio of 10 - (-2) = 12 dB.
    text += patternRow(90, phi, off == 180 ? -2 : 10 - std::min(off / 5, 11.0));
  }
  text += "\n\n" + patternHeading();
  for (int theta = -180; theta < 180; theta += 2) {
    // The distance from the peak at 90 is again the shorter way round: theta -180 is 270 degrees
    // away one way and 90 the other.
    double off = std::abs(theta - 90) > 180 ? 360 - std::abs(theta - 90) : std::abs(theta - 90);
    text += patternRow(theta, 0, 10 - std::min(off / 4, 20.0));
  }
  // The echo of a further card ends the text, and the reader must not take it for a pattern row.
  return text + "\n\n  DATA CARD No:   5 EN   0     0     0     0\n";
}

TEST(NecOutput, ReadsImpedanceAndPatternTables) {
  std::variant<EngineOutput, Unreadable> read = readOutput(beamOutput(84.816, 48.009), beamDeck());
  ASSERT_TRUE(std::holds_alternative<EngineOutput>(read)) << std::get<Unreadable>(read).reason;
  const EngineOutput& output = std::get<EngineOutput>(read);
  ASSERT_EQ(output.frequencies.size(), 1u);
  const FrequencyOutput& f = output.frequencies[0];
  EXPECT_DOUBLE_EQ(f.mhz, 300);
  EXPECT_DOUBLE_EQ(f.impedance.real(), 84.816);
  EXPECT_DOUBLE_EQ(f.impedance.imag(), 48.009);
  ASSERT_EQ(f.patterns.size(), 2u);
  EXPECT_EQ(f.patterns[0].size(), 72u);
  EXPECT_EQ(f.patterns[1].size(), 180u);
  EXPECT_DOUBLE_EQ(f.patterns[1][0].theta, -180);
  EXPECT_DOUBLE_EQ(f.patterns[0][1].phi, 5);
  // One step of 5 degrees off the peak: 10 - 5 / 5 = 9.
  EXPECT_DOUBLE_EQ(f.patterns[0][1].totalDb, 9);
}

TEST(NecOutput, WhatDoesNotMatchTheDeckIsUnreadable) {
  std::string good = beamOutput();
  std::size_t patterns = good.find(patternHeading());
  // Only the angles are matched, so the gain of 0 given here does not matter.
  auto rowAt = [&](double phi) { return good.find(patternRow(90, phi, 0).substr(0, 18)); };
  std::string shortTable = good;
  // A row with a gain of 0 is as long as the real one because the columns have fixed widths, so
  // exactly one line goes.
  shortTable.erase(rowAt(355), patternRow(90, 355, 0).size());
  // The reason is looked for as a part of the message, so the words around it may differ. Among
  // the texts are a table one row short, a block for 310 MHz where the deck asks for 300, and a
  // row that breaks off in its fourth column.
  struct Case {
    std::string text;
    std::string_view reason;
  } cases[] = {
      {"", "0 frequency blocks for 1 frequencies"},
      {frequencyBlock(300, 50, 0), "0 pattern tables for 2 pattern cards"},
      {shortTable, "pattern 1 has 71 rows for 72"},
      {frequencyBlock(310, 50, 0) + good.substr(patterns), "the block is for 310"},
      {good.substr(patterns), "a pattern before a frequency"},
      {good.substr(0, rowAt(5)) + "   90.00      5.00   -999.99  #\n", "pattern row unreadable"},
      {frequencyBlock(300, 50, 0).substr(0, frequencyBlock(300, 50, 0).find("    1    11")),
       "no input parameter row"},
  };
  for (const Case& c : cases) {
    std::variant<EngineOutput, Unreadable> read = readOutput(c.text, beamDeck());
    ASSERT_TRUE(std::holds_alternative<Unreadable>(read)) << c.reason;
    EXPECT_NE(std::get<Unreadable>(read).reason.find(c.reason), std::string::npos)
        << std::get<Unreadable>(read).reason;
  }
}

TEST(NecOutput, LastMessageIsTheEnginesLastWords) {
  EXPECT_EQ(lastMessage("  DATA CARD No:   1 EX   0     1    30\n\n  NO SEGMENT HAS AN ITAG OF 1"),
            "NO SEGMENT HAS AN ITAG OF 1");
  EXPECT_EQ(lastMessage("\n \n"), "");
}

TEST(NecFigures, BeamWidthBetweenTheMinusThreeDecibelPoints) {
  // 1 dB a step either side of the peak: -3 dB three steps out, a width of six.
  std::vector<double> vee = {0, 1, 2, 3, 4, 3, 2, 1, 0};
  // Six steps of 2 degrees.
  EXPECT_DOUBLE_EQ(*beamWidth(vee, 2, false), 12);
  // Interpolated in dB: 2.375 steps right (1.5 of the 4 dB of the last step), 3 left.
  std::vector<double> uneven = {0, 1, 2, 3, 4, 3, 2.5, -1.5};
  // The sides are measured apart: doubling one of them would give 6 or 4.75.
  EXPECT_DOUBLE_EQ(*beamWidth(uneven, 1, false), 5.375);
  // A whole turn whose peak is its first sample: the left side is the turn's end.
  std::vector<double> turn = {10, 9, 8, 7, 6, 5, 5, 6, 7, 8, 9};
  // Three steps on to 7 and three back through the end of the list to 7, at 10 degrees a step.
  EXPECT_DOUBLE_EQ(*beamWidth(turn, 10, true), 60);
  EXPECT_FALSE(beamWidth(turn, 10, false));                // the same as an open cut: no left side
  EXPECT_FALSE(beamWidth({2, 2.1, 1.9, 2, 2}, 72, true));  // omnidirectional
}

TEST(NecFigures, SwrAgainstTheReferenceImpedance) {
  EXPECT_DOUBLE_EQ(swrOf({50, 0}, 50), 1);
  // 100 and 25 ohms lie at the same ratio either side of 50: rho is 1/3 and -1/3, and (1 + 1/3) /
  // (1 - 1/3) = 2 for both.
  EXPECT_NEAR(swrOf({100, 0}, 50), 2, 1e-12);
  EXPECT_NEAR(swrOf({25, 0}, 50), 2, 1e-12);
  EXPECT_NEAR(swrOf({50, 50}, 50), 2.618034, 1e-6);  // |rho| = 1 / sqrt(5)
  // A pure reactance reflects all the power: |rho| is 1 and the ratio has no finite value.
  EXPECT_TRUE(std::isinf(swrOf({0, 30}, 50)));
}

TEST(NecFigures, GainFrontToBackAndBeamWidthsOfTheCuts) {
  Deck deck = beamDeck();
  // An Unreadable result would make std::get throw, which fails the test here.
  EngineOutput output = std::get<EngineOutput>(readOutput(beamOutput(100, 0), deck));
  Simulation simulation = figuresOf(deck, output, 50);
  ASSERT_EQ(simulation.rows.size(), 1u);
  const FrequencyFigures& row = simulation.rows[0];
  EXPECT_DOUBLE_EQ(row.gainDbi, 10);
  // A half-wave dipole has 2.15 dBi, so 10 - 2.15 = 7.85.
  EXPECT_DOUBLE_EQ(row.gainDbd, 7.85);
  EXPECT_DOUBLE_EQ(row.thetaMax, 90);
  EXPECT_DOUBLE_EQ(row.phiMax, 0);
  EXPECT_NEAR(row.swr, 2, 1e-12);
  ASSERT_TRUE(row.frontToBackDb);
  // This is the phi cut's back at -2 dB; the theta cut is 20 dB down at its own back.
  EXPECT_DOUBLE_EQ(*row.frontToBackDb, 12);
  EXPECT_DOUBLE_EQ(*row.eBeamWidth, 30);  // 3 dB at 15 degrees either side
  EXPECT_DOUBLE_EQ(*row.hBeamWidth, 24);  // 3 dB at 12
}

// Over ground: a grid of the upper half-space with its maximum at 30 degrees elevation
// towards phi 90, falling 1 dB every 6 degrees in azimuth and every 3 in elevation.
TEST(NecFigures, CutsOfAGridThroughItsMaximum) {
  Deck deck;
  deck.frequencies = {14};
  deck.patterns = {hemisphere(3)};
  std::string text = frequencyBlock(14, 70, 0) + patternHeading();
  // Theta runs fastest: 31 rows for each of 120 values of phi.
  for (int phi = 0; phi < 360; phi += 3)
    for (int theta = 0; theta <= 90; theta += 3) {
      double azimuth = std::abs(phi - 90) > 180 ? 360 - std::abs(phi - 90) : std::abs(phi - 90);
      double elevation = 90 - theta;
      // Beyond 90 degrees of azimuth the loss grows with elevation + 30. At the back, at 30
      // degrees elevation, it is 180 / 6 + 60 / 3 = 50 dB.
      double offElevation = azimuth <= 90 ? std::abs(elevation - 30) : elevation + 30;
      text += patternRow(theta, phi, 8 - azimuth / 6 - offElevation / 3);
    }
  text += "\n";
  EngineOutput output = std::get<EngineOutput>(readOutput(text, deck));
  // One reading serves both passes, since the polarization only decides which cut is called the
  // E-plane.
  for (Polarization polarization : {Polarization::Horizontal, Polarization::Vertical}) {
    deck.polarization = polarization;
    FrequencyFigures row = figuresOf(deck, output, 50).rows[0];
    EXPECT_DOUBLE_EQ(row.gainDbi, 8);
    EXPECT_DOUBLE_EQ(row.thetaMax, 60);
    EXPECT_DOUBLE_EQ(row.phiMax, 90);
    EXPECT_DOUBLE_EQ(*row.frontToBackDb, 50);  // 180 degrees round at the same elevation
    // 3 dB is 18 degrees of azimuth or 9 of elevation, either side of the maximum.
    double azimuthWidth = 36, elevationWidth = 18;
    bool horizontal = polarization == Polarization::Horizontal;
    EXPECT_DOUBLE_EQ(*row.eBeamWidth, horizontal ? azimuthWidth : elevationWidth);
    EXPECT_DOUBLE_EQ(*row.hBeamWidth, horizontal ? elevationWidth : azimuthWidth);
  }
}

}  // namespace
}  // namespace nec
