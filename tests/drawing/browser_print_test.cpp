// The SVG template printed by a real browser: headless Chromium prints it to PDF, page by
// page at the size the SVG asks for, and the scale bar still measures 100 mm.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <variant>

#include "drawing/drilling_template.hpp"
#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_yagi.hpp"
#include "quendral/yagi/yagi_template.hpp"
#include "tests/drawing/drawing_files.hpp"

namespace {

// An inch is 25.4 mm, so 254 / 25.4 = 10. It has to change together with the resolution given to
// pdfPixels below.
constexpr double pixelsPerMm = 10;  // at 254 dpi

// One Chromium run for every check: it is slow to start.
TEST(BrowserPrint, TheSvgTemplatePrintsAtOneToOne) {
  quendral::YagiAnswers answers;
  answers.frequency = 432;
  answers.elementCount = 10;
  answers.elementDiameter = 4;
  answers.boomDiameter = 20;
  answers.mounting = quendral::MountingType::NotInsulated;
  // If the design gives anything but run values, std::get throws and the test fails here.
  const auto run = std::get<quendral::RunValues>(
      quendral::designYagi(answers, quendral::loadCurve({SUITE_DATA_DIR}).values));
  const drawing::DrillingTemplate figures = quendral::yagiTemplate(run);
  // The layout and the drawing have to be made with the same options, or the positions looked up
  // below would not be those on the page.
  const drawing::TemplateOptions options{drawing::Paper::A4, true, true};
  const drawing::TemplateLayout layout = drawing::templateLayout(figures, options);

  suite_test::TempDir dir;
  dir.write("template.svg", suite_test::rendered(drawing::drillingTemplate(figures, options),
                                                 drawing::Format::Svg));
  // A profile and a home of its own keep the run apart from the user's browser.
  std::filesystem::create_directory(dir / "profile");
  std::vector<std::string> chromium = {"chromium",
                                       "--headless",
                                       "--disable-gpu",
                                       "--disable-quic",
                                       "--no-first-run",
                                       "--disable-background-networking",
                                       "--disable-component-update",
                                       "--disable-sync",
                                       "--user-data-dir=" + (dir / "profile").string(),
                                       "--no-pdf-header-footer",
                                       "--print-to-pdf=" + (dir / "printed.pdf").string()};
  if (geteuid() == 0) chromium.push_back("--no-sandbox");  // it refuses to run as root without
  chromium.push_back("file://" + (dir / "template.svg").string());
  int quiet = ::open("/dev/null", O_RDWR);
  int pid = suite_test::spawn(chromium, quiet, quiet, quiet, {{"HOME", dir.path().string()}});
  ::close(quiet);
  // The time is bounded so that a browser that hangs fails the test and doesn't block it. The
  // result is checked before it is dereferenced.
  std::optional<suite_test::Finished> ended = suite_test::waitEnded(pid, std::chrono::seconds(90));
  ASSERT_TRUE(ended) << "chromium did not finish printing";
  ASSERT_EQ(ended->exitStatus, 0) << "chromium failed (tools/setup.sh installs it)";

  EXPECT_NE(suite_test::pdfPageSize(dir / "printed.pdf").find("(A4)"), std::string::npos);
  const std::vector<suite_test::Pixels> pages = suite_test::pdfPixels(dir / "printed.pdf", 254);
  // An assertion that stops the test, as the loop and pages[0] below rely on the pages being
  // there.
  ASSERT_EQ(static_cast<int>(pages.size()), layout.pages);
  for (size_t p = 0; p < pages.size(); ++p) {
    // Reads the pixel row 1.5 mm below the bar's top edge: a top at 20 mm gives row 215.
    double bar = suite_test::inkAlong(
        pages[p], static_cast<int>(std::lround((layout.scaleBarTopMm + 1.5) * pixelsPerMm)),
        suite_test::blueCover);
    // Half a millimetre is five pixels here.
    EXPECT_NEAR(bar / pixelsPerMm, 100, 0.5) << "the scale bar on page " << p + 1;
  }
  // The first strip's crosses where the design puts them, as printed.
  const drawing::PlacedStrip& first = layout.boom.front();
  // The row read lies 2 mm off the axis, and each red patch on it counts as one cross by its
  // centre.
  std::vector<double> crosses = suite_test::inkCentres(
      pages[0], static_cast<int>(std::lround((first.axisMm - 2) * pixelsPerMm)),
      suite_test::redCover);
  std::vector<double> designed;
  // Elements beyond the end of the first strip are not on it and are left out.
  for (const drawing::TemplateElement& e : figures.elements)
    if (e.distanceMm <= first.strip.toMm) designed.push_back(e.distanceMm);
  // The loop below pairs both lists by index, so their sizes have to agree first.
  ASSERT_EQ(crosses.size(), designed.size());
  // Turns a pixel into a distance along the boom: to millimetres on the page, less the strip's
  // left edge, plus where the strip starts. With a left edge at 15 mm and a start at 0, pixel 650
  // is 65 - 15 + 0 = 50 mm.
  for (size_t i = 0; i < designed.size(); ++i)
    EXPECT_NEAR(crosses[i] / pixelsPerMm - first.leftMm + first.strip.fromMm, designed[i], 0.5);
}

}  // namespace
