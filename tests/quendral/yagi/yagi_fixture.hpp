// Designs as the design function makes them from metric answers, with the director lengths
// shipped with the program, for the figure tests.
#pragma once

#include <variant>

#include "quendral/design.hpp"
#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_yagi.hpp"

namespace quendral {

inline const CurveValues& shippedCurve() {
  static const CurveValues values = loadCurve({SUITE_DATA_DIR}).values;
  return values;
}

inline YagiAnswers answersAt(float frequency, float elementCount, float elementDiameterMm,
                             float boomDiameterMm, MountingType mounting) {
  YagiAnswers answers;
  answers.frequency = frequency;
  answers.elementCount = elementCount;
  answers.elementDiameter = elementDiameterMm;
  answers.boomDiameter = boomDiameterMm;
  answers.mounting = mounting;
  return answers;
}

// The whole design; for answers that it refuses, the record as the criteria screen has it.
inline RunValues designAt(float frequency, float elementCount, float elementDiameterMm,
                          float boomDiameterMm, MountingType mounting) {
  YagiAnswers answers =
      answersAt(frequency, elementCount, elementDiameterMm, boomDiameterMm, mounting);
  YagiOutcome design = designYagi(answers, shippedCurve());
  if (const RunValues* run = std::get_if<RunValues>(&design)) return *run;
  return RunValues{designRecord(answers), {}};
}

}  // namespace quendral
