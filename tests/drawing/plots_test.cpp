// The plots: valid files in each format, their titles and units in the text, and the points
// drawn where the figures given put them (read back from the SVG's paths).
#include "drawing/plots.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/drawing/drawing_files.hpp"

namespace {

using drawing::FrequencyPoint;
using drawing::PatternCut;
using drawing::PlotPanel;
using drawing::PolarPanel;
using suite_test::SvgPath;

drawing::Sweep elementSweep() {
  drawing::Sweep sweep{"Yagi sweep at 432 MHz", "number of elements", "", {}};
  for (int n = 3; n <= 16; ++n)
    sweep.points.push_back({double(n), 7.77 * std::log10(0.21 * n) + 9.2, 13 + 140.0 * n});
  return sweep;
}

// A main lobe at 0 degrees that falls 3 dB at +-30 degrees and deepens to a null at the back.
PatternCut lobe(std::string plane, double peak) {
  PatternCut cut{std::move(plane), {}, {}};
  // The samples run from 0 to 355 and leave out 360, so the cut is a full circle with no repeated
  // direction.
  for (int a = 0; a < 360; a += 5) {
    // Folds the angle to its distance from 0 degrees on either side, so 350 counts as 10 and the
    // lobe is symmetrical.
    double off = std::min(a, 360 - a);
    cut.angleDeg.push_back(a);
    // The fall is parabolic in dB: 3 dB at 30 degrees off, 12 dB at 60. Unlimited it would reach
    // 108 dB at the back.
    cut.gainDbi.push_back(peak - 3 * (off / 30) * (off / 30));
  }
  // Limits the fall to 35 dB, which the parabola passes a little beyond 102 degrees, so every
  // sample from 105 to 255 sits on this floor.
  for (double& g : cut.gainDbi) g = std::max(g, peak - 35);
  return cut;
}

std::vector<FrequencyPoint> span() {
  std::vector<FrequencyPoint> points;
  // A step of 0.5 is exact in binary, so the loop does reach 438 and gives 25 points. The SWR is
  // lowest at 432.5 and the gain highest at 431, which keeps the two curves from being mirror
  // images about one frequency.
  for (double mhz = 426; mhz <= 438; mhz += 0.5)
    points.push_back(
        {mhz, 1.1 + 0.02 * (mhz - 432.5) * (mhz - 432.5), 13 - 0.01 * (mhz - 431) * (mhz - 431)});
  return points;
}

using suite_test::drawn;
using suite_test::drawnThrough;
using suite_test::Mm;

// The text of the plot's PDF, as pdftotext reads it.
std::string pdfText(const drawing::Document& plot) {
  // The directory object must outlive both tools that read the file; the returned text is built
  // before it is destroyed.
  suite_test::TempDir dir;
  dir.write("plot.pdf", suite_test::rendered(plot, drawing::Format::Pdf));
  // An EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot stand
  // in a function that returns a string.
  EXPECT_EQ(suite_test::pdfPages(dir / "plot.pdf"), 1);
  return suite_test::toolOutput({"pdftotext", (dir / "plot.pdf").string(), "-"});
}

bool wellFormedXml(const std::string& svg) {
  // The final "-" makes xmllint read the document from its standard input, and --noout leaves the
  // exit status as the answer.
  suite_test::Finished run = suite_test::runPiped({"xmllint", "--noout", "-"}, svg);
  return run.exitStatus == 0;
}

void expectValidPng(const drawing::Document& plot) {
  const double dotsPerMm = 4;
  std::string png = suite_test::rendered(plot, drawing::Format::Png, {dotsPerMm});
  auto [width, height] = suite_test::pngSize(png);
  // A page that is not a whole number of dots is rounded up: 100.1 mm at 4 dots a mm is 400.4, so
  // 401 pixels are expected.
  EXPECT_EQ(width, std::ceil(plot.pages[0].size.widthMm * dotsPerMm));
  EXPECT_EQ(height, std::ceil(plot.pages[0].size.heightMm * dotsPerMm));
}

void expectText(const std::string& text, std::initializer_list<const char*> wanted) {
  // Each phrase is looked for by itself, so the order in which pdftotext emits the titles does not
  // matter and every missing phrase is reported.
  for (const char* words : wanted)
    EXPECT_NE(text.find(words), std::string::npos) << "no \"" << words << "\" in:\n" << text;
}

TEST(SweepPlot, DrawsGainAndBoomLengthAgainstTheSweptValue) {
  const drawing::Sweep sweep = elementSweep();
  const drawing::Document plot = drawing::sweepPlot(sweep);
  const std::string svg = suite_test::rendered(plot, drawing::Format::Svg);
  EXPECT_TRUE(wellFormedXml(svg));
  expectValidPng(plot);
  expectText(pdfText(plot),
             {"Yagi sweep at 432 MHz", "Gain (dBd)", "Boom length (m)", "Number of elements"});

  // The panels carry the axis ranges and the place on the page, which is what lets data values be
  // compared with the paths in the SVG. They must come from the same sweep as the plot.
  const std::vector<PlotPanel> panels = drawing::sweepPanels(sweep);
  std::vector<std::pair<double, double>> gain, boom;
  for (const drawing::SweepPoint& p : sweep.points) {
    gain.push_back({p.value, p.gainDbd});
    // The boom axis is in metres while the sweep holds millimetres, so 433 mm is looked for at
    // 0.433.
    boom.push_back({p.value, p.boomLengthMm / 1000});
  }
  const std::vector<SvgPath> paths = suite_test::svgStrokes(svg);
  EXPECT_TRUE(drawn(paths, panels[0], gain));
  EXPECT_TRUE(drawn(paths, panels[1], boom));
  // And not just any points: the gains in the boom's panel are not there.
  EXPECT_FALSE(drawn(paths, panels[1], gain));
}

TEST(SweepPlot, TheSweptUnitIsInItsAxisTitle) {
  // The expected title shows both rules for the axis: the quantity's first letter is made a
  // capital and a unit that is not empty follows in brackets.
  drawing::Sweep sweep{"Sweep", "design frequency", "MHz", {{430, 11, 1500}, {440, 11.1, 1470}}};
  expectText(pdfText(drawing::sweepPlot(sweep)), {"Design frequency (MHz)"});
}

TEST(FrequencyPlot, DrawsSwrAndGainOverTheSpanWithTheDesignFrequency) {
  const std::vector<FrequencyPoint> points = span();
  const drawing::Document plot = drawing::frequencyPlot("432 MHz Yagi, simulated", points, 432);
  const std::string svg = suite_test::rendered(plot, drawing::Format::Svg);
  EXPECT_TRUE(wellFormedXml(svg));
  expectValidPng(plot);
  expectText(pdfText(plot), {"432 MHz Yagi, simulated", "SWR", "Gain (dBi)", "Frequency (MHz)",
                             "design 432.00 MHz"});
  // The design frequency has to be the one given to the plot, since it can widen the x axis and so
  // move every expected point.
  const std::vector<PlotPanel> panels = drawing::frequencyPanels(points, 432);
  std::vector<std::pair<double, double>> swr, gain;
  for (const FrequencyPoint& p : points) {
    swr.push_back({p.mhz, p.swr});
    gain.push_back({p.mhz, p.gainDbi});
  }
  const std::vector<SvgPath> paths = suite_test::svgStrokes(svg);
  EXPECT_TRUE(drawn(paths, panels[0], swr));
  EXPECT_TRUE(drawn(paths, panels[1], gain));
  // The design frequency: a line from the bottom to the top of each panel.
  for (const PlotPanel& panel : panels)
    EXPECT_TRUE(drawn(paths, panel, {{432, panel.yMin}, {432, panel.yMax}}));
}

TEST(FrequencyPlot, ADesignFrequencyOutsideTheSpanWidensTheAxis) {
  const std::vector<FrequencyPoint> points = span();
  // The span is 426 to 438, so 445 lies beyond its upper end. The axis has to stretch to it and
  // still hold the lower end of the data, in both panels.
  for (const PlotPanel& panel : drawing::frequencyPanels(points, 445)) {
    EXPECT_LE(panel.xMin, 426);
    EXPECT_GE(panel.xMax, 445);
  }
}

TEST(PatternPlot, DrawsEachCutOnItsPolarPanelWithTheHalfPowerPoints) {
  // Two different peaks, 12.3 and 11 dBi, give the cuts different titles and radii, yet both round
  // up to the same 15 dBi rim.
  const std::vector<PatternCut> cuts = {lobe("E-plane", 12.3), lobe("H-plane", 11)};
  const drawing::Document plot = drawing::patternPlot("432 MHz Yagi, pattern", cuts);
  const std::string svg = suite_test::rendered(plot, drawing::Format::Svg);
  EXPECT_TRUE(wellFormedXml(svg));
  expectValidPng(plot);
  expectText(pdfText(plot),
             {"432 MHz Yagi, pattern", "E-plane, maximum 12.30 dBi", "H-plane, maximum 11.00 dBi",
              "dBi", "-3 dB beamwidth 60.0° (at -30.0° and 30.0°)"});

  const std::vector<PolarPanel> panels = drawing::patternPanels(cuts);
  // Stops here unless there is a panel for each cut, because the loop below indexes the panels by
  // the cut's number.
  ASSERT_EQ(panels.size(), 2u);
  const std::vector<SvgPath> paths = suite_test::svgStrokes(svg);
  for (size_t c = 0; c < cuts.size(); ++c) {
    const PolarPanel& p = panels[c];
    EXPECT_EQ(p.topDbi, 15);  // the maximum rounded up to 5 dB
    std::vector<Mm> points;
    for (size_t i = 0; i < cuts[c].angleDeg.size(); ++i) {
      // The radius is linear in dB: a gain equal to centreDbi falls on the centre and one equal to
      // topDbi on the rim.
      double r = (cuts[c].gainDbi[i] - p.centreDbi) / (p.topDbi - p.centreDbi) * p.radiusMm;
      double a = cuts[c].angleDeg[i] * std::numbers::pi / 180;
      // Angles run clockwise from the top of the page, and y grows downwards, hence sine for x and
      // a subtracted cosine for y: 0 degrees is straight above the centre and 90 to its right.
      points.push_back({p.centreXmm + r * std::sin(a), p.centreYmm - r * std::cos(a)});
    }
    points.push_back(points.front());  // a full circle of samples is drawn closed
    EXPECT_TRUE(drawnThrough(paths, points)) << cuts[c].plane;
  }
}

TEST(HalfPowerPoints, AreWhereTheGainFirstFallsThreeDbBelowTheMaximum) {
  struct Case {
    const char* what;
    PatternCut cut;
    std::optional<drawing::HalfPowerPoints> points;
  };
  // The maximum is 0 dB at 0 degrees, so the level sought is -3. On the left it lies 2/5 of the
  // way from -1 at -30 to -6 at -60, giving -42; on the right halfway from -2 at 30 to -4 at 60,
  // giving 45. The width is 87.
  PatternCut open{"E", {-90, -60, -30, 0, 30, 60, 90}, {-20, -6, -1, 0, -2, -4, -20}};
  // A lobe at 350 degrees: its points lie either side of the end of the list.
  PatternCut wrapped{"H", {}, {}};
  for (int a = 0; a < 360; a += 10) {
    // The remainder gives the shortest way round the circle: a = 0 is 10 degrees from the peak,
    // not 350.
    double off = std::abs(std::remainder(a - 350.0, 360));
    wrapped.angleDeg.push_back(a);
    wrapped.gainDbi.push_back(10 - off / 10);
  }
  // In the wrapped case the gain falls 1 dB every 10 degrees, so the points lie 30 degrees either
  // side of 350. The upper one is expected as 380 rather than 20, which keeps toDeg above fromDeg
  // and their difference equal to the beamwidth. The last two cases have no answer: one falls only
  // 2 dB in all, the other only 1 dB on its left side.
  const Case cases[] = {
      {"interpolated in dB", open, drawing::HalfPowerPoints{-42, 45, 87}},
      {"round the end of a full circle", wrapped, drawing::HalfPowerPoints{320, 380, 60}},
      {"never 3 dB down", PatternCut{"H", {0, 120, 240}, {2, 1, 0}}, std::nullopt},
      {"not down on one side of an open cut", PatternCut{"E", {-30, 0, 30}, {-1, 0, -5}},
       std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<drawing::HalfPowerPoints> got = drawing::halfPowerPoints(c.cut);
    // Both must agree on whether there is an answer before either is dereferenced; when both are
    // empty there is nothing further to compare.
    ASSERT_EQ(got.has_value(), c.points.has_value()) << c.what;
    if (!got) continue;
    EXPECT_NEAR(got->fromDeg, c.points->fromDeg, 1e-9) << c.what;
    EXPECT_NEAR(got->toDeg, c.points->toDeg, 1e-9) << c.what;
    EXPECT_NEAR(got->beamwidthDeg, c.points->beamwidthDeg, 1e-9) << c.what;
  }
}

TEST(PlotFigures, ThatCannotBePlottedAreNamed) {
  EXPECT_EQ(drawing::sweepFault({"s", "x", "", {}}), "the sweep has no designs to plot");
  EXPECT_EQ(drawing::sweepFault({"s", "x", "", {{1, NAN, 3}}}),
            "the sweep has a figure that is not a number");
  // Each cut breaks one rule: two angles with one gain, angles that go down, and a range of 400
  // degrees where a circle has 360. The pointer and the count of 1 below pass a single cut as a
  // list.
  const PatternCut uneven{"E-plane", {0, 10}, {1}};
  const PatternCut descending{"E-plane", {10, 0}, {1, 2}};
  const PatternCut twice{"E-plane", {0, 400}, {1, 2}};
  EXPECT_EQ(drawing::patternFault({}), "there is no pattern to plot");
  EXPECT_EQ(drawing::patternFault({&uneven, 1}),
            "the E-plane pattern needs an angle for every gain, two at least");
  EXPECT_EQ(drawing::patternFault({&descending, 1}), "the E-plane pattern's angles must ascend");
  EXPECT_EQ(drawing::patternFault({&twice, 1}), "the E-plane pattern goes round more than once");
  const FrequencyPoint bad{432, INFINITY, 1};
  EXPECT_EQ(drawing::frequencyFault({&bad, 1}), "a frequency's figures are not numbers");
  // The fault functions report a problem as text, while the plotting function throws for the same
  // figures.
  EXPECT_THROW(drawing::patternPlot("p", {&uneven, 1}), std::invalid_argument);
}

TEST(PlotFigures, PlplotCanDrawOnCairoHere) {
  EXPECT_TRUE(drawing::plotsAvailable()) << "tools/setup.sh installs plplot-driver-cairo";
}

}  // namespace
