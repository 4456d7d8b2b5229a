// The Yagi's NEC-2 deck: its wires are the design's elements, and nec2c's own printout of the
// deck gives the figures that the reader gives.
#include "quendral/yagi/yagi_nec.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "nec/engine.hpp"
#include "nec/figures.hpp"
#include "tests/quendral/yagi/yagi_fixture.hpp"

namespace quendral {
namespace {

using M = MountingType;
// In metres, as the deck's coordinates are; wide enough for lengths that went through float
// millimetres or through the card text.
constexpr double micrometre = 1e-6;

// The GW cards of the deck's text, as nec2c reads them.
std::vector<nec::Wire> wiresOfText(const std::string& text) {
  std::vector<nec::Wire> wires;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // A deck also holds comment and control cards, so only lines that begin with the card name and
    // its blank count. "GW 1 21 ..." loses its first three characters, and the numbers follow in
    // the order of the card.
    if (line.rfind("GW ", 0) != 0) continue;
    std::istringstream card(line.substr(3));
    nec::Wire w;
    card >> w.tag >> w.segments >> w.end1.x >> w.end1.y >> w.end1.z >> w.end2.x >> w.end2.y >>
        w.end2.z >> w.radius;
    wires.push_back(w);
  }
  return wires;
}

// Each wire is checked twice, once in the deck in memory and once as read back from its text, so a
// wrong value and a badly written card both show up.
TEST(YagiNec, WiresAreTheElementsAtTheirElectricalLengths) {
  struct Case {
    float frequency, elements, elementMm, boomMm;
    M mounting;
  } cases[] = {
      {432, 10, 4, 20, M::NotInsulated},      // the whole boom correction off
      {144.2f, 16, 6, 25, M::InsulatedThru},  // half of it
      {1296, 24, 3, 15, M::InsulatedFrom},    // none to take off
      {50.1f, 5, 12, 40, M::NotInsulated},
  };
  for (const Case& c : cases) {
    RunValues run = designAt(c.frequency, c.elements, c.elementMm, c.boomMm, c.mounting);
    const YagiDesign& d = run.design;
    nec::Deck deck = yagiDeck(d, run.elements);
    float correction = c.mounting == M::InsulatedFrom ? 0 : d.boomCorrectionMm;
    // Makes sure that the first, second and fourth cases do have a correction to take off; with a
    // correction of 0 they would prove nothing about it.
    EXPECT_EQ(correction > 0, c.mounting != M::InsulatedFrom);
    std::vector<nec::Wire> cards = wiresOfText(nec::cardText(deck));
    ASSERT_EQ(deck.wires.size(), static_cast<std::size_t>(c.elements)) << c.frequency;
    ASSERT_EQ(cards.size(), deck.wires.size());
    double wavelength = speedOfLight / c.frequency;
    // Elements and tags count from 1 and the wires from 0, hence e - 1 below.
    for (int e = 1; e <= c.elements; ++e) {
      SCOPED_TRACE(std::to_string(c.frequency) + " MHz, element " + std::to_string(e));
      // Element 2 is the driven one, which keeps its full length; the others lose the correction.
      // Dividing by 1000 turns millimetres into metres.
      double length = (elementLengthMm(run, e) - (e == 2 ? 0.0 : correction)) / 1000.0;
      double x = run.elements[e].positionMm / 1000.0;
      for (const nec::Wire& w : {deck.wires[e - 1], cards[e - 1]}) {
        EXPECT_EQ(w.tag, e);
        EXPECT_NEAR(w.end1.x, x, micrometre);
        EXPECT_NEAR(w.end2.x, x, micrometre);
        EXPECT_NEAR(w.end2.y - w.end1.y, length, micrometre);
        EXPECT_NEAR(w.end1.y + w.end2.y, 0, micrometre);  // centred on the boom
        EXPECT_EQ(w.end1.z, 0);
        EXPECT_EQ(w.end2.z, 0);
        // From a diameter in millimetres to a radius in metres: 4 mm gives 0.002.
        EXPECT_NEAR(w.radius, c.elementMm / 2000.0, micrometre);
        // With an odd count one segment lies exactly at the middle of the wire, where the driven
        // element is fed.
        EXPECT_EQ(w.segments % 2, 1);
        // No segment is shorter than four radii, less a hair for rounding in the division.
        EXPECT_GE(nec::lengthOf(w) / w.segments, 4 * w.radius * (1 - 1e-9));
        // At most forty segments to a wavelength, rounded up, and one more to make the count odd:
        // half a wavelength gives 20 and so at most 21.
        EXPECT_LE(w.segments, std::ceil(40 * length / wavelength) + 1);
      }
    }
    EXPECT_EQ(deck.feed.tag, 2);
    EXPECT_EQ(deck.feed.segment, nec::centreSegment(deck.wires[1].segments));
    EXPECT_EQ(deck.ground, nec::Ground::Free);
    std::string text = nec::cardText(deck);
    // Free space has no ground card, and the geometry ends with a plain "GE 0".
    EXPECT_EQ(text.find("GN"), std::string::npos);
    EXPECT_NE(text.find("\nGE 0\n"), std::string::npos);
    EXPECT_EQ(text.find("boom correction of") != std::string::npos, correction > 0);
  }
}

TEST(YagiNec, ThickElementsAreFewerSegmentsWithTheExtendedKernel) {
  // At 2304 MHz a wavelength is about 130 mm and four radii are 12 mm, so an element of some 65 mm
  // has room for only five segments, far below the 21 that forty to a wavelength would allow.
  RunValues run = designAt(2304, 10, 6, 15, M::InsulatedFrom);
  nec::Deck deck = yagiDeck(run.design, run.elements);
  for (const nec::Wire& w : deck.wires) {
    EXPECT_GE(nec::lengthOf(w) / w.segments, 4 * w.radius);
    EXPECT_LT(w.segments, 21);
  }
  EXPECT_TRUE(nec::needsExtendedKernel(deck));
  EXPECT_NE(nec::cardText(deck).find("\nEK 0\n"), std::string::npos);
}

TEST(YagiNec, FoldedDipoleIsFourWiresWithTheStatedSpacing) {
  RunValues run = designAt(432, 10, 4, 20, M::NotInsulated);
  YagiNecOptions options;
  options.driven = DrivenElement::Folded;
  options.command = "quendral yagi --frequency 432 --elements 10 --format nec";
  nec::Deck deck = yagiDeck(run.design, run.elements, options);
  // Ten elements and three more wires for the fold. The check stops the test here, before the
  // indexing below could run past the end.
  ASSERT_EQ(deck.wires.size(), 13u);
  // The lower limb stays in the place of element 2; the upper limb and the two end pieces follow
  // the last element, so the other tags keep their numbers.
  const nec::Wire &fed = deck.wires[1], &upper = deck.wires[10], &left = deck.wires[11],
                  &right = deck.wires[12];
  // A twentieth of a wavelength: 0.05 * 299.79 / 432 is 0.0347 m, the 34.70 mm that the deck's
  // comment states.
  double spacing = 0.05 * speedOfLight / 432;
  EXPECT_EQ(upper.tag, 11);
  EXPECT_EQ(right.tag, 13);
  EXPECT_NEAR(upper.end1.z - fed.end1.z, spacing, micrometre);
  EXPECT_NEAR(nec::lengthOf(upper), run.design.dipoleLengthMm / 1000.0, micrometre);
  // The ends join the limbs' ends exactly, so that nec2c connects them.
  auto same = [](nec::Point a, nec::Point b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  EXPECT_TRUE(same(left.end1, fed.end1) && same(left.end2, upper.end1));
  EXPECT_TRUE(same(right.end1, fed.end2) && same(right.end2, upper.end2));
  EXPECT_EQ(deck.feed.tag, 2);
  std::string text = nec::cardText(deck);
  EXPECT_NE(text.find("limbs 34.70 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("CM Made by: " + options.command), std::string::npos);
  // A folded dipole of equal limbs steps the impedance up four times, from 50 to 200 ohms.
  EXPECT_EQ(designFeedOhms(DrivenElement::Folded), 200);
  EXPECT_EQ(designFeedOhms(DrivenElement::Straight), 50);
}

// nec2c run by hand on the deck's text, and its printout read with nothing of the reader's.
struct Printed {
  // The maximum starts below the gains that the table prints, so that the first row of the pattern
  // replaces it.
  double resistance = 0, reactance = 0, maxTotal = -1000, backTotal = 0;
};

Printed runByHand(const nec::Engine& engine, const std::string& cards) {
  std::string folder = (std::filesystem::path(testing::TempDir()) / "yagi-XXXXXX").string();
  // mkdtemp writes the folder's real name over the Xs, in the string itself.
  EXPECT_TRUE(::mkdtemp(folder.data()));
  // The unnamed stream closes at the end of the statement, so the cards are on disk before nec2c
  // starts.
  std::ofstream(folder + "/y.nec") << cards;
  std::string command = engine.program.string() + " -i" + folder + "/y.nec -o" + folder + "/y.out";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::ifstream out(folder + "/y.out");
  Printed printed;
  bool inPattern = false;
  for (std::string line; std::getline(out, line);) {
    if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos) {
      // Two lines of column headings are passed over; the third line read is the row of figures.
      for (int skip = 0; skip < 3; ++skip) std::getline(out, line);
      std::istringstream row(line);
      double field;
      // Tag, segment, and the real and imaginary parts of voltage and current come before the
      // impedance.
      for (int i = 0; i < 6; ++i) row >> field;
      row >> printed.resistance >> printed.reactance;
    }
    if (line.find("DEGREES   DEGREES") != std::string::npos) inPattern = true;
    std::istringstream row(line);
    double theta, phi, vertical, horizontal, total;
    // Rows count only after the pattern's heading, as other tables also have lines of numbers.
    // Headings and blank lines fail to give five numbers and drop out.
    if (inPattern && row >> theta >> phi >> vertical >> horizontal >> total) {
      printed.maxTotal = std::max(printed.maxTotal, total);
      // Level with the boom and straight behind the beam.
      if (theta == 90 && phi == 180) printed.backTotal = total;
    }
  }
  std::filesystem::remove_all(folder);
  return printed;
}

// The same deck is run twice, through the suite's reader and by hand, and the two sets of figures
// are compared.
TEST(YagiNec, FiguresOf432MhzTenElementsAreWhatNec2cPrints) {
  std::variant<nec::Engine, nec::Fault> engine = nec::findEngine();
  ASSERT_TRUE(std::holds_alternative<nec::Engine>(engine))
      << nec::describe(std::get<nec::Fault>(engine));
  RunValues run = designAt(432, 10, 4, 20, M::NotInsulated);
  nec::Deck deck = yagiDeck(run.design, run.elements);
  nec::RunResult result = nec::runDeck(std::get<nec::Engine>(engine), deck);
  ASSERT_TRUE(std::holds_alternative<nec::EngineOutput>(result))
      << nec::describe(std::get<nec::Fault>(result));
  nec::FrequencyFigures row =
      nec::figuresOf(deck, std::get<nec::EngineOutput>(result), 50).rows.at(0);

  Printed printed = runByHand(std::get<nec::Engine>(engine), nec::cardText(deck));
  // Compared exactly: both sides should come from the same printed digits, with no arithmetic
  // between them.
  EXPECT_EQ(row.impedance.real(), printed.resistance);
  EXPECT_EQ(row.impedance.imag(), printed.reactance);
  EXPECT_EQ(row.gainDbi, printed.maxTotal);
  EXPECT_DOUBLE_EQ(*row.frontToBackDb, printed.maxTotal - printed.backTotal);
  EXPECT_DOUBLE_EQ(row.thetaMax, 90);  // the beam is along the boom
  EXPECT_DOUBLE_EQ(row.phiMax, 0);
  // Near the design's claim of 11.77 dBd and its beam widths of 33 and 38 degrees.
  EXPECT_NEAR(row.gainDbd, run.design.gainDbd, 0.5);
  // The elements lie level along y, so the E plane is the horizontal one and the H plane the
  // vertical one.
  EXPECT_NEAR(*row.eBeamWidth, run.design.horizontalBeamWidth, 4);
  EXPECT_NEAR(*row.hBeamWidth, run.design.verticalBeamWidth, 4);
}

}  // namespace
}  // namespace quendral
