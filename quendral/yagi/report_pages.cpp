#include "quendral/yagi/report_pages.hpp"

#include <string>
#include <vector>

#include "console/format.hpp"
#include "quendral/yagi/figures.hpp"

namespace quendral {

using console::masked;
using console::PrintConsole;
using console::tab;

namespace {

const std::string dashedLine = "   " + std::string(72, '-');

// Element rows 3 to the element count are the directors.
bool isPrinted(int element, const YagiDesign& d) {
  return static_cast<float>(element) <= d.elementCount;
}

float director(int element) {
  return static_cast<float>(element - 2);
}

}  // namespace

void DesignDetailsPage(PrintConsole& con, YagiDesign& d) {
  console::Channel& out = con.channel1();
  DesignFigures f = designFiguresFor(d);
  out.print();
  out.print("        Program - QUENDRAL      Date: ", con.date(), "     Time: ", con.time());
  out.print();
  out.print("                  ***** YAGI ANTENNA DESIGN DETAILS *****");
  out.print();
  out.print("      DESIGN FREQUENCY                ", masked("####.##", d.frequency), "   Mhz");
  if (const Band* band = bandFor(d.frequency)) out.print("      BAND", tab(39), band->reportName);
  out.print("      LAMBDA (Wavelength)            ", masked("#####.##", f.wavelengthMmShown),
            "   mm      = ", masked("###.###", f.wavelengthInShown), "ins");
  d.gainDbd = gainFor(d.boomWavelengths);
  out.print("      GAIN (With -15 db side lobes)     ", masked("##.##", d.gainDbd), "   DBD");
  out.print("      NUMBER OF ELEMENTS", tab(40), d.elementCount);
  out.print("      DIAMETER OF ELEMENTS           ", masked("#####.##", d.elementDiameterMm),
            "   mm      = ", masked("###.###", d.elementDiameterMm * inchesPerMm), " ins");
  out.print("      DIAMETER OF BOOM  (O.D.)       ", masked("#####.##", d.boomDiameterMm),
            "   mm      = ", masked("###.###", d.boomDiameterMm * inchesPerMm), " ins");
  out.print("      BOOM LENGTH                    ",
            masked("#####.##", d.boomWavelengths * d.wavelength * 1000),
            "   mm      = ", masked("###.###", d.boomLengthMm * inchesPerMm), " ins");
  out.print("      BOOM WAVELENGTHS ", tab(39), masked("####.##", d.boomWavelengths));
  out.print("      BOOM CORRECTION FACTOR         ", masked("#####.##", d.boomCorrectionMm),
            "   mm      = ", masked("###.###", d.boomCorrectionMm / mmPerInch), " ins");
  out.print("      TYPICAL BANDWIDTH", tab(41), masked("##.##", f.bandwidthMhz), "   Mhz");
  out.print("      HORIZONTAL BEAM WIDTH", tab(40), d.horizontalBeamWidth, "     degrees");
  out.print("      VERTICAL BEAM WIDTH", tab(40), d.verticalBeamWidth, "     degrees");
  out.print("      HORIZONTAL STACKING DISTANCE   ",
            masked("#####.##", f.horizontalStackingM * 1000),
            "   mm      = ", masked("###.###", f.horizontalStackingM * 1000 * inchesPerMm), " ins");
  out.print("      VERTICAL STACKING DISTANCE     ", masked("#####.##", f.verticalStackingM * 1000),
            "   mm      = ", masked("###.###", f.verticalStackingM * 1000 * inchesPerMm), " ins");
  out.print("      DIMENSIONAL TOLERANCE (+/-)       ", masked("##.##", f.toleranceMm),
            "   mm      = ", masked("###.###", f.toleranceIn), " ins");
  con.print();
  out.print(mountingText(d.mounting).reportLine);
  out.print();
}

void ElementLengthPage(PrintConsole& con, const RunValues& run) {
  console::Channel& out = con.channel1();
  const YagiDesign& d = run.design;
  // The element's name (and director number), then its length in mm and in inches.
  auto lengthLine = [&](float lengthMm, const auto&... name) {
    out.print(name..., tab(30), masked("#####.##", lengthMm), tab(56),
              masked("###.###", lengthMm * inchesPerMm));
  };
  out.print();
  out.print("                       ***** ELEMENT LENGTH *****");
  out.print();
  out.print(tab(35), "mm", tab(59), "ins");
  out.print();
  lengthLine(d.reflectorLengthMm, "   REFLECTOR");
  lengthLine(d.dipoleLengthMm, "   FOLDED DIPOLE");
  for (int element = 3; isPrinted(element, d); ++element)
    lengthLine(run.elements[element].lengthMm, "   DIRECTOR # ", director(element));
  out.print(dashedLine);
}

void ProtrusionTable(PrintConsole& con, const RunValues& run) {
  console::Channel& out = con.channel1();
  const YagiDesign& d = run.design;
  auto protrusionLine = [&](float lengthMm, const auto&... name) {
    Protrusion p = protrusionFor(lengthMm, d.bushingThicknessMm, d.boomDiameterMm);
    out.print(name..., tab(33), masked("#####.##", p.mm), tab(58), masked("###.###", p.inches));
  };
  out.print(tab(38), "mm", tab(61), "ins");
  out.print();
  protrusionLine(d.reflectorLengthMm, "   REFLECTOR");
  protrusionLine(d.dipoleLengthMm, "   FOLDED DIPOLE");
  for (int element = 3; isPrinted(element, d); ++element)
    protrusionLine(run.elements[element].lengthMm, "   DIRECTOR # ", director(element));
}

void ElementSpacingPage(PrintConsole& con, const RunValues& run) {
  console::Channel& out = con.channel1();
  const YagiDesign& d = run.design;
  auto spacing = [&](int i) { return masked("#####.##", run.elements[i].spacingMm); };
  auto inches = [&](int i) { return masked("###.###", run.elements[i].spacingMm * inchesPerMm); };
  out.print();
  out.print("               ***** ELEMENT SPACING  (center to center) *****");
  out.print();
  out.print(tab(47), "mm", tab(61), "ins");
  out.print();
  out.print("   REFLECTOR", tab(19), "to", tab(25), "FOLDED DIPOLE", tab(42), spacing(1), tab(58),
            inches(1));
  out.print("   FOLDED DIPOLE", tab(19), "to", tab(25), "DIR 1", tab(42), spacing(2), tab(58),
            inches(2));
  for (int i = 3; static_cast<float>(i) <= d.elementCount - 1; ++i)
    out.print("   DIR", director(i), tab(19), "to", tab(25), "DIR", director(i + 1), tab(42),
              spacing(i), tab(58), inches(i));
  out.print(dashedLine);
  con.print("           PROGRESSIVE SPACING must be included in your calculations");
  con.print("                    to get the correct boom length.");
}

void ProgressiveSpacingPage(PrintConsole& con, const RunValues& run) {
  console::Channel& out = con.channel1();
  std::vector<float> positions = progressivePositions(run.design, run.elements);
  auto at = [&](size_t i) { return masked("#####.##", positions[i]); };
  auto inches = [&](size_t i) { return masked("###.###", positions[i] * inchesPerMm); };
  out.print();
  out.print("      ***** PROGRESSIVE SPACING (from reflector end of the boom)*****");
  out.print();
  out.print(tab(46), "mm", tab(63), " ins");
  out.print();
  out.print("   BOOM TO REFLECTOR ", tab(41), at(0), tab(62), inches(0));
  out.print("   TO FOLDED DIPOLE ", tab(41), at(1), tab(62), inches(1));
  // positions[i] is element i + 1; the last one is the fabrication length.
  for (size_t i = 2; i + 1 < positions.size(); ++i) {
    float element = static_cast<float>(i + 1);
    out.print("   TO ELEMENT", element, tab(20), "(director", element - 2, ")", tab(41), at(i),
              tab(62), inches(i));
  }
  out.print(dashedLine);
  out.print();
  out.print();
}

void BoomLengthPage(PrintConsole& con, const RunValues& run) {
  console::Channel& out = con.channel1();
  float fabricationMm = progressivePositions(run.design, run.elements).back();
  out.print("              ***** BOOM LENGTH REQUIRED FOR FABRICATION *****");
  out.print();
  out.print(tab(23), masked("#####.##", fabricationMm), " mm   = ", tab(42),
            masked("###.###", fabricationMm * inchesPerMm), " ins");
  out.print();
}

}  // namespace quendral
