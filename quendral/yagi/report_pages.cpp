/*
 * Writes the pages of the Yagi design report as fixed-column text from a finished RunValues,
 * without changing it. Each page is a template over its output, so the same lines can go to a
 * general PrintTarget or to the command line's TextTarget. The public page functions are thin
 * wrappers that let the interactive report ask questions between pages, while PrintedReport runs
 * through the pages in one go with no separate screen. Lengths are mostly held in mm and converted
 * to inches as they are printed. Element rows are numbered from 1: the reflector, the folded
 * dipole, then the directors.
 */
#include "quendral/yagi/report_pages.hpp"

#include <string>

#include "console/format/format.hpp"
#include "quendral/yagi/design_yagi.hpp"

namespace quendral {

using console::masked;
using console::PrintTarget;
using console::tab;

namespace {

// Each page is written once for both kinds of target: channel 1 and the text of the command
// line, whose print() is its own.

const std::string dashedLine = "   " + std::string(72, '-');

// Element rows 3 to the element count are the directors.
bool isPrinted(int element, const YagiDesign& d) {
  // The element count is a float, so the row number is converted for the comparison. With 10
  // elements rows 3 to 10 pass, which are directors 1 to 8; with 2 the director loops print
  // nothing.
  return static_cast<float>(element) <= d.elementCount;
}

float director(int element) {
  return static_cast<float>(element - 2);
}

template <class Out>
void detailsPage(Out& out, PrintTarget* screen, const RunValues& run, const ReportStamp& stamp) {
  const YagiDesign& d = run.design;
  const DesignFigures& f = d.details;
  out.print();
  out.print("        Program - QUENDRAL      Date: ", stamp.date, "     Time: ", stamp.time);
  out.print();
  out.print("                  ***** YAGI ANTENNA DESIGN DETAILS *****");
  out.print();
  out.print("      DESIGN FREQUENCY                ", masked("####.##", d.frequency), "   Mhz");
  // A frequency in no band has a null band, and the line is left out rather than printed empty.
  if (d.band) out.print("      BAND", tab(39), d.band->reportName);
  out.print("      LAMBDA (Wavelength)            ", masked("#####.##", f.wavelengthMmShown),
            "   mm      = ", masked("###.###", f.wavelengthInShown), "ins");
  out.print("      GAIN (With -15 db side lobes)     ", masked("##.##", d.gainDbd), "   DBD");
  out.print("      NUMBER OF ELEMENTS", tab(40), d.elementCount);
  out.print("      DIAMETER OF ELEMENTS           ", masked("#####.##", d.elementDiameterMm),
            "   mm      = ", masked("###.###", d.elementDiameterMm * inchesPerMm), " ins");
  out.print("      DIAMETER OF BOOM  (O.D.)       ", masked("#####.##", d.boomDiameterMm),
            "   mm      = ", masked("###.###", d.boomDiameterMm * inchesPerMm), " ins");
  // The mm come from the figure prepared for showing and the inches from the design's own length,
  // so the inches need not be an exact conversion of the mm beside them.
  out.print("      BOOM LENGTH                    ", masked("#####.##", f.boomLengthShownMm),
            "   mm      = ", masked("###.###", d.boomLengthMm * inchesPerMm), " ins");
  out.print("      BOOM WAVELENGTHS ", tab(39), masked("####.##", d.boomWavelengths));
  // The inches are a division by mmPerInch here, where the boom and element lines above multiply
  // by inchesPerMm. The command's boom_correction_in column divides too, so a change in one place
  // could make the last digit differ between report and table.
  out.print("      BOOM CORRECTION FACTOR         ", masked("#####.##", d.boomCorrectionMm),
            "   mm      = ", masked("###.###", d.boomCorrectionMm / mmPerInch), " ins");
  out.print("      TYPICAL BANDWIDTH", tab(41), masked("##.##", f.bandwidthMhz), "   Mhz");
  out.print("      HORIZONTAL BEAM WIDTH", tab(40), d.horizontalBeamWidth, "     degrees");
  out.print("      VERTICAL BEAM WIDTH", tab(40), d.verticalBeamWidth, "     degrees");
  // Stacking distances are held in metres, hence the factor 1000 before the conversion to inches.
  out.print("      HORIZONTAL STACKING DISTANCE   ",
            masked("#####.##", f.horizontalStackingM * 1000),
            "   mm      = ", masked("###.###", f.horizontalStackingM * 1000 * inchesPerMm), " ins");
  out.print("      VERTICAL STACKING DISTANCE     ", masked("#####.##", f.verticalStackingM * 1000),
            "   mm      = ", masked("###.###", f.verticalStackingM * 1000 * inchesPerMm), " ins");
  out.print("      DIMENSIONAL TOLERANCE (+/-)       ", masked("##.##", f.toleranceMm),
            "   mm      = ", masked("###.###", f.toleranceIn), " ins");
  // With a null screen the report goes without this extra blank line.
  if (screen) screen->print();
  out.print(mountingText(d.mounting).reportLine);
  out.print();
}

template <class Out>
void elementLengthPage(Out& out, const RunValues& run) {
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
  // The reflector and dipole lengths come from the design itself; the element rows supply the
  // directors' lengths.
  lengthLine(d.reflectorLengthMm, "   REFLECTOR");
  lengthLine(d.dipoleLengthMm, "   FOLDED DIPOLE");
  for (int element = 3; isPrinted(element, d); ++element)
    lengthLine(run.elements[element].lengthMm, "   DIRECTOR # ", director(element));
  out.print(dashedLine);
}

template <class Out>
void protrusionHeading(Out& out) {
  out.print();
  out.print("      ***** ELEMENT PROTRUSION FROM BUSHING TO END OF ELEMENT *****");
}

template <class Out>
void protrusionLeadIn(Out& out, PrintTarget* screen, UnitSystem units) {
  if (units == UnitSystem::English) {
    out.print();
    out.print();
  } else if (screen) {
    screen->print();
    screen->print();
  }
}

template <class Out>
void protrusionPage(Out& out, const RunValues& run) {
  const YagiDesign& d = run.design;
  // The layout follows the unit the bushing was given in, not the unit of the diameters. In inches
  // the thickness is shown as answered; in mm it comes from the design's bushingThicknessMm, with
  // more blank lines around the heading.
  if (d.bushing.units == UnitSystem::English) {
    out.print();
    out.print("          ***** ELEMENT PROTUSION FROM BUSHING TO END OF ELEMENT*****");
    out.print();
    out.print("              The thickness of the shoulder bushing is  ", d.bushing.thickness,
              "ins");
    out.print();
  } else {
    out.print();
    out.print();
    out.print("          ***** ELEMENT PROTUSION FROM BUSHING TO END OF ELEMENT*****");
    out.print();
    out.print();
    out.print("              The thickness of the shoulder bushing is  ", d.bushingThicknessMm,
              " mm");
    out.print();
  }
  auto protrusionLine = [&](int element, const auto&... name) {
    // Both units are already in the row, so nothing is converted here, and rows 1 and 2 serve the
    // reflector and the dipole as well.
    const Protrusion& p = run.elements[element].protrusion;
    out.print(name..., tab(33), masked("#####.##", p.mm), tab(58), masked("###.###", p.inches));
  };
  out.print(tab(38), "mm", tab(61), "ins");
  out.print();
  protrusionLine(1, "   REFLECTOR");
  protrusionLine(2, "   FOLDED DIPOLE");
  for (int element = 3; isPrinted(element, d); ++element)
    protrusionLine(element, "   DIRECTOR # ", director(element));
  out.print(dashedLine);
}

template <class Out>
void elementSpacingPage(Out& out, PrintTarget* screen, const RunValues& run) {
  const YagiDesign& d = run.design;
  // Row i holds the distance from element i to element i + 1, so the last element has none to
  // print.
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
  // Each line joins two directors, so the loop stops one row before the last. With 10 elements i
  // runs from 3 to 9, that is from "DIR 1 to DIR 2" down to "DIR 7 to DIR 8".
  for (int i = 3; static_cast<float>(i) <= d.elementCount - 1; ++i)
    out.print("   DIR", director(i), tab(19), "to", tab(25), "DIR", director(i + 1), tab(42),
              spacing(i), tab(58), inches(i));
  out.print(dashedLine);
  // The reminder is for the user at the screen; a report without one ends at the dashed line.
  if (!screen) return;
  screen->print("           PROGRESSIVE SPACING must be included in your calculations");
  screen->print("                    to get the correct boom length.");
}

template <class Out>
void progressiveSpacingPage(Out& out, const RunValues& run) {
  // Positions are running distances from the reflector end of the boom, so row 1 already holds the
  // gap before the reflector and no sums are made here.
  auto at = [&](int element) { return masked("#####.##", run.elements[element].positionMm); };
  auto inches = [&](int element) {
    return masked("###.###", run.elements[element].positionMm * inchesPerMm);
  };
  out.print();
  out.print("      ***** PROGRESSIVE SPACING (from reflector end of the boom)*****");
  out.print();
  out.print(tab(46), "mm", tab(63), " ins");
  out.print();
  out.print("   BOOM TO REFLECTOR ", tab(41), at(1), tab(62), inches(1));
  out.print("   TO FOLDED DIPOLE ", tab(41), at(2), tab(62), inches(2));
  for (int e = 3; e <= printedElements(run.design); ++e) {
    float element = static_cast<float>(e);
    out.print("   TO ELEMENT", element, tab(20), "(director", element - 2, ")", tab(41), at(e),
              tab(62), inches(e));
  }
  out.print(dashedLine);
  // The boom length page starts with its heading and no blank line of its own, so these two keep
  // it apart from the table.
  out.print();
  out.print();
}

template <class Out>
void boomLengthPage(Out& out, const RunValues& run) {
  // This is the length to cut, a separate figure from the boom length in the design details.
  float fabricationMm = run.design.fabricationLengthMm;
  out.print("              ***** BOOM LENGTH REQUIRED FOR FABRICATION *****");
  out.print();
  out.print(tab(23), masked("#####.##", fabricationMm), " mm   = ", tab(42),
            masked("###.###", fabricationMm * inchesPerMm), " ins");
  out.print();
}

template <class Out>
void printedReport(Out& out, const RunValues& run, const ReportStamp& stamp) {
  detailsPage(out, nullptr, run, stamp);
  elementLengthPage(out, run);
  if (run.design.mounting == MountingType::InsulatedThru) {
    protrusionHeading(out);
    // No question is asked here, so the unit is the one stored with the bushing in the design.
    protrusionLeadIn(out, nullptr, run.design.bushing.units);
    protrusionPage(out, run);
  }
  elementSpacingPage(out, nullptr, run);
  progressiveSpacingPage(out, run);
  boomLengthPage(out, run);
}

}  // namespace

void DesignDetailsPage(PrintTarget& out, PrintTarget* screen, const RunValues& run,
                       const ReportStamp& stamp) {
  detailsPage(out, screen, run, stamp);
}

void ElementLengthPage(PrintTarget& out, const RunValues& run) {
  elementLengthPage(out, run);
}

void ProtrusionHeading(PrintTarget& out) {
  protrusionHeading(out);
}

void ProtrusionLeadIn(PrintTarget& out, PrintTarget* screen, UnitSystem units) {
  protrusionLeadIn(out, screen, units);
}

void ProtrusionPage(PrintTarget& out, const RunValues& run) {
  protrusionPage(out, run);
}

void ElementSpacingPage(PrintTarget& out, PrintTarget* screen, const RunValues& run) {
  elementSpacingPage(out, screen, run);
}

void ProgressiveSpacingPage(PrintTarget& out, const RunValues& run) {
  progressiveSpacingPage(out, run);
}

void BoomLengthPage(PrintTarget& out, const RunValues& run) {
  boomLengthPage(out, run);
}

// The template is instantiated for TextTarget itself, so the print calls go straight to that class
// and not through PrintTarget.
void PrintedReport(console::TextTarget& out, const RunValues& run, const ReportStamp& stamp) {
  printedReport(out, run, stamp);
}

void PrintedReport(PrintTarget& out, const RunValues& run, const ReportStamp& stamp) {
  printedReport(out, run, stamp);
}

}  // namespace quendral
