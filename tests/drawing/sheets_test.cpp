// Cutting sheets: the wires to cut as the designs give them, and the drawing to its scale.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "drawing/cutting_sheet.hpp"
#include "orva/vee_sheet.hpp"
#include "tavik/designs/wire_sheets.hpp"
#include "tests/drawing/drawing_files.hpp"

namespace {

using drawing::CuttingSheet;
using drawing::Paper;

// std::get throws if the design function returned another alternative of its variant, so a refused
// input ends the test instead of giving an empty sheet. The two helpers below work in the same
// way.
CuttingSheet vee(float mhz, float feet) {
  return orva::veeSheet(std::get<orva::VeeDesign>(orva::designVee({mhz, feet})));
}

CuttingSheet wireArray(tavik::WireArrayName array, double mhz) {
  return tavik::wireArraySheet(
      std::get<tavik::WireArrayDesign>(tavik::designWireArray(array, mhz)));
}

CuttingSheet wireYagi(double mhz) {
  return tavik::wireYagiSheet(std::get<tavik::WireYagiDesign>(tavik::designWireYagi(mhz)));
}

// The result is in the drawing's own units, which are metres of wire, not millimetres on the
// paper.
double strokeLength(const drawing::Stroke& s) {
  return std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
}

// The straight lines of the SVG, as lengths on the paper in mm.
std::vector<double> lineLengths(const std::string& svg) {
  std::vector<double> lengths;
  // Only paths of exactly two points count, so closed outlines and lines of several segments
  // cannot supply a length.
  for (const suite_test::SvgPath& path : suite_test::svgStrokes(svg))
    if (path.points.size() == 2)
      lengths.push_back(std::hypot(path.points[1].first - path.points[0].first,
                                   path.points[1].second - path.points[0].second));
  return lengths;
}

// True when at least one line matches within 0.1 mm of paper, which at 1:150 stands for 15 mm of
// wire. It tells neither which line matched nor how many did.
bool hasLength(const std::vector<double>& lengths, double mm) {
  for (double length : lengths)
    if (std::abs(length - mm) < 0.1) return true;
  return false;
}

TEST(VeeSheet, CutsTwoLegsAndDrawsThemAtTheApexAngleToScale) {
  const CuttingSheet sheet = vee(7.2f, 30);
  // The cutting list has one entry for both legs, with the number of pieces in it, while the
  // drawing has a stroke for each leg. Both sizes are asserted before anything is indexed.
  ASSERT_EQ(sheet.wires.size(), 1u);
  EXPECT_EQ(sheet.wires[0].pieces, 2);
  EXPECT_NEAR(sheet.wires[0].feet, 32.45, 1e-5);
  EXPECT_NEAR(sheet.wires[0].metres, 32.45 * 0.3048, 1e-5);
  ASSERT_EQ(sheet.drawing.wires.size(), 2u);
  const drawing::Stroke& left = sheet.drawing.wires[0];
  const drawing::Stroke& right = sheet.drawing.wires[1];
  EXPECT_NEAR(strokeLength(left), sheet.wires[0].metres, 1e-9);
  // The angle comes from the dot product of the two strokes taken as vectors, which gives the apex
  // only because both start at the feed point. If one leg were drawn from its end inwards, the
  // result would be 70 degrees instead of 110.
  double apex = std::acos(((left.to.x - left.from.x) * (right.to.x - right.from.x) +
                           (left.to.y - left.from.y) * (right.to.y - right.from.y)) /
                          (strokeLength(left) * strokeLength(right)));
  EXPECT_NEAR(apex * 180 / M_PI, 110, 1e-9);
  EXPECT_NEAR(left.from.y, 30 * 0.3048, 1e-9);  // the feed point at the height

  const double scale = drawing::sheetScale(sheet, Paper::A4);
  EXPECT_EQ(scale, 150);
  const std::string svg =
      suite_test::rendered(drawing::cuttingSheet(sheet, Paper::A4), drawing::Format::Svg);
  // A leg of 9.891 m at 1:150 has to appear as a line of about 65.9 mm on the page.
  EXPECT_TRUE(hasLength(lineLengths(svg), sheet.wires[0].metres * 1000 / scale));

  suite_test::TempDir dir;
  dir.write("vee.pdf", suite_test::rendered(drawing::cuttingSheet(sheet, Paper::Letter),
                                            drawing::Format::Pdf));
  // The cutting sheet stands upright on its paper, so the width of 612 points comes first.
  EXPECT_EQ(suite_test::pdfPageSize(dir / "vee.pdf"), "612 x 792 pts (letter)");
  std::string text = suite_test::toolOutput({"pdftotext", (dir / "vee.pdf").string(), "-"});
  for (const char* words : {"Inverted vee for 7.200 MHz", "Leg, feed point to end", "9.89", "32.45",
                            "drawing to scale 1:150"})
    EXPECT_NE(text.find(words), std::string::npos) << words << " in:\n" << text;
}

TEST(VeeSheet, SaysWhenTheLegsWouldReachTheGround) {
  // At 110 degrees each leg drops by its length times cos 55: 32.45 feet drops about 18.6, which
  // clears the ground from 30 feet up, and only the two usual notes appear. From 10 feet, a leg
  // longer than about 17.4 feet would touch.
  EXPECT_EQ(vee(7.2f, 30).notes.size(), 2u);
  const CuttingSheet low = vee(1.8f, 10);
  // Asserted because the next check reads the third note.
  ASSERT_EQ(low.notes.size(), 3u);
  EXPECT_EQ(low.notes[2],
            "At this height the leg ends would reach the ground at 110 degrees: open the apex "
            "wider or raise the feed point.");
}

// The lengths the designs' own pages show, cut as the sheets list them.
TEST(WireSheets, ListTheLengthsOfTheDesigns) {
  struct Case {
    CuttingSheet sheet;
    std::vector<std::pair<int, double>> piecesAndFeet;
  };
  using tavik::WireArrayName;
  // Each pair is the number of pieces and the feet in one piece, in the order of the sheet's list.
  // The quad's loops are therefore 47.16 and 49.44 feet, and each half of the Yagi's driven
  // element is 16.965.
  const Case cases[] = {
      {wireArray(WireArrayName::ExtendedDoubleZepp, 14.2), {{2, 44.35}}},
      {wireArray(WireArrayName::ThreeHalfWaves, 7.1), {{2, 65.92}, {2, 32.96}, {2, 32.96}}},
      // A loop is four sides of its length.
      {wireArray(WireArrayName::TwoElementQuad, 21.2), {{1, 4 * 11.79}, {1, 4 * 12.36}}},
      // The driven element in two halves, the feed between them.
      {wireYagi(14.2), {{1, 32.50}, {2, 33.93 / 2}, {1, 34.51}}},
  };
  for (const Case& c : cases) {
    // The list must have the expected size before it is walked, or the loop could read past its
    // end.
    ASSERT_EQ(c.sheet.wires.size(), c.piecesAndFeet.size()) << c.sheet.title;
    for (size_t i = 0; i < c.piecesAndFeet.size(); ++i) {
      EXPECT_EQ(c.sheet.wires[i].pieces, c.piecesAndFeet[i].first) << c.sheet.wires[i].name;
      // The expected feet are written to two decimals, so the comparison allows slightly more than
      // one unit in the last.
      EXPECT_NEAR(c.sheet.wires[i].feet, c.piecesAndFeet[i].second, 0.011) << c.sheet.wires[i].name;
      // These designs convert at 3.28 feet to the metre, not with the 0.3048 of the vee: 32.50
      // feet is 9.9085 m here and would be 9.9060 m there. At this tolerance the two factors
      // cannot be exchanged.
      EXPECT_NEAR(c.sheet.wires[i].metres, c.sheet.wires[i].feet / 3.28, 1e-9)
          << c.sheet.wires[i].name;
    }
  }
}

TEST(WireSheets, EveryDesignDrawsToItsScale) {
  // The wire Yagi seen from above: each element as long as it is, the spacings between them.
  const CuttingSheet yagi = wireYagi(14.2);
  const double scale = drawing::sheetScale(yagi, Paper::A4);
  const std::vector<double> lines = lineLengths(
      suite_test::rendered(drawing::cuttingSheet(yagi, Paper::A4), drawing::Format::Svg));
  const auto design = std::get<tavik::WireYagiDesign>(tavik::designWireYagi(14.2));
  for (double metres : {design.director.metres, design.reflector.metres})
    EXPECT_TRUE(hasLength(lines, metres * 1000 / scale)) << metres << " m at 1:" << scale;
  // The driven element tip to tip, its feed gap in the middle.
  EXPECT_NEAR(yagi.drawing.wires[2].to.x - yagi.drawing.wires[1].from.x, design.driven.metres,
              1e-9);
  EXPECT_NEAR(yagi.drawing.wires[0].from.y - yagi.drawing.wires[3].from.y,
              2 * design.spacing.metres, 1e-9);

  // All of them, one page each, in one PDF: every one drawn with its title.
  drawing::Document all{"all", {}};
  std::vector<std::string> titles;
  // The numbers from 0 are cast to array names, so the names have to stay contiguous and
  // wireArrayCount has to match them.
  for (int a = 0; a < tavik::wireArrayCount; ++a) {
    CuttingSheet sheet = wireArray(static_cast<tavik::WireArrayName>(a), 14.2);
    EXPECT_FALSE(drawing::sheetFault(sheet)) << sheet.title;
    titles.push_back(sheet.title);
    // Each sheet is made as a document of its own and its first page is gathered into one, so the
    // PDF's page count can be compared with the number of arrays.
    all.pages.push_back(drawing::cuttingSheet(sheet, Paper::A4).pages[0]);
  }
  suite_test::TempDir dir;
  dir.write("all.pdf", suite_test::rendered(all, drawing::Format::Pdf));
  EXPECT_EQ(suite_test::pdfPages(dir / "all.pdf"), tavik::wireArrayCount);
  std::string text = suite_test::toolOutput({"pdftotext", (dir / "all.pdf").string(), "-"});
  for (const std::string& title : titles) EXPECT_NE(text.find(title), std::string::npos) << title;
  EXPECT_NE(text.find("Sterba curtain for 14.200 MHz"), std::string::npos);
}

TEST(WireSheets, FiguresUnfitToDrawAreNamed) {
  // A good sheet is the base, and each copy below has one thing spoilt, so the message can come
  // only from that change.
  CuttingSheet sheet = wireYagi(14.2);
  EXPECT_FALSE(drawing::sheetFault(sheet));
  CuttingSheet noNumber = sheet;
  noNumber.wires[0].metres = NAN;
  EXPECT_EQ(drawing::sheetFault(noNumber), "the Director has no length to cut");
  CuttingSheet noDrawing = sheet;
  noDrawing.drawing.wires.clear();
  EXPECT_EQ(drawing::sheetFault(noDrawing), "the sheet has no drawing");
  CuttingSheet offPage = sheet;
  // The strokes are untouched here: the point at fault belongs to a label, which shows that labels
  // are checked as well as wires.
  offPage.drawing.labels.push_back({{INFINITY, 0}, "x"});
  EXPECT_EQ(drawing::sheetFault(offPage), "the drawing has a point that is not a number");
  EXPECT_THROW(drawing::cuttingSheet(noDrawing, Paper::A4), std::invalid_argument);
}

}  // namespace
