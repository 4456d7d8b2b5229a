/*
 * Checks the step that turns a full set of answers and a director curve into either a finished
 * design or a refusal. designYagi returns one of the two, so the tests unpack it with designed()
 * when figures are expected and with refusalOf() when a fault is. answerRefusal makes the same
 * kind of judgement for the answers up to a given question, and designRecord gives the figures
 * known before the curve is read. Lengths are compared as masked text, which pins the digits a
 * page prints rather than the last bits of a float.
 */
#include "quendral/yagi/design_yagi.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "console/format/format.hpp"
#include "tests/quendral/yagi/yagi_fixture.hpp"

namespace quendral {
namespace {

using console::masked;
using Fault = YagiRefusal::Fault;
using M = MountingType;

// The mask fixes the width, so expected strings carry leading spaces: 349.76 becomes "  349.76". A
// number too big for it is still printed in full, behind a percent sign.
std::string mm(float v) {
  return masked("#####.##", v);
}
std::string in(float v) {
  return masked("###.###", v);
}

// Unpacks a design that is expected to succeed. A refusal is recorded as a failure with its input
// and fault numbers, and an empty RunValues is returned so that the calling test can go on instead
// of ending in a variant exception.
RunValues designed(const YagiAnswers& answers, const CurveValues& curve = shippedCurve()) {
  YagiOutcome design = designYagi(answers, curve);
  if (const YagiRefusal* refusal = std::get_if<YagiRefusal>(&design))
    ADD_FAILURE() << "refused: input " << static_cast<int>(refusal->input) << ", fault "
                  << static_cast<int>(refusal->fault);
  return std::get_if<RunValues>(&design) ? std::get<RunValues>(design) : RunValues{};
}

// Takes the answers by value, so the caller's set stays without a bushing and can be used again.
YagiAnswers withBushing(YagiAnswers answers, UnitSystem units, float thickness) {
  answers.bushing = BushingAnswer{units, thickness};
  return answers;
}

// The worked examples of the report pages: every figure is in the design before a page is
// drawn.
TEST(DesignYagi, FiguresOfTheWorkedExamples) {
  RunValues r = designed(answersAt(432, 10, 4, 20, M::NotInsulated));
  const YagiDesign& d = r.design;
  // Elements are numbered from 1: the reflector, the driven element, then the directors, so
  // director n is elements[n + 2]. A spacing reaches from its element to the next. The boom
  // extends 13 mm past both end elements, hence 13.00 + 1487.16 = 1500.16 for element 10 and
  // 1513.16 for the whole boom.
  struct Figure {
    const char* what;
    std::string shown, expected;
  } figures[] = {
      {"wavelength", mm(d.details.wavelengthMmShown), "  693.96"},
      {"wavelength in", in(d.details.wavelengthInShown), " 27.321"},
      {"gain", masked("##.##", d.gainDbd), "11.77"},
      {"boom length", mm(d.details.boomLengthShownMm), " 1487.16"},
      {"boom correction", mm(d.boomCorrectionMm), "    9.72"},
      {"bandwidth", masked("##.##", d.details.bandwidthMhz), " 6.05"},
      {"horizontal stacking", mm(d.details.horizontalStackingM * 1000), " 1072.49"},
      {"vertical stacking", mm(d.details.verticalStackingM * 1000), "  931.37"},
      {"tolerance", masked("##.##", d.details.toleranceMm), " 2.08"},
      {"tolerance in", in(d.details.toleranceIn), "  0.081"},
      {"reflector", mm(d.reflectorLengthMm), "  349.76"},
      {"folded dipole", mm(d.dipoleLengthMm), "  328.24"},
      {"director 1", mm(r.elements[3].lengthMm), "  315.06"},
      {"director 8", mm(r.elements[10].lengthMm), "  300.00"},
      {"spacing 1", mm(r.elements[1].spacingMm), "  128.38"},
      {"spacing of director 7", mm(r.elements[9].spacingMm), "  229.70"},
      {"reflector position", mm(r.elements[1].positionMm), "   13.00"},
      {"element 10 position", mm(r.elements[10].positionMm), " 1500.16"},
      {"fabrication length", mm(d.fabricationLengthMm), " 1513.16"},
      {"fabrication length in", in(d.fabricationLengthMm * inchesPerMm), " 59.573"},
  };
  for (const Figure& f : figures) EXPECT_EQ(f.shown, f.expected) << f.what;
  EXPECT_EQ(d.horizontalBeamWidth, 33);
  EXPECT_EQ(d.verticalBeamWidth, 38);
  // A frequency outside the known bands leaves this pointer null, as 470 MHz does below, so it
  // must be checked before it is read.
  ASSERT_NE(d.band, nullptr);
  EXPECT_EQ(d.band->reportName, "  70 CM   Band");
  EXPECT_EQ(r.elements[10].spacingMm, 0.0f);  // the last element has none
  EXPECT_EQ(printedElements(d), 10);

  EXPECT_EQ(designed(answersAt(470, 10, 4, 20, M::NotInsulated)).design.band, nullptr);
  // With two elements there is a single spacing, and 26 is the 13 mm at both ends.
  RunValues two = designed(answersAt(144, 2, 4, 20, M::InsulatedFrom));
  EXPECT_EQ(masked("##.##", two.design.gainDbd), " 3.50");
  EXPECT_FLOAT_EQ(two.design.fabricationLengthMm, two.elements[1].spacingMm + 26);
  // The boom is about 103 m long, six digits where the mask has five. The percent sign marks that,
  // and no digit is dropped.
  RunValues far = designed(answersAt(50, 48, 4, 20, M::InsulatedFrom));
  EXPECT_EQ(mm(far.design.fabricationLengthMm), "%103478.23");
  // A count of 10.5 is accepted, but only whole elements are printed.
  EXPECT_EQ(printedElements(designed(answersAt(432, 10.5f, 4, 20, M::NotInsulated)).design), 10);
}

TEST(DesignYagi, TheBushingGivesTheProtrusions) {
  YagiAnswers thru = answersAt(432, 10, 4, 20, M::InsulatedThru);
  RunValues metric = designed(withBushing(thru, UnitSystem::Metric, 3));
  // The protrusion is half of what the element length leaves beside the boom, less the bushing.
  // The reflector is 344.90 mm here, so (344.90 - 20) / 2 - 3 = 159.45 mm.
  struct Row {
    int element;
    const char *mm, *inches;
  } rows[] = {{1, "  159.45", "  6.278"},
              {2, "  151.12", "  5.950"},
              {3, "  142.10", "  5.595"},
              {10, "  134.57", "  5.298"}};
  for (const Row& row : rows) {
    EXPECT_EQ(mm(metric.elements[row.element].protrusion.mm), row.mm) << row.element;
    EXPECT_EQ(in(metric.elements[row.element].protrusion.inches), row.inches) << row.element;
  }
  EXPECT_FLOAT_EQ(metric.design.bushingThicknessMm, 3);

  RunValues inches = designed(withBushing(thru, UnitSystem::English, 0.125f));
  // 0.125 in times 25.4 is 3.175 mm. The design keeps the converted thickness for calculating
  // beside the answer in its own unit.
  EXPECT_FLOAT_EQ(inches.design.bushingThicknessMm, 3.175f);
  EXPECT_EQ(inches.design.bushing.units, UnitSystem::English);
  EXPECT_EQ(inches.design.bushing.thickness, 0.125f);  // as answered, for its page

  // Without a bushing the design is whole all the same: the protrusions are past none.
  RunValues none = designed(thru);
  // Leaving the bushing out gives the same protrusion as one of zero thickness.
  EXPECT_EQ(mm(none.elements[1].protrusion.mm), mm((none.design.reflectorLengthMm - 20) / 2));
}

TEST(DesignYagi, DiametersInInches) {
  // The one unit answer covers both diameters, so 0.1875 and 1 are both read as inches and stored
  // in millimetres.
  YagiAnswers answers = answersAt(432, 10, 0.1875f, 1, M::InsulatedFrom);
  answers.units = UnitSystem::English;
  RunValues r = designed(answers);
  EXPECT_EQ(masked("###.##", r.design.elementDiameterMm), "  4.76");
  EXPECT_EQ(masked("#####.##", r.design.boomDiameterMm), "   25.40");
  EXPECT_EQ(r.design.unitSystem, UnitSystem::English);
}

// Each refusal names the answer to change and what is wrong with it, in the order of the
// questions; the answers after it are not looked at.
TEST(DesignYagi, Refusals) {
  // Changes the unit on a copy, so the numbers in a case are then read as inches.
  auto english = [](YagiAnswers a) {
    a.units = UnitSystem::English;
    return a;
  };
  const YagiAnswers good = answersAt(432, 10, 4, 20, M::NotInsulated);
  // Several cases hold a second bad answer further on to prove the order: -5 MHz comes with one
  // element, one element with a diameter of 0, and a diameter of 0 with a boom of 1e38. The
  // earlier one must be named. NaN is not more than any limit, so it counts as NotPositive for the
  // frequency and TooFew for the elements.
  struct Case {
    const char* what;
    YagiAnswers answers;
    YagiInput input;
    Fault fault;
  } cases[] = {
      {"frequency 0", answersAt(0, 10, 4, 20, M::NotInsulated), YagiInput::Frequency,
       Fault::NotPositive},
      {"frequency -5, count 1", answersAt(-5, 1, 4, 20, M::NotInsulated), YagiInput::Frequency,
       Fault::NotPositive},
      {"frequency NaN", answersAt(NAN, 10, 4, 20, M::NotInsulated), YagiInput::Frequency,
       Fault::NotPositive},
      {"frequency 1e-34", answersAt(1e-34f, 10, 4, 20, M::NotInsulated), YagiInput::Frequency,
       Fault::TooSmall},
      {"1 element", answersAt(432, 1, 0, 20, M::NotInsulated), YagiInput::ElementCount,
       Fault::TooFew},
      {"NaN elements", answersAt(432, NAN, 4, 20, M::NotInsulated), YagiInput::ElementCount,
       Fault::TooFew},
      {"49 elements", answersAt(432, 49, 4, 20, M::NotInsulated), YagiInput::ElementCount,
       Fault::TooMany},
      {"48.5 elements", answersAt(432, 48.5f, 4, 20, M::NotInsulated), YagiInput::ElementCount,
       Fault::TooMany},
      {"element 0", answersAt(432, 10, 0, 1e38f, M::NotInsulated), YagiInput::ElementDiameter,
       Fault::NotPositive},
      {"element 1e-38", answersAt(432, 10, 1e-38f, 20, M::NotInsulated), YagiInput::ElementDiameter,
       Fault::TooSmall},
      {"element 250.43", answersAt(432, 10, 250.43f, 20, M::NotInsulated),
       YagiInput::ElementDiameter, Fault::TooLarge},
      {"element 1e38 in", english(answersAt(432, 10, 1e38f, 1, M::NotInsulated)),
       YagiInput::ElementDiameter, Fault::TooLarge},
      {"boom 1e38 in", english(answersAt(432, 10, 0.1875f, 1e38f, M::InsulatedFrom)),
       YagiInput::BoomDiameter, Fault::OutOfRange},
      {"boom -1e38 in", english(answersAt(432, 10, 0.1875f, -1e38f, M::InsulatedFrom)),
       YagiInput::BoomDiameter, Fault::OutOfRange},
      {"boom 50 mm, mounting 3", answersAt(432, 10, 4, 50, M::NotInsulated),
       YagiInput::BoomDiameter, Fault::BoomTooLarge},
      {"boom 150 mm, mounting 1",
       withBushing(answersAt(144, 10, 4, 150, M::InsulatedThru), UnitSystem::Metric, 3e38f),
       YagiInput::BoomDiameter, Fault::BoomTooLarge},
      {"bushing 3e38 mm",
       withBushing(answersAt(432, 10, 4, 20, M::InsulatedThru), UnitSystem::Metric, 3e38f),
       YagiInput::Bushing, Fault::OutOfRange},
      {"bushing 1e38 in",
       withBushing(answersAt(432, 10, 4, 20, M::InsulatedThru), UnitSystem::English, 1e38f),
       YagiInput::Bushing, Fault::OutOfRange},
  };
  for (const Case& c : cases) {
    // Adds the name of the case to a failure message, since the checks below are the same for the
    // whole table.
    SCOPED_TRACE(c.what);
    std::optional<YagiRefusal> refusal = refusalOf(designYagi(c.answers, shippedCurve()));
    // The refusal is read through the optional next, so a case that was accepted must stop the
    // test here.
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->input, c.input);
    EXPECT_EQ(refusal->fault, c.fault);
  }
  // The set the cases vary is itself accepted, so a refusal above comes from the changed answer.
  EXPECT_FALSE(refusalOf(designYagi(good, shippedCurve())));
  // Mounting 2 corrects for no boom; a 400 mm boom at 50 MHz is still on the table.
  EXPECT_FALSE(refusalOf(designYagi(answersAt(144, 10, 4, 150, M::InsulatedFrom), shippedCurve())));
  EXPECT_FALSE(refusalOf(designYagi(answersAt(50, 10, 4, 400, M::NotInsulated), shippedCurve())));
}

TEST(DesignYagi, ABoomOffTheCorrectionTableSaysByHowMuch) {
  // The boom can be judged only once the mounting is known, so the check is asked for at the
  // mounting question. The refusal carries what the screen needs: 150 / 2081.89 = 0.07205 for the
  // ratio, and 0.07 of the wavelength, 145.73 mm, for the limit.
  std::optional<YagiRefusal> over =
      answerRefusal(answersAt(144, 10, 4, 150, M::NotInsulated), YagiInput::Mounting);
  ASSERT_TRUE(over);
  EXPECT_EQ(masked(".#####", over->boomRatio), ".07205");
  EXPECT_GT(over->boomRatio, boomRatioLimit);  // the screen's blinking title
  EXPECT_EQ(masked("###.##", over->boomLimitMm), "145.73");
  EXPECT_EQ(over->frequency, 144);

  // A ratio of exactly the limit (a wavelength of 1 m, a 70 mm boom) is refused too.
  std::optional<YagiRefusal> edge =
      answerRefusal(answersAt(299.792458f, 10, 4, 70, M::NotInsulated), YagiInput::Mounting);
  ASSERT_TRUE(edge);
  // The ratio equals the limit exactly here, while the case above exceeds it. That difference
  // decides whether the title is shown.
  EXPECT_EQ(edge->boomRatio, boomRatioLimit);

  // 1050 MHz is not a row of the printed boom table. The limit comes from its own wavelength,
  // 285.52 mm times 0.07, which is 19.99 mm.
  YagiRefusal at1050 =
      *refusalOf(designYagi(answersAt(1050, 10, 4, 50, M::InsulatedThru), shippedCurve()));
  EXPECT_EQ(refusalReason(at1050),
            "boom too large for correction calculation (under 19.99 mm at 1050 MHz)");
}

// The questions refuse each answer as it is given, with the later ones not asked yet: the
// frequency with the longest design, the boom with a mounting that corrects for it.
TEST(DesignYagi, EachAnswerAsTheQuestionsTakeIt) {
  // The zeros stand for questions not reached yet. They would be refused if looked at, so a clear
  // result for the frequency shows that the check stops at the input named.
  YagiAnswers asked = answersAt(432, 0, 0, 0, M::None);
  asked.units = UnitSystem::English;
  EXPECT_FALSE(answerRefusal(asked, YagiInput::Frequency));
  EXPECT_EQ(answerRefusal(asked, YagiInput::ElementCount)->fault, Fault::TooFew);
  asked.elementCount = 10;
  asked.elementDiameter = 0.1875f;
  asked.boomDiameter = 1e38f;  // out of range, asked next
  EXPECT_FALSE(answerRefusal(asked, YagiInput::ElementDiameter));
  // The same record now fails, only because the check reaches one question further.
  EXPECT_EQ(answerRefusal(asked, YagiInput::BoomDiameter)->fault, Fault::OutOfRange);

  // The record already has the boom ratio, 20 / 693.96, and the correction, which is what the
  // criteria page shows before the calculation starts.
  YagiDesign record = designRecord(answersAt(432, 10, 4, 20, M::InsulatedThru));
  EXPECT_EQ(mm(record.boomCorrectionMm), "    4.86");
  EXPECT_EQ(masked(".#####", record.boomRatio), ".02882");
  EXPECT_EQ(record.reflectorLengthMm, 0);  // the curve is read after the criteria
}

TEST(DesignYagi, ACurveItemWithoutALengthIsTheCurvesFault) {
  CurveValues curve = shippedCurve();
  // The index counts from 0, so this is director 3. The value is a finite float, but doubling it
  // passes the float limit and leaves the director without a length.
  curve[2] = 3e38f;
  std::optional<YagiRefusal> refusal =
      refusalOf(designYagi(answersAt(432, 5, 4, 20, M::NotInsulated), curve));
  ASSERT_TRUE(refusal);
  // The fault is put on the curve and not on one of the typed answers, since changing an answer
  // would not cure it.
  EXPECT_EQ(refusal->input, YagiInput::CurveFile);
  EXPECT_EQ(refusal->fault, Fault::NoLength);
  EXPECT_EQ(refusal->director, 3);  // though five elements print only three directors
}

TEST(DesignYagi, ReasonsAsTheCommandLineStatesThem) {
  // A refusal needs only its input and fault. The further members matter for the boom, where the
  // frequency and the limit enter the text and 48.577 is rounded to 48.58, while the ratio does
  // not appear.
  struct Case {
    YagiRefusal refusal;
    const char* reason;
  } cases[] = {
      {{YagiInput::Frequency, Fault::NotPositive}, "the CENTER FREQUENCY must be more than 0 MHz"},
      {{YagiInput::ElementCount, Fault::TooMany},
       "the total number of elements this program can handle is 48"},
      {{YagiInput::ElementDiameter, Fault::TooLarge},
       "the ELEMENT DIAMETER is too large to design for"},
      {{YagiInput::Bushing, Fault::OutOfRange},
       "the shoulder bushing thickness is out of range for the design"},
      {{YagiInput::BoomDiameter, Fault::BoomTooLarge, 432, 0.1f, 48.577f},
       "boom too large for correction calculation (under 48.58 mm at 432 MHz)"},
  };
  for (const Case& c : cases) EXPECT_EQ(refusalReason(c.refusal), c.reason);
}

}  // namespace
}  // namespace quendral
