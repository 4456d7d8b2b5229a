#include "quendral/yagi/design_input.hpp"

#include <string>

#include "console/format.hpp"
#include "quendral/answers.hpp"
#include "quendral/yagi/figures.hpp"

namespace quendral {

using console::masked;
using console::PrintConsole;

namespace {

constexpr float maxElements = ElementTable::maxElements;

// The design as far as its answers go, with the spacings and beam widths of its element count
// (of the longest design while the count is not asked yet) and, once the element diameter is
// known, its reflector and driven element: whether the figures that the screens and report
// will show from these answers are all numbers.
bool isDesignable(YagiDesign d) {
  RunValues trial;
  if (d.elementCount == 0) d.elementCount = maxElements;
  d.wavelength = wavelengthFor(d.frequency);
  d.wavelengthMm = 1000 * d.wavelength;
  trial.design = d;
  applyBoomCorrection(trial.design);
  computeSpacings(trial.design, trial.elements);
  computeBeamWidths(trial.design);
  if (d.elementDiameterMm != 0) {
    trial.design.radiusRatio = radiusRatioFor(d.elementDiameterMm, d.wavelengthMm);
    computeReflectorAndDipole(trial.design);
  }
  return isShowable(trial);
}

}  // namespace

std::string_view frequencyRefusal(float frequency) {
  if (!(frequency > 0)) return "            The CENTER FREQUENCY must be more than 0 MHz";
  YagiDesign trial;
  trial.frequency = frequency;
  // Only a frequency near 0 has figures too large for a float.
  if (!isDesignable(trial)) return "            The CENTER FREQUENCY is too small to design for";
  return {};
}

std::string_view elementCountRefusal(float elementCount) {
  if (elementCount >= 2) return {};
  return "            At least 2 ELEMENTS are needed (REFLECTOR and DRIVEN ELEMENT)";
}

std::string_view elementDiameterRefusal(YagiDesign trial, float diameterMm) {
  if (!(diameterMm > 0)) return "            The ELEMENT DIAMETER must be more than 0";
  trial.elementDiameterMm = diameterMm;
  if (isDesignable(trial)) return {};
  if (radiusRatioFor(diameterMm, 1000 * trial.wavelength) < referenceRadiusRatio)
    return "            The ELEMENT DIAMETER is too small to design for";
  return "            The ELEMENT DIAMETER is too large to design for";
}

// The mounting is asked later: the boom must serve the mountings that correct for it too.
std::string_view boomDiameterRefusal(YagiDesign trial, float diameterMm) {
  trial.boomDiameterMm = diameterMm;
  trial.mounting = MountingType::NotInsulated;
  if (isDesignable(trial)) return {};
  return "            The BOOM DIAMETER is out of range for the design";
}

namespace {

// The two diameter questions of a unit system, and what one unit of their answers is in mm.
struct DiameterQuestions {
  std::string_view element;
  std::string_view boom;
  float mmPerUnit;
};

constexpr DiameterQuestions metricQuestions = {
    "            What is the ELEMENT DIAMETER (in mm)               ",
    "            What is the BOOM DIAMETER (in mm)                  ", 1};
constexpr DiameterQuestions englishQuestions = {
    "            What is the ELEMENT DIAMETER (in inches)           ",
    "            What is the BOOM DIAMETER (in inches)              ", mmPerInch};

Next TooManyElementsScreen(PrintConsole& con) {
  con.cls();
  con.color(yellow, blue);
  con.locate(5, 25);
  con.color(blinkingWhite);
  con.print("***** TO MANY ELEMENTS *****");
  con.color(yellow, blue);
  con.locate(10, 20);
  con.print("          THE TOTAL NUMBER OF ELEMENTS THIS PROGRAM CAN HANDLE IS 48");
  con.print();
  con.print();
  con.print("    TOTAL NUMBER OF ELEMENTS =  REFLECTOR, DRIVEN ELEMENT AND ALL DIRECTORS");
  con.locate(24, 15);
  con.color(brightWhite, blue);
  std::string answer = con.askText("Do you wish to reduce the number of elements <Y/Q>  ");
  if (answered(answer, 'Q')) return Next::Termination;
  if (answered(answer, 'Y')) {
    con.color(yellow, blue);
    con.cls();
  }
  return Next::MainMenu;
}

void CriteriaScreen(PrintConsole& con, const YagiDesign& d) {
  con.cls();
  con.color(yellow, blue);
  con.print();
  con.print();
  con.print("            ***** GENERAL CRITERIA FOR THE DESIRED ANTENNA *****");
  con.print("   " + std::string(72, '-'));
  con.print();
  con.print("        1.  DESIGN FREQUENCY   :   ", masked("####.##", d.frequency), "  Mhz");
  con.print("        2.  NUMBER OF ELEMENTS :    ", d.elementCount);
  con.print("        3.  ELEMENT DIAMETER   :    ", masked("###.##", d.elementDiameterMm),
            "  mm    = ", masked("###.###", d.elementDiameterMm * inchesPerMm), "  ins");
  con.print("        4.  BOOM DIAMETER      :  ", masked("#####.##", d.boomDiameterMm),
            "  mm    = ", masked("###.###", d.boomDiameterMm * inchesPerMm), "  ins");
  con.print("        5.  BOOM CORRECTION FACTOR", masked("#####.##", d.boomCorrectionMm),
            "  mm    = ", masked("###.###", d.boomCorrectionMm / mmPerInch), "  ins");
  con.print("        6.  QR5TK design with tapered spacing  to optimise gain");
  con.print();
  con.print();
  con.print();
  for (std::string_view line : mountingText(d.mounting).criteriaNote) con.print(line);
}

// Until the answer is Y or Q: any other answer shows the screen again.
Next BoomTooLargeScreen(PrintConsole& con, const YagiDesign& d) {
  for (;;) {
    con.color(yellow, blue);
    con.cls();
    con.print();
    if (d.boomRatio > boomRatioLimit) {
      con.color(blinkingWhite);
      con.print("           ***** BOOM TOO LARGE FOR CORRECTION CALCULATION *****");
    }
    con.print();
    con.print();
    con.color(yellow, blue);
    con.print("        The frequency you have selected is:       ", masked("####.##", d.frequency),
              "  Mhz ");
    con.print();
    con.print(
        "        The boom diameter you have selected is:  ", masked("#####.##", d.boomDiameterMm),
        " mm =", masked("###.###", d.boomDiameterMm * inchesPerMm), " ins");
    con.print();
    con.print("        The MAXIMUM boom diameters for each band are:");
    con.print();
    con.print("        FREQ            BAND              MM             INCHES");
    con.print(" " + std::string(66, '-'));
    con.print();
    for (const Band& band : BandTable) {
      float maximumMm = maximumBoomDiameterMm(band);
      con.print(band.limitLabel, masked("####.##", maximumMm), "          ",
                masked("###.###", maximumMm / mmPerInch));
    }
    con.color(brightWhite, blue);
    con.print();
    con.print();
    con.locate(24, 15);
    std::string answer = con.askText("Do you want to change the boom diameter <Y/Q> ");
    if (answered(answer, 'Y')) {
      con.color(yellow, blue);
      con.cls();
      return Next::MainMenu;
    }
    if (answered(answer, 'Q')) return Next::Termination;
  }
}

}  // namespace

std::optional<Next> DesignQuestions(PrintConsole& con, YagiDesign& d) {
  con.color(yellow, blue);
  con.cls();
  con.print();
  con.print("                       ***** ANTENNA DESIGN *****");
  con.print();
  d.frequency = askNumberUntil(
      con, "            What is the CENTER FREQUENCY of the ANTENNA in MHz ", frequencyRefusal);
  d.wavelength = wavelengthFor(d.frequency);
  con.print();
  d.elementCount = askNumberUntil(
      con, "            How many ELEMENTS                                  ", elementCountRefusal);
  if (d.elementCount > maxElements) {
    con.cls();
    return TooManyElementsScreen(con);
  }

  con.print();
  con.print("            The program uses ENGLISH and METRIC units.");
  con.print();
  std::string unit = con.askText("            Which unit would you like to use - <E/M>           ");
  d.unitSystem = answered(unit, 'E') ? UnitSystem::English : UnitSystem::Metric;
  const DiameterQuestions& asked =
      d.unitSystem == UnitSystem::English ? englishQuestions : metricQuestions;
  con.print();
  float elementDiameter = askNumberUntil(con, asked.element, [&](float answer) {
    return elementDiameterRefusal(d, answer * asked.mmPerUnit);
  });
  d.elementDiameterMm = elementDiameter * asked.mmPerUnit;
  d.wavelengthMm = 1000 * d.wavelength;
  d.radiusRatio = radiusRatioFor(d.elementDiameterMm, d.wavelengthMm);
  con.print();
  float boomDiameter = askNumberUntil(con, asked.boom, [&](float answer) {
    return boomDiameterRefusal(d, answer * asked.mmPerUnit);
  });
  d.boomDiameterMm = boomDiameter * asked.mmPerUnit;

  con.print();
  con.print("            ELEMENTS can be:");
  con.print();
  for (const MountingText& text : MountingTable) {
    con.print(text.choiceLine);
    con.print();
  }
  con.color(brightWhite, blue);
  std::string mounting = con.askText("            Select ELEMENT mounting         <1, 2, or 3>   ");
  if (mounting == "1")
    d.mounting = MountingType::InsulatedThru;
  else if (mounting == "3")
    d.mounting = MountingType::NotInsulated;
  else
    d.mounting = MountingType::InsulatedFrom;  // "2" and every other answer
  return std::nullopt;
}

std::optional<Next> CriteriaConfirmation(PrintConsole& con, const YagiDesign& d) {
  for (;;) {
    CriteriaScreen(con, d);
    if (d.boomRatio >= boomRatioLimit) return BoomTooLargeScreen(con, d);
    con.print();
    con.color(brightWhite, blue);
    con.locate(24, 22);
    std::string answer = con.askText("Is this criteria correct   <Y/N> ");
    if (answered(answer, 'Y')) return std::nullopt;
    if (answered(answer, 'N')) {
      con.cls();
      return Next::MainMenu;
    }
  }
}

}  // namespace quendral
