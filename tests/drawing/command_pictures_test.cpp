// The pictures as the command lines write them: the Yagi's template is the library's for the
// same design, on the paper asked for; a sweep's plot draws the very figures of the sweep's
// CSV, and a simulation's plot those of the simulation's; a PDF is never written onto a
// terminal; the cutting sheets are SVG that parses; and what cannot be drawn is refused in one
// line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "drawing/drilling_template.hpp"
#include "drawing/plots.hpp"
#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_yagi.hpp"
#include "quendral/yagi/yagi_template.hpp"
#include "tests/drawing/drawing_files.hpp"
#include "tests/support/pty_program.hpp"

namespace {

using suite_test::builtProgram;
using suite_test::Finished;
using suite_test::runPiped;

// The design the command lines below give, and its arguments.
const std::vector<std::string> design432 = {
    "yagi", "--frequency",     "432", "--elements", "10",           "--element-diameter",
    "4",    "--boom-diameter", "20",  "--mounting", "not-insulated"};

// These values must stay in step with the arguments in design432, since the tests compare the two
// designs. designYagi answers with a variant, so std::get throws if it holds anything but
// RunValues, and the test fails there instead of comparing nothing.
quendral::RunValues libraryDesign432() {
  quendral::YagiAnswers answers;
  answers.frequency = 432;
  answers.elementCount = 10;
  answers.elementDiameter = 4;
  answers.boomDiameter = 20;
  answers.mounting = quendral::MountingType::NotInsulated;
  return std::get<quendral::RunValues>(
      quendral::designYagi(answers, quendral::loadCurve({SUITE_DATA_DIR}).values));
}

// Runs the built program with its standard input empty. The program's path goes in front of the
// arguments last, so callers pass only what follows the program's name, and both lists stay
// unchanged for their next use.
Finished quendral(std::vector<std::string> args, const std::vector<std::string>& more = {}) {
  args.insert(args.end(), more.begin(), more.end());
  args.insert(args.begin(), builtProgram("quendral").string());
  return runPiped(args, "");
}

// The lone "-" has xmllint read the SVG from its standard input, and --noout keeps it from echoing
// the document. Its exit status is 0 only when the text parses.
bool wellFormedXml(const std::string& svg) {
  return runPiped({"xmllint", "--noout", "-"}, svg).exitStatus == 0;
}

// Each stroke of the two SVGs, in order, at the same points within a micrometre.
void expectSameStrokes(const std::string& got, const std::string& wanted) {
  // svgStrokes has already applied each path's transform and left out filled shapes and paths with
  // curves, so the comparison is of straight strokes in page millimetres and does not depend on
  // how each SVG nests its transforms.
  const auto a = suite_test::svgStrokes(got), b = suite_test::svgStrokes(wanted);
  // The loop indexes b by a's count, so unequal sizes must stop here. An ASSERT leaves only this
  // helper: the calling test records the failure and goes on.
  ASSERT_EQ(a.size(), b.size());
  // Two SVGs without a single stroke would otherwise count as equal.
  ASSERT_FALSE(a.empty());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].style, b[i].style) << i;
    ASSERT_EQ(a[i].points.size(), b[i].points.size()) << i;
    for (size_t p = 0; p < a[i].points.size(); ++p) {
      EXPECT_NEAR(a[i].points[p].first, b[i].points[p].first, 1e-3) << i;
      EXPECT_NEAR(a[i].points[p].second, b[i].points[p].second, 1e-3) << i;
    }
  }
}

TEST(YagiTemplateCommand, IsTheLibrarysTemplateOnThePaperAskedFor) {
  const drawing::DrillingTemplate figures = quendral::yagiTemplate(libraryDesign432());
  suite_test::TempDir dir;
  struct Case {
    std::vector<std::string> options;
    drawing::TemplateOptions library;
    const char* paper;
  };
  // The second case gives no --paper and so holds the command to A4 as its default. The last flag
  // of each set of library options must agree with whether --element-templates is among the
  // arguments.
  const Case cases[] = {
      {{"--paper", "letter"}, {drawing::Paper::Letter, true, false}, "(letter)"},
      {{}, {drawing::Paper::A4, true, false}, "(A4)"},
      {{"--paper", "a4", "--element-templates"}, {drawing::Paper::A4, true, true}, "(A4)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> options = c.options;
    SCOPED_TRACE(c.paper + std::string(c.library.elements ? " with the elements" : ""));
    options.insert(options.end(), {"--format", "pdf", "--output", (dir / "t.pdf").string()});
    Finished pdf = quendral(design432, options);
    ASSERT_EQ(pdf.exitStatus, 0) << pdf.err;
    EXPECT_EQ(pdf.out, "");
    EXPECT_EQ(pdf.err, "");
    const drawing::Document library = drawing::drillingTemplate(figures, c.library);
    // The page count is compared with the library's own document and not with a fixed number, so a
    // change in how the template is split over pages does not break the test as long as both sides
    // follow it.
    EXPECT_EQ(suite_test::pdfPages(dir / "t.pdf"), static_cast<int>(library.pages.size()));
    EXPECT_NE(suite_test::pdfPageSize(dir / "t.pdf").find(c.paper), std::string::npos);

    // Begun again from the case's own options: with the PDF's --output still in the list, the SVG
    // would go to that file and not to the standard output that is read below.
    options = c.options;
    options.insert(options.end(), {"--format", "svg"});
    Finished svg = quendral(design432, options);
    ASSERT_EQ(svg.exitStatus, 0) << svg.err;
    EXPECT_TRUE(wellFormedXml(svg.out));
    expectSameStrokes(svg.out, suite_test::rendered(library, drawing::Format::Svg));
  }
  Finished png = quendral(design432, {"--format", "png"});
  EXPECT_EQ(png.exitStatus, 0);
  // pngSize gives {0, 0} for anything without a PNG signature and header, so a width other than 0
  // also shows that the output is a PNG. It may go to standard output here because that is a pipe
  // and not a terminal.
  EXPECT_NE(suite_test::pngSize(png.out).first, 0);
}

// A PDF or PNG is bytes that a terminal would act on: refused there, written with --output.
TEST(YagiTemplateCommand, NoPdfOntoATerminal) {
  suite_test::TempDir dir;
  for (const char* format : {"pdf", "png"}) {
    SCOPED_TRACE(format);
    std::vector<std::string> args = design432;
    args.insert(args.begin(), builtProgram("quendral").string());
    args.insert(args.end(), {"--format", format});
    {
      // The inner block ends this first program before the second one starts on the same
      // arguments. The output is read before the wait, because a program that fills the terminal's
      // buffer blocks until someone reads it.
      suite_test::PtyProgram program(args);
      std::string shown = program.readUntilQuiet().bytes;
      int status = program.wait().status;
      // This is the raw status of wait, so WIFEXITED has to come first: WEXITSTATUS means nothing
      // for a program ended by a signal.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
      EXPECT_EQ(shown.find("PDF"), std::string::npos);
      EXPECT_EQ(shown.find("PNG"), std::string::npos);
    }
    // The format stays in the arguments and only the file is added. Both formats use the same
    // name, so the PNG run also has to replace the PDF left by the run before it.
    args.insert(args.end(), {"--output", (dir / "out").string()});
    suite_test::PtyProgram program(args);
    std::string shown = program.readUntilQuiet().bytes;
    int status = program.wait().status;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(shown, "");
    // One side of the comparison is made a std::string so that the characters are compared and not
    // two pointers. In the PNG literal the escape ends after 89, because P is not a hexadecimal
    // digit.
    EXPECT_TRUE(suite_test::readFile(dir / "out")
                    .starts_with(format == std::string("pdf") ? "%PDF" : "\x89PNG"));
  }
}

// The CSV's columns by their header's keys.
std::vector<std::vector<double>> csvColumns(const std::string& csv,
                                            const std::vector<std::string>& keys) {
  // Lines are cut at every comma with no regard to quotes, so this suits only tables whose cells
  // hold no commas themselves. The result is indexed by key first and row second, in the order of
  // the keys given, not of the header.
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);
  std::vector<std::string> header;
  std::istringstream fields(line);
  for (std::string field; std::getline(fields, field, ',');) header.push_back(field);
  // The position of each key in the header: for "elements,gain_dbd" the key gain_dbd gives 1. A
  // key that is not there gives the header's length, which row.at below turns into an exception
  // unless a row is longer than its header.
  std::vector<size_t> at;
  for (const std::string& key : keys)
    at.push_back(
        static_cast<size_t>(std::find(header.begin(), header.end(), key) - header.begin()));
  std::vector<std::vector<double>> columns(keys.size());
  while (std::getline(lines, line)) {
    std::vector<std::string> row;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) row.push_back(cell);
    // An empty or non-numeric cell makes std::stod throw, which fails the test, so a gap in the
    // table can never be read as a zero.
    for (size_t k = 0; k < keys.size(); ++k) columns[k].push_back(std::stod(row.at(at[k])));
  }
  return columns;
}

// The numbers that pdftotext finds on a PDF's page, each at its centre in mm.
struct PageNumber {
  // The position counts from the top left corner of the page, as the panels' do, so the two can be
  // compared without turning the y axis over.
  double value, xMm, yMm;
};
std::vector<PageNumber> numbersOnPage(const std::filesystem::path& pdf) {
  // The text needs a name of its own: the regex iterator below keeps referring to it, and a
  // temporary would be gone by the first match.
  std::string boxes = suite_test::toolOutput({"pdftotext", "-bbox", pdf.string(), "-"});
  // Groups 1 to 4 are the edges of the word's box in points and group 5 is the number. Only a word
  // that is a number from end to end matches, so "14.2" is taken but "(MHz)" or "14.2:" is not.
  static const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
      "(-?[0-9]+(\\.[0-9]+)?)</word>");
  std::vector<PageNumber> numbers;
  for (auto w = std::sregex_iterator(boxes.begin(), boxes.end(), word); w != std::sregex_iterator();
       ++w) {
    // Turns one edge of the box from points to millimetres. Edges at 30 mm and 34 mm put the
    // number's centre at 32 mm.
    auto at = [&](int i) { return std::stod((*w)[i].str()) / drawing::pointsPerMm; };
    numbers.push_back({std::stod((*w)[5].str()), (at(1) + at(3)) / 2, (at(2) + at(4)) / 2});
  }
  return numbers;
}

// The axes' numbers stand where the panel puts their values, so that the points drawn where
// the panel puts the CSV's figures read as those figures on the axes.
void expectAxesOf(const drawing::PlotPanel& p, const std::vector<PageNumber>& numbers) {
  constexpr double tolerance = 0.5;  // mm
  int left = 0, below = 0;
  const double bottom = p.topMm + p.heightMm;
  for (const PageNumber& n : numbers) {
    // The strip for the y axis is the 20 mm left of the panel. It reaches 2 mm past the top and
    // bottom, since a label at either end of the axis is centred on its tick and may lie slightly
    // outside.
    if (n.xMm < p.leftMm && n.xMm > p.leftMm - 20 && n.yMm > p.topMm - 2 && n.yMm < bottom + 2) {
      ++left;
      // Page y grows downwards, so the fraction is measured from yMax. On an axis from 8 to 12,
      // the label 11 belongs (12 - 11) / 4, a quarter of the height, below the top.
      EXPECT_NEAR(n.yMm, p.topMm + (p.yMax - n.value) / (p.yMax - p.yMin) * p.heightMm, tolerance)
          << "the label " << n.value << " of the y axis";
    }
    // The strip for the x axis is the 10 mm under the panel, 5 mm wider at each side for labels
    // centred on the ends. Numbers outside both strips, such as those of another panel, are passed
    // over.
    if (n.yMm > bottom && n.yMm < bottom + 10 && n.xMm > p.leftMm - 5 &&
        n.xMm < p.leftMm + p.widthMm + 5) {
      ++below;
      EXPECT_NEAR(n.xMm, p.leftMm + (n.value - p.xMin) / (p.xMax - p.xMin) * p.widthMm, tolerance)
          << "the label " << n.value << " of the x axis";
    }
  }
  // One label could sit rightly on a wrong scale, but two fix both the origin and the scale of a
  // linear axis. The counts also keep the test from passing when no label is found at all.
  EXPECT_GE(left, 2);
  EXPECT_GE(below, 2);
}

TEST(YagiSweepPlot, DrawsTheFiguresOfTheSweepsCsv) {
  struct Case {
    std::string option, sweep, key;
    const char* title;
  };
  const Case cases[] = {
      {"--frequency", "420:440:2.5", "frequency_mhz", "Design frequency (MHz)"},
      {"--elements", "4:30:2", "elements", "Number of elements"},
  };
  suite_test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + " " + c.sweep);
    std::vector<std::string> args = design432;
    // Every option in design432 is followed by its value, and the last entry is a value, so the
    // place after a match always exists.
    for (size_t i = 0; i < args.size(); ++i)
      if (args[i] == c.option) args[i + 1] = c.sweep;
    Finished csv = quendral(args, {"--format", "csv"});
    Finished svg = quendral(args, {"--format", "svg", "--plot"});
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    ASSERT_EQ(svg.exitStatus, 0) << svg.err;
    EXPECT_TRUE(wellFormedXml(svg.out));
    // The axes' titles, with their units, as a reader of the PDF finds them.
    Finished pdf =
        quendral(args, {"--format", "pdf", "--plot", "--output", (dir / "p.pdf").string()});
    ASSERT_EQ(pdf.exitStatus, 0) << pdf.err;
    std::string text = suite_test::toolOutput({"pdftotext", (dir / "p.pdf").string(), "-"});
    for (const char* words : {"Gain (dBd)", "Boom length (m)", c.title})
      EXPECT_NE(text.find(words), std::string::npos) << words << " in:\n" << text;

    // The order of the keys sets the meaning of the columns below: 0 is the swept value, 1 the
    // gain and 2 the boom length.
    auto columns = csvColumns(csv.out, {c.key, "gain_dbd", "boom_length_mm"});
    drawing::Sweep sweep{"",
                         c.key == "elements" ? "number of elements" : "design frequency",
                         c.key == "elements" ? "" : "MHz",
                         {}};
    std::vector<std::pair<double, double>> gain, boom;
    for (size_t i = 0; i < columns[0].size(); ++i) {
      // The sweep takes the boom length in millimetres as the CSV gives it, while the panel that
      // draws it has its axis in metres. Hence the division for the points looked for: 5200 mm
      // must be found at 5.2.
      sweep.points.push_back({columns[0][i], columns[1][i], columns[2][i]});
      gain.push_back({columns[0][i], columns[1][i]});
      boom.push_back({columns[0][i], columns[2][i] / 1000});
    }
    // Too short a sweep would prove little about the curve. With both ends counted, 420:440:2.5
    // has nine values and 4:30:2 has fourteen.
    ASSERT_GT(sweep.points.size(), 5u);
    const std::vector<drawing::PlotPanel> panels = drawing::sweepPanels(sweep);
    const auto paths = suite_test::svgStrokes(svg.out);
    // The gain is in the first panel and the boom length in the second. The match works both ways:
    // each figure must lie on one stroke, and each corner of that stroke must be one of the
    // figures.
    EXPECT_TRUE(suite_test::drawn(paths, panels[0], gain));
    EXPECT_TRUE(suite_test::drawn(paths, panels[1], boom));
    const std::vector<PageNumber> numbers = numbersOnPage(dir / "p.pdf");
    for (const drawing::PlotPanel& panel : panels) expectAxesOf(panel, numbers);
  }
}

// The curve of a polar panel read back: the gain at its maximum and its -3 dB beam width, each
// vertex being a sample of the cut (radius linear in dB, as the engine's figures interpolate).
struct DrawnCut {
  // The width stays empty when the curve does not fall 3 dB on both sides of its maximum, which is
  // different from a width of zero.
  double peakDbi = 0;
  std::optional<double> beamWidthDeg;
};

// Collects the blue strokes inside the panel's circle, joins them end to start into one curve,
// turns its vertices into angles and radii, and reads the gain and the beam width from those.
DrawnCut readCut(const std::vector<suite_test::SvgPath>& paths, const drawing::PolarPanel& p) {
  // PLplot strokes a long curve as pieces, each starting where the one before ends.
  const std::string blue = "stroke:rgb(0%,27.45098%,78.431373%)";
  // Keeping only strokes that lie wholly within the circle, give or take 0.1 mm, separates this
  // panel's curve from blue strokes elsewhere on the pages. The pointers refer to the caller's
  // paths, which must outlive them.
  std::vector<const suite_test::SvgPath*> pieces;
  for (const suite_test::SvgPath& path : paths)
    if (path.style.find(blue) != std::string::npos &&
        std::all_of(path.points.begin(), path.points.end(), [&](suite_test::Mm m) {
          return std::hypot(m.first - p.centreXmm, m.second - p.centreYmm) < p.radiusMm + 0.1;
        }))
      pieces.push_back(&path);
  auto meets = [](suite_test::Mm a, suite_test::Mm b) {
    return std::hypot(a.first - b.first, a.second - b.second) < 1e-3;
  };
  // An open curve begins with the piece whose start meets no other piece's end. A closed curve has
  // no such piece, the search finds nothing, and any piece will do as the start.
  auto first = std::find_if(pieces.begin(), pieces.end(), [&](const suite_test::SvgPath* a) {
    return std::none_of(pieces.begin(), pieces.end(), [&](const suite_test::SvgPath* b) {
      return b != a && meets(b->points.back(), a->points.front());
    });
  });
  std::vector<suite_test::Mm> curve;
  if (!pieces.empty()) {
    const suite_test::SvgPath* at = first != pieces.end() ? *first : pieces.front();
    curve = at->points;
    // Counting the joins ends the loop on a closed curve, which otherwise has a next piece for
    // ever. Three pieces are joined twice, and the curve is then back at its first point.
    for (size_t joined = 1; joined < pieces.size(); ++joined) {
      auto next = std::find_if(pieces.begin(), pieces.end(), [&](const suite_test::SvgPath* b) {
        return b != at && meets(curve.back(), b->points.front());
      });
      // A gap ends the joining, and what has been joined so far is measured.
      if (next == pieces.end()) break;
      at = *next;
      // The first vertex is left out because it is the last one of the piece before. Kept, it
      // would be a sample standing twice.
      curve.insert(curve.end(), at->points.begin() + 1, at->points.end());
    }
  }
  // ASSERT cannot be used in a function that returns a value, so the failure is added by hand.
  // Returning early also keeps the lines below from taking the front or the maximum of an empty
  // curve.
  if (curve.size() < 3) {
    ADD_FAILURE() << "no curve in the panel at " << p.centreXmm << " mm";
    return {};
  }
  std::vector<double> angle, radius;
  for (auto [x, y] : curve) {
    // Degrees clockwise from straight up: y is turned over because page y grows downwards. A
    // vertex directly right of the centre gives 90, one directly left gives -90.
    angle.push_back(std::atan2(x - p.centreXmm, p.centreYmm - y) * 180 / std::numbers::pi);
    radius.push_back(std::hypot(x - p.centreXmm, y - p.centreYmm));
  }
  // A whole turn ends where it began.
  bool closed = meets(curve.front(), curve.back());
  // The repeated last sample is dropped so that stepping round by index, as the walk below does,
  // meets each direction once.
  if (closed) {
    angle.pop_back();
    radius.pop_back();
  }
  const size_t n = radius.size();
  const size_t top =
      static_cast<size_t>(std::max_element(radius.begin(), radius.end()) - radius.begin());
  // Millimetres to a decibel. With a radius of 40 mm from -30 dBi at the centre to 10 dBi at the
  // rim it is 1, so a vertex 38 mm out reads as 8 dBi.
  const double perDb = p.radiusMm / (p.topDbi - p.centreDbi);
  DrawnCut cut{p.centreDbi + radius[top] / perDb, std::nullopt};
  const double level = radius[top] - 3 * perDb;
  // The degrees from the maximum to where the curve first falls below -3 dB, one way.
  auto side = [&](int way) -> std::optional<double> {
    double turned = 0;
    // Walks from the maximum one sample at a time, k counting the samples passed. It stops short
    // of a full turn, so a curve that never falls 3 dB ends without a result. Here "at" is the
    // last sample still at or above the level.
    for (size_t at = top, k = 1; k < n; ++k) {
      long next = static_cast<long>(top) + way * static_cast<long>(k);
      // An open curve has nothing beyond its ends, so running off one means that the -3 dB point
      // was not drawn.
      if (!closed && (next < 0 || next >= static_cast<long>(n))) return std::nullopt;
      // The remainder of a negative number is negative in C++, so n is added before the second
      // one. With 72 samples, index -3 becomes 69.
      size_t to = static_cast<size_t>((next % static_cast<long>(n) + static_cast<long>(n)) %
                                      static_cast<long>(n));
      // The shortest signed way between two directions, needed where the angle jumps at half a
      // turn: from 179 to -179 the plain difference is -358, but the step is 2.
      double step = std::remainder(angle[to] - angle[at], 360);
      // The crossing lies between the last two samples and is found by proportion. With radii 30
      // and 26, a level of 27 and a step of 2 degrees, it is 2 * 3 / 4 = 1.5 degrees on. The
      // divisor is positive, since the first radius is not below the level and the second is.
      if (radius[to] < level)
        return std::abs(turned + step * (radius[at] - level) / (radius[at] - radius[to]));
      turned += step;
      at = to;
    }
    return std::nullopt;
  };
  // Both sides are needed, for one alone would give only part of the width. Each is a positive
  // angle, so 31 degrees one way and 32 the other make 63.
  if (std::optional<double> from = side(-1), to = side(1); from && to)
    cut.beamWidthDeg = *from + *to;
  return cut;
}

// A simulation's plot draws the very figures of the same command line's CSV: the SWR and the
// gain at each frequency of the band and, in each polar cut, the gain at the maximum and the
// -3 dB beam width. The Yagi's cuts are its free-space deck's own; the vee's are taken from
// the grid of its half-space over ground. (The engine is nec2c.)
TEST(SimulationPlot, DrawsTheFiguresOfTheSimulationsCsv) {
  std::vector<std::string> yagi = design432;
  yagi.insert(yagi.begin(), "quendral");
  const std::vector<std::vector<std::string>> commands = {
      yagi, {"orva", "--frequency", "14.2", "--height", "60"}};
  for (const std::vector<std::string>& command : commands) {
    SCOPED_TRACE(command.front());
    // The first word of each command is the program's plain name, kept for the trace. Only this
    // copy has it replaced by the built program's path.
    auto ran = [&command](const std::vector<std::string>& more) {
      std::vector<std::string> args = command;
      args[0] = builtProgram(command.front()).string();
      args.insert(args.end(), more.begin(), more.end());
      return runPiped(args, "");
    };
    Finished csv = ran({"--simulate", "--per-frequency", "--format", "csv"});
    Finished svg = ran({"--simulate", "--plot", "--format", "svg"});
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    ASSERT_EQ(svg.exitStatus, 0) << svg.err;
    auto c = csvColumns(csv.out, {"simulated_mhz", "swr", "gain_dbi", "e_plane_beam_width_deg",
                                  "h_plane_beam_width_deg"});
    // The polar cuts are compared with the middle row, the fourth of seven. The index is worked
    // out before the count is checked but not used until after.
    const size_t rows = c[0].size(), middle = rows / 2;
    ASSERT_EQ(rows, 7u);
    const auto paths = suite_test::svgStrokes(svg.out);

    // The polar page, then the band's below it.
    const double peak = c[2][middle];
    // Only the panels' places and decibel scales are taken from these cuts, so two samples each
    // will do. Their maximum must be the CSV's, so that the scale is worked out from the same peak
    // as in the program's plot.
    const std::vector<drawing::PatternCut> likeIt = {{"E-plane", {0, 180}, {peak, peak - 10}},
                                                     {"H-plane", {0, 180}, {peak, peak - 10}}};
    const std::vector<drawing::PolarPanel> polar = drawing::patternPanels(likeIt);
    const double polarPageMm = drawing::patternPlot("", likeIt).pages.front().size.heightMm;
    for (size_t plane = 0; plane < 2; ++plane) {
      SCOPED_TRACE(likeIt[plane].plane);
      // Cairo writes a point to 1/256 pt: a few thousandths of a dB on these rings.
      DrawnCut drawn = readCut(paths, polar[plane]);
      EXPECT_NEAR(drawn.peakDbi, peak, 0.02);
      ASSERT_TRUE(drawn.beamWidthDeg);
      // The E-plane's width is column 3 and the H-plane's column 4, so the planes above and the
      // keys asked of csvColumns must keep the same order.
      EXPECT_NEAR(*drawn.beamWidthDeg, c[3 + plane][middle], 0.1);
    }

    std::vector<drawing::FrequencyPoint> band;
    std::vector<std::pair<double, double>> swr, gain;
    for (size_t i = 0; i < rows; ++i) {
      band.push_back({c[0][i], c[1][i], c[2][i]});
      swr.push_back({c[0][i], c[1][i]});
      gain.push_back({c[0][i], c[2][i]});
    }
    std::vector<drawing::PlotPanel> panels = drawing::frequencyPanels(band, c[0][middle]);
    // frequencyPanels places its panels on a page of their own, while the SVG has that page below
    // the polar one. Without the shift the points would be looked for among the polar curves.
    for (drawing::PlotPanel& panel : panels) panel.topMm += polarPageMm;
    EXPECT_TRUE(suite_test::drawn(paths, panels[0], swr));
    EXPECT_TRUE(suite_test::drawn(paths, panels[1], gain));
  }
}

// What the pictures cannot be is refused in one line, status 2, with nothing written and no
// file made.
TEST(PictureCommands, RefuseWhatTheyCannotDraw) {
  struct Case {
    std::string program;
    std::vector<std::string> args;
    std::string line;
  };
  std::vector<std::string> frequencies = design432, both = design432;
  // Indexes 2 and 4 are the values after --frequency and --elements in design432, so a change in
  // the order of its arguments must be followed here.
  frequencies[2] = "430:434";
  both[2] = "430:434";
  both[4] = "10:12";
  auto with = [](std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  // Each line is compared whole, with the program's name and the newline, so a second line or any
  // extra word on standard error fails the case.
  const Case cases[] = {
      {"quendral", with(frequencies, {"--format", "pdf"}),
       "quendral: --format pdf: draws one design, not a sweep: give one design, or --plot for a "
       "plot of the sweep\n"},
      {"quendral", with(design432, {"--format", "svg", "--plot"}),
       "quendral: --plot: plots a sweep: give --frequency or --elements as first:last[:step]\n"},
      {"quendral", with(frequencies, {"--plot"}),
       "quendral: --plot: is drawn as svg, png or pdf: give --format svg, png or pdf\n"},
      {"quendral", with(frequencies, {"--plot", "--format", "csv"}),
       "quendral: --plot: is drawn as svg, png or pdf: give --format svg, png or pdf\n"},
      {"quendral", with(both, {"--plot", "--format", "png"}),
       "quendral: --plot: draws against one swept value: sweep --frequency or --elements, not "
       "both\n"},
      {"quendral", with(frequencies, {"--plot", "--format", "svg", "--element-templates"}),
       "quendral: --element-templates: is for the drilling template, not a plot\n"},
      {"quendral", with(design432, {"--element-templates", "--format", "json"}),
       "quendral: --element-templates: is for the drilling template: give --format pdf, svg or "
       "png\n"},
      {"quendral",
       {"yagi", "--frequency", "1", "--elements", "48", "--element-diameter", "4",
        "--boom-diameter", "20", "--mounting", "not-insulated", "--format", "pdf"},
       "quendral: the drilling template cannot be drawn: the boom is too long to print (over 200 "
       "m)\n"},
      {"quendral", with(design432, {"--format", "pdf", "--paper", "a3"}),
       "quendral: --paper a3: is not a4 or letter\n"},
      {"orva",
       {"--frequency", "7:7.2:0.1", "--height", "30", "--format", "svg"},
       "orva: --format svg: draws one design, not a sweep: give one design\n"},
      {"tavik",
       {"zepp", "--frequency", "14:14.2:0.1", "--format", "png"},
       "tavik: --format png: draws one design, not a sweep: give one design\n"},
      {"tavik",
       {"short-yagi", "--format", "pdf"},
       "tavik: --format pdf: is not report, csv or json\n"},
      // --plot of a simulation, on the commands whose only plot it is.
      {"orva",
       {"--frequency", "7.1", "--height", "30", "--plot", "--format", "svg"},
       "orva: --plot: plots a simulation: give --simulate\n"},
      {"tavik",
       {"zepp", "--frequency", "14.2", "--plot"},
       "tavik: --plot: plots a simulation: give --simulate and --format svg, png or pdf\n"},
      {"orva",
       {"--frequency", "7.1", "--height", "30", "--simulate", "--plot", "--format", "json"},
       "orva: --plot: is drawn as svg, png or pdf: give --format svg, png or pdf\n"},
      {"tavik",
       {"rhombic", "--frequency", "14:14.2:0.1", "--wave-angle", "20", "--simulate", "--plot",
        "--format", "png"},
       "tavik: --plot: with --simulate draws one design: give one, not a sweep\n"},
      {"quendral", with(design432, {"--plot", "--format", "nec"}),
       "quendral: --plot: is drawn as svg, png or pdf: give --format svg, png or pdf\n"},
      // The paper and the elements' templates are for what is drawn on paper alone.
      {"quendral", with(design432, {"--paper", "letter"}),
       "quendral: --paper letter: is only for the drilling template (pdf, svg, png)\n"},
      {"quendral", with(frequencies, {"--plot", "--format", "pdf", "--paper", "a4"}),
       "quendral: --paper a4: is only for the drilling template (pdf, svg, png)\n"},
      {"quendral", with(design432, {"--simulate", "--plot", "--format", "svg", "--paper", "a4"}),
       "quendral: --paper a4: is only for the drilling template (pdf, svg, png)\n"},
      {"quendral", with(design432, {"--format", "nec", "--element-templates"}),
       "quendral: --element-templates: is only for the drilling template (pdf, svg, png)\n"},
      {"quendral", with(design432, {"--simulate", "--element-templates"}),
       "quendral: --element-templates: is only for the drilling template (pdf, svg, png)\n"},
      {"orva",
       {"--frequency", "7.1", "--height", "30", "--format", "csv", "--paper", "a4"},
       "orva: --paper a4: is only for the cutting sheet (pdf, svg, png)\n"},
      {"tavik",
       {"wire-yagi", "--frequency", "14.2", "--simulate", "--format", "json", "--paper", "letter"},
       "tavik: --paper letter: is only for the cutting sheet (pdf, svg, png)\n"},
      {"tavik",
       {"vertical", "--frequency", "7.1", "--format", "nec", "--paper", "letter"},
       "tavik: --paper letter: is only for the cutting sheet (pdf, svg, png)\n"},
  };
  suite_test::TempDir dir;
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    SCOPED_TRACE(c.line);
    args.insert(args.begin(), builtProgram(c.program).string());
    // Every case is given a file to write to, even those with no format, since otherwise the check
    // that no file was made would hold for the wrong reason. The directory is shared, so a file
    // left by one case would fail the later ones too.
    args.insert(args.end(), {"--output", (dir / "out").string()});
    Finished run = runPiped(args, "");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, c.line);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir / "out"));
  }
}

// Every wire design with a cutting sheet writes it as SVG that parses, with its drawing; the
// PDF is on the paper asked for.
TEST(CuttingSheetCommands, WriteEachSheetOnThePaperAskedFor) {
  const std::vector<std::vector<std::string>> commands = {
      {"orva", "--frequency", "7.1", "--height", "30"},
      {"tavik", "zepp", "--frequency", "14.2"},
      {"tavik", "collinear", "--frequency", "14.2"},
      {"tavik", "lazy-h", "--frequency", "14.2"},
      {"tavik", "zl-special", "--frequency", "14.2"},
      {"tavik", "bobtail", "--frequency", "7.1"},
      {"tavik", "bruce", "--frequency", "7.1"},
      {"tavik", "sterba", "--frequency", "14.2"},
      {"tavik", "dipole-curtain", "--frequency", "21.2"},
      {"tavik", "quad", "--frequency", "28.4"},
      {"tavik", "wire-yagi", "--frequency", "14.2"},
      {"tavik", "log-periodic", "--low", "14", "--high", "21.45"},
      {"tavik", "rhombic", "--frequency", "14.2", "--wave-angle", "20"},
      {"tavik", "vertical", "--frequency", "7.1"},
  };
  for (std::vector<std::string> args : commands) {
    // For tavik this is the name of the design. orva takes none, so its trace shows "--frequency".
    SCOPED_TRACE(args[1]);
    args[0] = builtProgram(args[0]).string();
    args.insert(args.end(), {"--format", "svg"});
    Finished svg = runPiped(args, "");
    ASSERT_EQ(svg.exitStatus, 0) << svg.err;
    EXPECT_TRUE(wellFormedXml(svg.out));
    EXPECT_NE(svg.out.find("cutting sheet</title>"), std::string::npos);
    // The title alone could come from an empty sheet, so more than three straight strokes are
    // asked for as a sign of the drawing.
    EXPECT_GT(suite_test::svgStrokes(svg.out).size(), 3u);
  }
  suite_test::TempDir dir;
  Finished pdf =
      runPiped({builtProgram("orva").string(), "--frequency", "7.1", "--height", "30", "--format",
                "pdf", "--paper", "letter", "--output", (dir / "vee.pdf").string()},
               "");
  ASSERT_EQ(pdf.exitStatus, 0) << pdf.err;
  EXPECT_EQ(suite_test::pdfPages(dir / "vee.pdf"), 1);
  EXPECT_NE(suite_test::pdfPageSize(dir / "vee.pdf").find("(letter)"), std::string::npos);
}

}  // namespace

// With SOURCE_DATE_EPOCH set a template is the same bytes every time it is made: its
// creation date is that time, not the clock's.
TEST(YagiTemplateCommand, IsMadeAgainByteForByteUnderSourceDateEpoch) {
  std::vector<std::string> args = {builtProgram("quendral").string(),
                                   "yagi",
                                   "--frequency",
                                   "1296",
                                   "--elements",
                                   "12",
                                   "--element-diameter",
                                   "3",
                                   "--boom-diameter",
                                   "12",
                                   "--mounting",
                                   "2",
                                   "--format",
                                   "pdf"};
  // The epoch 0 is midnight UTC on 1 January 1970, the date looked for below. Two runs within the
  // same second could agree by the clock alone, so that explicit date is what shows the variable
  // was followed.
  Finished first = runPiped(args, "", {{"SOURCE_DATE_EPOCH", "0"}});
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  EXPECT_EQ(runPiped(args, "", {{"SOURCE_DATE_EPOCH", "0"}}).out, first.out);
  EXPECT_NE(first.out.find("/CreationDate (19700101000000Z)"), std::string::npos);
}
