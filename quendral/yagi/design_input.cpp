/*
 * Asks for the values of a Yagi design and has them confirmed. DesignQuestions fills the answers
 * one by one and rebuilds the design record from them as it goes; CriteriaConfirmation then shows
 * that record and checks the boom against the chosen mounting. Both return no value when the
 * design may go on, and a Next when the user is to leave it. Going back to the main menu empties
 * the run's values, so a correction means answering the questions again.
 */
#include "quendral/yagi/design_input.hpp"

#include <string>

#include "console/format/format.hpp"
#include "quendral/answers.hpp"
#include "quendral/yagi/figures.hpp"

namespace quendral {

using console::masked;
using console::PrintConsole;

namespace {

using Fault = YagiRefusal::Fault;

struct RefusalText {
  YagiInput input;
  Fault fault;
  std::string_view line;
};

// Not every refusal has a line here. Too many elements and a boom too large for its mounting have
// screens of their own, and adding a line for the first would keep its screen from being reached.
constexpr RefusalText refusalTexts[] = {
    {YagiInput::Frequency, Fault::NotPositive,
     "            The CENTER FREQUENCY must be more than 0 MHz"},
    {YagiInput::Frequency, Fault::TooSmall,
     "            The CENTER FREQUENCY is too small to design for"},
    {YagiInput::ElementCount, Fault::TooFew,
     "            At least 2 ELEMENTS are needed (REFLECTOR and DRIVEN ELEMENT)"},
    {YagiInput::ElementDiameter, Fault::NotPositive,
     "            The ELEMENT DIAMETER must be more than 0"},
    {YagiInput::ElementDiameter, Fault::TooSmall,
     "            The ELEMENT DIAMETER is too small to design for"},
    {YagiInput::ElementDiameter, Fault::TooLarge,
     "            The ELEMENT DIAMETER is too large to design for"},
    {YagiInput::BoomDiameter, Fault::OutOfRange,
     "            The BOOM DIAMETER is out of range for the design"},
    {YagiInput::Bushing, Fault::OutOfRange,
     "         The shoulder bushing thickness is out of range for the design"},
};

}  // namespace

// An empty view stands both for no refusal and for a refusal without a line. A caller that must
// tell them apart has to ask answerRefusal itself, as DesignQuestions does for the element count.
std::string_view refusalLine(const std::optional<YagiRefusal>& refusal) {
  if (refusal)
    for (const RefusalText& text : refusalTexts)
      if (text.input == refusal->input && text.fault == refusal->fault) return text.line;
  return {};
}

namespace {

// The two diameter questions of a unit system.
struct DiameterQuestions {
  std::string_view element;
  std::string_view boom;
};

constexpr DiameterQuestions metricQuestions = {
    "            What is the ELEMENT DIAMETER (in mm)               ",
    "            What is the BOOM DIAMETER (in mm)                  "};
constexpr DiameterQuestions englishQuestions = {
    "            What is the ELEMENT DIAMETER (in inches)           ",
    "            What is the BOOM DIAMETER (in inches)              "};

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
  // Y and an unlisted answer both lead to the main menu; Y just clears the screen first. The count
  // cannot be changed on its own.
  if (answered(answer, 'Y')) {
    con.color(yellow, blue);
    con.cls();
  }
  return Next::MainMenu;
}

// Reads the record, whose diameters are in millimetres whichever unit was used for the answers,
// and derives the inch columns from them.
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
  // This line divides by 25.4 where the diameters above are multiplied by 0.03937. For 4.7625 mm
  // the first gives 0.1875 and the second 0.1874996, so exchanging them can alter the last digit
  // shown.
  con.print("        5.  BOOM CORRECTION FACTOR", masked("#####.##", d.boomCorrectionMm),
            "  mm    = ", masked("###.###", d.boomCorrectionMm / mmPerInch), "  ins");
  con.print("        6.  QR5TK design with tapered spacing  to optimise gain");
  con.print();
  con.print();
  con.print();
  // The notes differ in length and bring their own blank rows, so nothing may rely on a fixed row
  // after them.
  for (std::string_view line : mountingText(d.mounting).criteriaNote) con.print(line);
}

// Until the answer is Y or Q: any other answer shows the screen again.
Next BoomTooLargeScreen(PrintConsole& con, const YagiDesign& d, const YagiRefusal& refusal) {
  for (;;) {
    con.color(yellow, blue);
    con.cls();
    con.print();
    // The heading is tied to the ratio limit, because the caller brings every refusal found at the
    // mounting step here. One with a ratio within the limit shows the same page without it.
    if (refusal.boomRatio > boomRatioLimit) {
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
      // The limit is worked out for the band, not for the entered frequency, so the table is the
      // same for every design.
      float maximumMm = maximumBoomDiameterMm(band);
      con.print(band.limitLabel, masked("####.##", maximumMm), "          ",
                masked("###.###", maximumMm / mmPerInch));
    }
    con.color(brightWhite, blue);
    con.print();
    con.print();
    con.locate(24, 15);
    std::string answer = con.askText("Do you want to change the boom diameter <Y/Q> ");
    // Despite the wording, Y leads to the main menu and not back to the boom question alone.
    if (answered(answer, 'Y')) {
      con.color(yellow, blue);
      con.cls();
      return Next::MainMenu;
    }
    if (answered(answer, 'Q')) return Next::Termination;
  }
}

}  // namespace

// The order of the questions matters: the unit must be known before the diameters, which are given
// and checked in it, and the mounting comes last because the boom limit depends on it.
std::optional<Next> DesignQuestions(PrintConsole& con, YagiAnswers& a, YagiDesign& record) {
  // A number question refuses what its answer cannot be designed with; the answer taken goes
  // into the record.
  auto ask = [&](std::string_view prompt, float& answer, YagiInput input) {
    // The value is stored before it is checked, since answerRefusal looks at the whole set of
    // answers and not at a single number. The reference must therefore be a field of the same
    // answers, and a refused value stays there until the next one replaces it.
    answer = askNumberUntil(con, prompt, [&](float value) {
      answer = value;
      return refusalLine(answerRefusal(a, input));
    });
    // The record is rebuilt whole from the answers so far, so figures that depend on several of
    // them cannot go out of step.
    record = designRecord(a);
  };
  con.color(yellow, blue);
  con.cls();
  con.print();
  con.print("                       ***** ANTENNA DESIGN *****");
  con.print();
  ask("            What is the CENTER FREQUENCY of the ANTENNA in MHz ", a.frequency,
      YagiInput::Frequency);
  con.print();
  ask("            How many ELEMENTS                                  ", a.elementCount,
      YagiInput::ElementCount);
  // An excessive count gets through the question because it has no refusal line, so it is looked
  // for again here, before the remaining questions are asked.
  if (answerRefusal(a, YagiInput::ElementCount)) {  // too many: a screen of its own
    con.cls();
    return TooManyElementsScreen(con);
  }

  con.print();
  con.print("            The program uses ENGLISH and METRIC units.");
  con.print();
  std::string unit = con.askText("            Which unit would you like to use - <E/M>           ");
  // Only E selects English; an empty or unlisted answer means metric.
  a.units = answered(unit, 'E') ? UnitSystem::English : UnitSystem::Metric;
  record = designRecord(a);
  const DiameterQuestions& asked =
      a.units == UnitSystem::English ? englishQuestions : metricQuestions;
  con.print();
  ask(asked.element, a.elementDiameter, YagiInput::ElementDiameter);
  con.print();
  ask(asked.boom, a.boomDiameter, YagiInput::BoomDiameter);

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
    a.mounting = MountingType::InsulatedThru;
  else if (mounting == "3")
    a.mounting = MountingType::NotInsulated;
  else
    a.mounting = MountingType::InsulatedFrom;  // "2" and every other answer
  // Needed once more because the boom figures depend on the mounting just chosen.
  record = designRecord(a);
  return std::nullopt;
}

// Neither the answers nor the record can change in here, so another round of the loop shows the
// same figures. It comes round when the answer is neither Y nor N.
std::optional<Next> CriteriaConfirmation(PrintConsole& con, const YagiAnswers& answers,
                                         const YagiDesign& record) {
  for (;;) {
    CriteriaScreen(con, record);
    // Checked here and not at the boom question, because the mounting was not yet known there. The
    // refusal screen clears the page just drawn, and its choice is returned as it is.
    if (std::optional<YagiRefusal> refusal = answerRefusal(answers, YagiInput::Mounting))
      return BoomTooLargeScreen(con, record, *refusal);
    con.print();
    con.color(brightWhite, blue);
    con.locate(24, 22);
    std::string answer = con.askText("Is this criteria correct   <Y/N> ");
    if (answered(answer, 'Y')) return std::nullopt;
    // N returns to the main menu, where the entered values are dropped.
    if (answered(answer, 'N')) {
      con.cls();
      return Next::MainMenu;
    }
  }
}

}  // namespace quendral
