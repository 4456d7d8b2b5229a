/*
 * Derives the lengths as fixed proportions of the wavelength, then scales a copy for the tube.
 * designJPole refuses 0 before dividing and any result that is not finite afterwards, so a design
 * it returns can be printed without further checks.
 */
#include "nurik/j_pole.hpp"

#include "console/format/format.hpp"

namespace nurik {

namespace {

JPoleDimensions jPoleFor(float frequency) {
  JPoleDimensions j;
  // At 146 MHz this is about 80.90 inches, which makes the section 16.79 and the radiator 39.03.
  j.wavelength = 11811 / frequency;
  // 0.83 and 0.965: the twin-lead's velocity factor for the section and the radiator.
  j.quarterWave = 0.83f * j.wavelength / 4;
  j.radiator = 0.965f * j.wavelength / 2;
  j.tapDistance = j.wavelength * 0.0136f;
  j.gap = 0.25f;
  return j;
}

// Works on its own copy, so the computed row is unchanged; a section of 16.79 becomes 15.95.
JPoleDimensions inPvcTube(JPoleDimensions j) {
  j.quarterWave = j.quarterWave * 0.95f;
  j.radiator = j.radiator * 0.95f;
  j.tapDistance = j.tapDistance * 0.95f;
  return j;
}

}  // namespace

// The last line answers for a pair that has no entry in refusalReasons.
std::string_view reasonFor(const JPoleRefusal& refusal) {
  for (const RefusalReason& r : refusalReasons)
    if (r.answer == refusal.answer && r.fault == refusal.fault) return r.reason;
  return "gives no design";
}

std::variant<JPoleDesign, JPoleRefusal> designJPole(const JPoleAnswers& answers) {
  JPoleRefusal noDimensions{JPoleAnswer::Frequency, JPoleFault::NoDimensions};
  if (answers.frequency == 0) return noDimensions;
  JPoleDesign design;
  design.frequency = answers.frequency;
  design.computed = jPoleFor(answers.frequency);
  design.inPvc = inPvcTube(design.computed);
  const JPoleDimensions &j = design.computed, &pvc = design.inPvc;
  // Both rows of the table must be numbers.
  if (!console::allFinite({design.frequency, j.wavelength, j.quarterWave, j.radiator, j.tapDistance,
                           j.gap, pvc.quarterWave, pvc.radiator, pvc.tapDistance}))
    return noDimensions;
  return design;
}

}  // namespace nurik
