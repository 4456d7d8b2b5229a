#include "quendral/yagi/design_input.hpp"

#include <cmath>
#include <string>

#include "console/format.hpp"
#include "quendral/answers.hpp"
#include "quendral/yagi/figures.hpp"

namespace quendral {

using console::masked;
using console::PrintConsole;

namespace {

constexpr float maxElements = ElementTable::maxElements;

// A number question that refuses what the design cannot compute with: a short message, then
// the question again, as a number question does after "Redo from start".
float askNumberUntil(PrintConsole& con, std::string_view prompt, bool (*accepted)(float),
                     std::string_view refusal) {
  for (;;) {
    float value = con.askNumber(prompt);
    if (accepted(value)) return value;
    con.print(refusal);
  }
}

// Above 0, and not so small that the longest figure of the design (a boom of some 18
// wavelengths, in mm) would be too large to hold.
bool hasWavelength(float frequency) {
  return frequency > 0 && std::isfinite(wavelengthFor(frequency) * 1000 * 18);
}

bool hasReflectorAndDriver(float elementCount) {
  return elementCount >= 2;
}

bool isPositive(float diameter) {
  return diameter > 0;
}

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
  d.frequency =
      askNumberUntil(con, "            What is the CENTER FREQUENCY of the ANTENNA in MHz ",
                     hasWavelength, "            The CENTER FREQUENCY must be more than 0 MHz");
  d.wavelength = wavelengthFor(d.frequency);
  con.print();
  d.elementCount = askNumberUntil(
      con, "            How many ELEMENTS                                  ", hasReflectorAndDriver,
      "            At least 2 ELEMENTS are needed (REFLECTOR and DRIVEN ELEMENT)");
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
  float elementDiameter = askNumberUntil(con, asked.element, isPositive,
                                         "            The ELEMENT DIAMETER must be more than 0");
  d.elementDiameterMm = elementDiameter * asked.mmPerUnit;
  d.wavelengthMm = 1000 * d.wavelength;
  d.radiusRatio = radiusRatioFor(d.elementDiameterMm, d.wavelengthMm);
  con.print();
  d.boomDiameterMm = con.askNumber(asked.boom) * asked.mmPerUnit;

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
