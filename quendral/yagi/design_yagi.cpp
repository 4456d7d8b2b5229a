/*
 * Works out a whole Yagi design from the answers, or names the answer that cannot be designed. An
 * answer's range is mostly not a fixed limit: the real formulas are run on a throwaway design, and
 * the answer is refused when a figure comes out infinite or NaN. designYagi() tries the answers in
 * the order of the questions and stops at the first refusal; designChecked() then brings in the
 * curve and, last, the bushing. The steps share one RunValues and read figures that earlier steps
 * left in it, so their order matters.
 */
#include "quendral/yagi/design_yagi.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

#include "console/cli/design_output.hpp"
#include "console/format/format.hpp"

namespace quendral {

namespace {

using Fault = YagiRefusal::Fault;

// A float, because the element count is one and may carry a fraction.
constexpr float maxElements = ElementTable::maxElements;

// Needs the element lengths in place. It fills the rows up to the table's end whatever the element
// count, and runs again once a bushing thickness is known.
void computeProtrusions(RunValues& run) {
  const YagiDesign& d = run.design;
  auto past = [&](float lengthMm) {
    return protrusionFor(lengthMm, d.bushingThicknessMm, d.boomDiameterMm);
  };
  run.elements[1].protrusion = past(d.reflectorLengthMm);
  run.elements[2].protrusion = past(d.dipoleLengthMm);
  for (int element = 3; element <= ElementTable::maxElements; ++element)
    run.elements[element].protrusion = past(run.elements[element].lengthMm);
}

// What the pages show beyond the spacings, beam widths and element lengths.
void computeShownFigures(RunValues& run) {
  // Spacings and beam widths must already be set: the gain reads the boom's wavelengths, the
  // stacking distances divide by the beam widths and the positions add up the spacings.
  YagiDesign& d = run.design;
  d.gainDbd = gainFor(d.boomWavelengths);
  d.details = designFiguresFor(d);
  d.band = bandFor(d.frequency);
  computePositions(d, run.elements);
  computeProtrusions(run);
}

// True when every figure that the design's screens and report show, or that they are worked
// out from, is a number (the bushing's protrusions included).
bool isShowable(const RunValues& run) {
  const YagiDesign& d = run.design;
  const DesignFigures& f = d.details;
  if (!console::allFinite({d.frequency, d.wavelength, d.wavelengthMm, d.elementCount,
                           d.elementDiameterMm, d.boomDiameterMm, d.radiusRatio, d.boomRatio,
                           d.boomCorrectionMm, d.boomLengthMm, d.boomWavelengths,
                           f.boomLengthShownMm, d.horizontalBeamWidth, d.verticalBeamWidth,
                           d.reflectorLengthMm, d.dipoleLengthMm, d.bushingThicknessMm}))
    return false;
  // The stacking distances are tested in mm, since a value that fits a float in metres can
  // overflow once multiplied by 1000.
  if (!console::allFinite({d.gainDbd, f.horizontalStackingM * 1000, f.verticalStackingM * 1000,
                           f.bandwidthMhz, f.toleranceMm, f.toleranceIn, f.wavelengthMmShown,
                           f.wavelengthInShown, d.fabricationLengthMm}))
    return false;
  // Rows are tested whatever the element count, so a director without a length fails the design
  // even when it lies beyond the last element used.
  for (const ElementRow& row : run.elements.rows)
    if (!console::allFinite({row.curveValue, row.lengthMm, row.spacingMm, row.positionMm,
                             row.protrusion.mm, row.protrusion.inches}))
      return false;
  return true;
}

// The design as far as its answers go, `asked` the last one given, with the spacings and beam
// widths of its element count (of the longest design while the count is not asked yet) and,
// once the element diameter is known, its reflector and driven element: whether the figures
// that the screens and report will show from these answers are all numbers. The mounting is
// asked after the boom: the boom must serve the mountings that correct for it too.
bool isDesignable(const YagiAnswers& a, YagiInput asked) {
  // The curve plays no part in this trial; director lengths are judged in designChecked().
  RunValues trial;
  YagiDesign& d = trial.design;
  d.frequency = a.frequency;
  d.wavelength = wavelengthFor(d.frequency);
  d.wavelengthMm = 1000 * d.wavelength;
  // The comparisons with `asked` rely on YagiInput being declared in the order of the questions.
  d.elementCount = asked > YagiInput::ElementCount ? a.elementCount : maxElements;
  if (asked >= YagiInput::ElementDiameter) {
    d.elementDiameterMm = inMm(a.elementDiameter, a.units);
    d.radiusRatio = radiusRatioFor(d.elementDiameterMm, d.wavelengthMm);
  }
  if (asked >= YagiInput::BoomDiameter) {
    d.boomDiameterMm = inMm(a.boomDiameter, a.units);
    // NotInsulated takes the full table correction, twice that of InsulatedThru, so it is the
    // harder case. A boom past the table gets a correction of 0 and can pass here; answerRefusal()
    // turns it down at the mounting.
    d.mounting = MountingType::NotInsulated;
  }
  applyBoomCorrection(d);
  computeSpacings(d, trial.elements);
  computeBeamWidths(d);
  // Without a diameter there is no radius ratio, and thicknessCorrection() would return NaN and
  // fail a good frequency.
  if (d.elementDiameterMm != 0) computeReflectorAndDipole(d);
  computeShownFigures(trial);
  return isShowable(trial);
}

// Bushing and CurveFile are left out because they can only be judged once the element lengths are
// known.
constexpr YagiInput answersInOrder[] = {YagiInput::Frequency, YagiInput::ElementCount,
                                        YagiInput::ElementDiameter, YagiInput::BoomDiameter,
                                        YagiInput::Mounting};

// What the command line says of each refusal of an answer.
struct Reason {
  YagiInput input;
  Fault fault;
  std::string_view text;
};

// A refusal is looked up by input and fault together, so a new pair needs a row here or its text
// comes out empty. The TooMany text spells out its count and has to change along with
// ElementTable::maxElements.
constexpr Reason reasons[] = {
    {YagiInput::Frequency, Fault::NotPositive, "the CENTER FREQUENCY must be more than 0 MHz"},
    {YagiInput::Frequency, Fault::TooSmall, "the CENTER FREQUENCY is too small to design for"},
    {YagiInput::ElementCount, Fault::TooFew,
     "at least 2 ELEMENTS are needed (REFLECTOR and DRIVEN ELEMENT)"},
    {YagiInput::ElementCount, Fault::TooMany,
     "the total number of elements this program can handle is 48"},
    {YagiInput::ElementDiameter, Fault::NotPositive, "the ELEMENT DIAMETER must be more than 0"},
    {YagiInput::ElementDiameter, Fault::TooSmall,
     "the ELEMENT DIAMETER is too small to design for"},
    {YagiInput::ElementDiameter, Fault::TooLarge,
     "the ELEMENT DIAMETER is too large to design for"},
    {YagiInput::BoomDiameter, Fault::OutOfRange,
     "the BOOM DIAMETER is out of range for the design"},
    {YagiInput::BoomDiameter, Fault::BoomTooLarge, "boom too large for correction calculation"},
    {YagiInput::Bushing, Fault::OutOfRange,
     "the shoulder bushing thickness is out of range for the design"},
};

}  // namespace

float inMm(float answer, UnitSystem units) {
  return answer * (units == UnitSystem::English ? mmPerInch : 1);
}

// The boom correction comes last because it reads the wavelength, the boom diameter and the
// mounting.
YagiDesign designRecord(const YagiAnswers& a) {
  YagiDesign d;
  d.frequency = a.frequency;
  d.wavelength = wavelengthFor(a.frequency);
  d.wavelengthMm = 1000 * d.wavelength;
  d.elementCount = a.elementCount;
  d.unitSystem = a.units;
  d.elementDiameterMm = inMm(a.elementDiameter, a.units);
  d.radiusRatio = radiusRatioFor(d.elementDiameterMm, d.wavelengthMm);
  d.boomDiameterMm = inMm(a.boomDiameter, a.units);
  d.mounting = a.mounting;
  applyBoomCorrection(d);
  return d;
}

std::optional<YagiRefusal> answerRefusal(const YagiAnswers& a, YagiInput answer) {
  switch (answer) {
    case YagiInput::Frequency:
      // Written as a negated comparison so that NaN is refused as well; the element count and
      // diameter do the same.
      if (!(a.frequency > 0)) return YagiRefusal{answer, Fault::NotPositive};
      // Only a frequency near 0 has figures too large for a float.
      if (!isDesignable(a, answer)) return YagiRefusal{answer, Fault::TooSmall};
      break;
    case YagiInput::ElementCount:
      if (!(a.elementCount >= 2)) return YagiRefusal{answer, Fault::TooFew};
      if (a.elementCount > maxElements) return YagiRefusal{answer, Fault::TooMany};
      break;
    case YagiInput::ElementDiameter: {
      float mm = inMm(a.elementDiameter, a.units);
      if (!(mm > 0)) return YagiRefusal{answer, Fault::NotPositive};
      if (isDesignable(a, answer)) break;
      // The trial says only that the diameter fails, so the side is told from the reference ratio.
      // At a wavelength of 1000 mm that ratio is a diameter of about 5.76 mm: a failing one below
      // it is too small, any other too large.
      float wavelengthMm = 1000 * wavelengthFor(a.frequency);
      if (radiusRatioFor(mm, wavelengthMm) < referenceRadiusRatio)
        return YagiRefusal{answer, Fault::TooSmall};
      return YagiRefusal{answer, Fault::TooLarge};
    }
    case YagiInput::BoomDiameter:
      if (!isDesignable(a, answer)) return YagiRefusal{answer, Fault::OutOfRange};
      break;
    case YagiInput::Mounting: {
      YagiDesign d = designRecord(a);
      // The limit itself is refused, as the table's last bound is exclusive. The refusal names the
      // boom, not the mounting, because the boom is what has to change.
      if (d.boomRatio >= boomRatioLimit)
        return YagiRefusal{YagiInput::BoomDiameter, Fault::BoomTooLarge, d.frequency, d.boomRatio,
                           boomRatioLimit * d.wavelengthMm};
      break;
    }
    case YagiInput::Bushing:
    case YagiInput::CurveFile: break;
  }
  return std::nullopt;
}

YagiOutcome designYagi(const YagiAnswers& a, const CurveValues& curve) {
  for (YagiInput answer : answersInOrder)
    if (std::optional<YagiRefusal> refusal = answerRefusal(a, answer)) return *refusal;
  return designChecked(a, curve);
}

YagiOutcome designChecked(const YagiAnswers& a, const CurveValues& curve) {
  RunValues run;
  YagiDesign& d = run.design;
  d = designRecord(a);
  computeDesign(run, curve);
  computeShownFigures(run);
  if (!isShowable(run)) {
    // The answers passed their own trials, so the failure is put down to the curve. Director n
    // sits in row n + 2; the search stops at the first length that is not finite, or at the last
    // director if all are finite.
    YagiRefusal refusal{YagiInput::CurveFile, Fault::NoLength};
    refusal.director = 1;
    while (refusal.director < curveLength &&
           std::isfinite(run.elements[refusal.director + 2].lengthMm))
      ++refusal.director;
    return refusal;
  }
  // Applied only after the design has passed without it, so a failure from here on is the
  // bushing's and not the curve's. The thickness has its own unit, which may differ from that of
  // the other answers.
  if (a.bushing) {
    d.bushing = *a.bushing;
    d.bushingThicknessMm = inMm(a.bushing->thickness, a.bushing->units);
    computeProtrusions(run);
    if (!isShowable(run)) return YagiRefusal{YagiInput::Bushing, Fault::OutOfRange};
  }
  return run;
}

std::string refusalReason(const YagiRefusal& refusal) {
  for (const Reason& reason : reasons) {
    if (reason.input != refusal.input || reason.fault != refusal.fault) continue;
    std::string text(reason.text);
    if (refusal.fault == Fault::BoomTooLarge) {
      // Room for the longest float: sign, 39 digits, point and 2 decimals make 43. to_chars writes
      // no terminator, hence the end pointer.
      char limit[48];
      char* end = std::to_chars(limit, limit + sizeof limit, refusal.boomLimitMm,
                                std::chars_format::fixed, 2)
                      .ptr;
      text += " (under " + std::string(limit, end) + " mm at " +
              console::shortest(refusal.frequency) + " MHz)";
    }
    return text;
  }
  return {};  // the curve file's: its fault names the file
}

// Starts at 2, the fewest a design may have, and counts up: 10.7 gives 10, since 11 is more than
// 10.7. The loops in figures.cpp cut a fraction the same way.
int printedElements(const YagiDesign& d) {
  int count = 2;
  while (static_cast<float>(count + 1) <= d.elementCount) ++count;
  return count;
}

// The reflector and dipole lengths are kept in the design record, not in rows 1 and 2 of the
// table.
float elementLengthMm(const RunValues& run, int element) {
  if (element == 1) return run.design.reflectorLengthMm;
  if (element == 2) return run.design.dipoleLengthMm;
  return run.elements[element].lengthMm;
}

}  // namespace quendral
