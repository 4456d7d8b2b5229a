// The drilling template is 1:1 on paper: its PDF rendered at 254 dpi (10 pixels a mm), the
// crosses and the scale bar measured in the pixels of every page.
#include <gtest/gtest.h>

#include <variant>

#include "drawing/drilling_template.hpp"
#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_yagi.hpp"
#include "quendral/yagi/yagi_template.hpp"
#include "tests/drawing/drawing_files.hpp"

namespace {

using drawing::Paper;
using drawing::PlacedStrip;
using drawing::Strip;
using suite_test::Pixels;

// 254 dots an inch over 25.4 mm an inch is exactly 10 pixels a mm. This and pixelsPerMm must be
// changed together, or every measurement is out by their ratio.
constexpr int dpi = 254;
constexpr double pixelsPerMm = 10;

// Fixes the answers that do not vary between the tests, and takes the run out of the outcome;
// std::get throws if the design was not made.
quendral::RunValues yagi(float frequency, float elements, float boomDiameterMm = 20) {
  quendral::YagiAnswers answers;
  answers.frequency = frequency;
  answers.elementCount = elements;
  answers.elementDiameter = 4;
  answers.boomDiameter = boomDiameterMm;
  answers.mounting = quendral::MountingType::NotInsulated;
  quendral::YagiOutcome outcome =
      quendral::designYagi(answers, quendral::loadCurve({SUITE_DATA_DIR}).values);
  return std::get<quendral::RunValues>(outcome);
}

// Rounds to the nearest pixel row, measured from the top of the page: 12.34 mm is row 123.
int rowAt(double mm) {
  return static_cast<int>(std::lround(mm * pixelsPerMm));
}

// The red marks across the row, as distances along the strip's object.
std::vector<double> marksAlong(const Pixels& page, const PlacedStrip& placed, double rowMm) {
  std::vector<double> marks;
  // Goes from pixels to mm on the page, then to the distance on the boom or element: a mark at
  // pixel 1500, on a strip placed 10 mm from the left that starts at 250 mm, is at 150 - 10 + 250
  // = 390 mm.
  for (double x : suite_test::inkCentres(page, rowAt(rowMm), suite_test::redCover))
    marks.push_back(x / pixelsPerMm - placed.leftMm + placed.strip.fromMm);
  return marks;
}

void expectMarksAt(const std::vector<double>& measured, const std::vector<double>& designed,
                   const std::string& where) {
  // A failed ASSERT leaves only this helper, so the calling test goes on to its next strip.
  ASSERT_EQ(measured.size(), designed.size()) << where;
  for (size_t i = 0; i < designed.size(); ++i) {
    EXPECT_NEAR(measured[i], designed[i], 0.2) << where << ", mark " << i + 1;
    // Position alone would let neighbouring marks err in opposite directions and be 0.4 mm out
    // between them. Checking the spacing too keeps each gap within 0.2 mm, which is two pixels.
    if (i > 0) {
      EXPECT_NEAR(measured[i] - measured[i - 1], designed[i] - designed[i - 1], 0.2)
          << where << ", marks " << i << " to " << i + 1;
    }
  }
}

// Strips that each overlap the next by the overlap and together hold the object and its lead.
void expectCovering(const std::vector<Strip>& strips, double length, const std::string& what) {
  // The first and last strips are read next, which an empty list does not have.
  ASSERT_FALSE(strips.empty()) << what;
  EXPECT_LE(strips.front().fromMm, 0) << what;
  EXPECT_GE(strips.back().toMm, length) << what;
  for (size_t i = 0; i < strips.size(); ++i) {
    // Strips are numbered from 1, and each carries the total, as the printed pieces need for
    // putting them in order.
    EXPECT_EQ(strips[i].number, static_cast<int>(i) + 1) << what;
    EXPECT_EQ(strips[i].count, static_cast<int>(strips.size())) << what;
    if (i > 0) {
      EXPECT_NEAR(strips[i - 1].toMm - strips[i].fromMm, drawing::stripOverlapMm, 1e-9) << what;
    }
  }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The size is compared word for word with the tool's output.
struct PrintCase {
  const char* name;
  float frequency, elements, boomDiameterMm;
  Paper paper;
  const char* pdfinfoSize;
};

class TemplatePrint : public testing::TestWithParam<PrintCase> {};

TEST_P(TemplatePrint, CrossesAndScaleBarMeasureTheDesignOnEveryStrip) {
  const PrintCase& c = GetParam();
  const drawing::DrillingTemplate figures =
      quendral::yagiTemplate(yagi(c.frequency, c.elements, c.boomDiameterMm));
  const drawing::TemplateOptions options{c.paper, true, true};
  // The layout says where each strip should be and the PDF shows where it is. Both must be made
  // from the same figures and options for the comparison to mean anything.
  const drawing::TemplateLayout layout = drawing::templateLayout(figures, options);
  suite_test::TempDir dir;
  dir.write("template.pdf", suite_test::rendered(drawing::drillingTemplate(figures, options),
                                                 drawing::Format::Pdf));
  EXPECT_EQ(suite_test::pdfPageSize(dir / "template.pdf"), c.pdfinfoSize);
  const std::vector<Pixels> pages = suite_test::pdfPixels(dir / "template.pdf", dpi);
  // The pages are indexed below by the page number in the layout, which counts from 0, so their
  // number has to agree first.
  ASSERT_EQ(static_cast<int>(pages.size()), layout.pages);

  std::vector<Strip> boomStrips;
  for (const PlacedStrip& placed : layout.boom) {
    boomStrips.push_back(placed.strip);
    std::vector<double> designed;
    // An element that lies where two strips overlap is expected on both. The marks are compared by
    // index, so the elements need to be listed in order along the boom.
    for (const drawing::TemplateElement& e : figures.elements)
      if (e.distanceMm >= placed.strip.fromMm && e.distanceMm <= placed.strip.toMm)
        designed.push_back(e.distanceMm);
    // Just above the centre line only the crosses' upright arms are red.
    expectMarksAt(marksAlong(pages[static_cast<size_t>(placed.page)], placed, placed.axisMm - 2),
                  designed, "boom strip " + std::to_string(placed.strip.number));
  }
  expectCovering(boomStrips, figures.boomLengthMm, "the boom");

  // Gathers the strips by element, since one element may take several. The layout numbers elements
  // from 1, hence the subtraction whenever placed.element is an index.
  std::vector<std::vector<Strip>> elementStrips(figures.elements.size());
  for (const PlacedStrip& placed : layout.elements) {
    const drawing::TemplateElement& e = figures.elements[static_cast<size_t>(placed.element - 1)];
    elementStrips[static_cast<size_t>(placed.element - 1)].push_back(placed.strip);
    std::vector<double> designed;
    // Three marks are expected on an element: its two ends and its middle. For one of 349.76 mm
    // they are at 0, 174.88 and 349.76, each looked for only on the strips that reach it.
    for (double at : {0.0, e.lengthMm / 2, e.lengthMm})
      if (at >= placed.strip.fromMm && at <= placed.strip.toMm) designed.push_back(at);
    expectMarksAt(marksAlong(pages[static_cast<size_t>(placed.page)], placed, placed.axisMm - 3),
                  designed, e.name + " strip " + std::to_string(placed.strip.number));
  }
  for (size_t i = 0; i < figures.elements.size(); ++i)
    expectCovering(elementStrips[i], figures.elements[i].lengthMm, figures.elements[i].name);

  for (size_t p = 0; p < pages.size(); ++p) {
    // Measures 1.5 mm below the top edge of the bar, so that the row runs through its ink. On each
    // page the bar has to be 1000 pixels, give or take two, which would reveal a page scaled
    // differently from the rest.
    double bar =
        suite_test::inkAlong(pages[p], rowAt(layout.scaleBarTopMm + 1.5), suite_test::blueCover);
    EXPECT_NEAR(bar / pixelsPerMm, 100, 0.2) << "the scale bar on page " << p + 1;
  }
}

// 432 MHz: elements longer than a page, on two strips each; 1296 MHz: elements that fit, and
// crosses as close as 18 mm.
constexpr const char* a4 = "841.89 x 595.276 pts (A4)";
// The templates lie on their side: 11 by 8.5 inches at 72 points an inch is 792 by 612.
constexpr const char* letter = "792 x 612 pts (letter)";
// The four cases cross two designs with two papers; the lambda at the end puts each case's name in
// place of its number in the test's name.
INSTANTIATE_TEST_SUITE_P(
    Papers, TemplatePrint,
    testing::Values(PrintCase{"A4At432Mhz", 432, 10, 20, Paper::A4, a4},
                    PrintCase{"LetterAt432Mhz", 432, 10, 20, Paper::Letter, letter},
                    PrintCase{"A4At1296Mhz", 1296, 20, 10, Paper::A4, a4},
                    PrintCase{"LetterAt1296Mhz", 1296, 20, 10, Paper::Letter, letter}),
    [](const testing::TestParamInfo<PrintCase>& param) { return std::string(param.param.name); });

TEST(YagiTemplate, HoldsTheProgressivePositionsAndTheFabricationLength) {
  const quendral::RunValues run = yagi(432, 10);
  const drawing::DrillingTemplate figures = quendral::yagiTemplate(run);
  EXPECT_EQ(figures.title, "QUENDRAL Yagi for 432.00 MHz, 10 elements");
  EXPECT_NEAR(figures.boomLengthMm, 1513.16, 0.005);
  EXPECT_EQ(figures.boomDiameterMm, 20);
  ASSERT_EQ(figures.elements.size(), 10u);
  const char* names[] = {"REFLECTOR",  "FOLDED DIPOLE", "DIRECTOR 1", "DIRECTOR 2", "DIRECTOR 3",
                         "DIRECTOR 4", "DIRECTOR 5",    "DIRECTOR 6", "DIRECTOR 7", "DIRECTOR 8"};
  // The run's elements count from 1 and the template's from 0. Positions and lengths are compared
  // exactly, because the template should pass them on without rounding.
  for (int e = 1; e <= 10; ++e) {
    const drawing::TemplateElement& element = figures.elements[static_cast<size_t>(e - 1)];
    EXPECT_EQ(element.name, names[e - 1]);
    EXPECT_EQ(element.distanceMm, run.elements[e].positionMm);
    EXPECT_EQ(element.lengthMm, quendral::elementLengthMm(run, e));
  }
  // The margin before the reflector, the first spacing, the margin after the last director.
  EXPECT_NEAR(figures.elements[0].distanceMm, 13, 1e-6);
  // The second element is the first spacing beyond the 13 mm margin, at 141.38 mm. The same margin
  // at the far end puts the last director near 1500.16 mm.
  EXPECT_NEAR(figures.elements[1].distanceMm, 13 + 128.38, 0.005);
  EXPECT_NEAR(figures.boomLengthMm - figures.elements[9].distanceMm, 13, 1e-3);
  EXPECT_NEAR(figures.elements[0].lengthMm, 349.76, 0.005);
  EXPECT_FALSE(drawing::templateFault(figures));
}

TEST(YagiTemplate, FiguresUnfitToPrintAreNamed) {
  const drawing::DrillingTemplate good{"t", 1000, 20, {{"REFLECTOR", 13, 300}}};
  struct Case {
    drawing::DrillingTemplate figures;
    const char* fault;
  };
  // Changes a copy of the good template and returns it, so each case differs from it in one figure
  // and the cases cannot affect one another.
  auto with = [&good](auto change) {
    drawing::DrillingTemplate figures = good;
    change(figures);
    return figures;
  };
  // The limits are tried from just outside or far beyond: 1000.5 mm is half a millimetre off the
  // 1000 mm boom, and 300'000 mm is 300 m against a limit of 200. NAN has to be refused with the
  // same words as 0.
  const Case cases[] = {
      {with([](auto& t) { t.boomLengthMm = 0; }), "the boom length must be more than 0 mm"},
      {with([](auto& t) { t.boomLengthMm = NAN; }), "the boom length must be more than 0 mm"},
      {with([](auto& t) { t.boomLengthMm = 300'000; }),
       "the boom is too long to print (over 200 m)"},
      {with([](auto& t) { t.boomDiameterMm = -1; }), "the boom diameter must be more than 0 mm"},
      {with([](auto& t) { t.elements[0].distanceMm = 1000.5; }), "REFLECTOR is not on the boom"},
      {with([](auto& t) { t.elements[0].lengthMm = INFINITY; }),
       "REFLECTOR has no length to print"},
  };
  EXPECT_FALSE(drawing::templateFault(good));
  for (const Case& c : cases) EXPECT_EQ(drawing::templateFault(c.figures), c.fault);
  // Making the template from figures with a fault throws; the case used is the boom of length 0.
  EXPECT_THROW(drawing::drillingTemplate(cases[0].figures, {}), std::invalid_argument);
}

TEST(TemplateStrips, ABoomExactlyAStripLongNeedsOneStrip) {
  const double strip = 277;
  // A strip holds the boom and a lead at both ends, so the longest boom for one strip is 277 mm
  // less two leads. A hundredth of a millimetre more needs a second.
  EXPECT_EQ(drawing::stripsOf(strip - 2 * drawing::stripLeadMm, strip).size(), 1u);
  EXPECT_EQ(drawing::stripsOf(strip - 2 * drawing::stripLeadMm + 0.01, strip).size(), 2u);
  // 103 m of 50 MHz boom: every strip but the last a full step on.
  std::vector<Strip> strips = drawing::stripsOf(103478.23, strip);
  EXPECT_EQ(strips.size(), 403u);
  // The last strip reaches the end of the boom and its lead, and the one before it does not.
  // Together these show that 403 is the fewest that will do.
  EXPECT_GE(strips.back().toMm, 103478.23 + drawing::stripLeadMm);
  EXPECT_LT(strips[strips.size() - 2].toMm, 103478.23 + drawing::stripLeadMm);
}

}  // namespace
