// The Yagi design on a list of answers; CURVE-46.DAT comes from the project's data folder
// unless a test names others.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "quendral/yagi/yagi_design.hpp"
#include "tests/quendral/quendral_run.hpp"

namespace quendral {

// Hands FeatureRun a function that builds the design on the console and record it is given. The
// folders are captured by value, so that function does not depend on the constructor's parameter
// still being there.
struct YagiRun : FeatureRun {
  explicit YagiRun(const std::vector<Answer>& answers,
                   std::vector<std::filesystem::path> folders = {SUITE_DATA_DIR},
                   PrintSetup setup = {})
      : FeatureRun([folders](console::PrintConsole& con,
                             RunValues& record) { return YagiAntennaDesign(con, record, folders); },
                   answers, std::move(setup)) {}
};

// 432 MHz, 10 elements, metric, 4 mm elements, 20 mm boom; the mounting follows.
inline const std::vector<Answer> typicalInputs = {"432", "10", "M", "4", "20"};

// The questions, as the page at each wait has them.
inline const std::string frequencyQuestion =
    "            What is the CENTER FREQUENCY of the ANTENNA in MHz ?";
// The spaces are part of the text: they put the question mark in the same column as that of the
// frequency question.
inline const std::string elementsQuestion =
    "            How many ELEMENTS                                  ?";
inline const std::string unitQuestion =
    "            Which unit would you like to use - <E/M>           ?";
// The wording for metric answers, as in typicalInputs; the one for inches follows.
inline const std::string elementMmQuestion =
    "            What is the ELEMENT DIAMETER (in mm)               ?";
inline const std::string elementInQuestion =
    "            What is the ELEMENT DIAMETER (in inches)           ?";
// Only a part of the line and without a unit, so one text serves both unit systems.
inline const std::string boomQuestion = "What is the BOOM DIAMETER";
inline const std::string mountingQuestion = "Select ELEMENT mounting";
inline const std::string criteriaQuestion =
    "                     Is this criteria correct   <Y/N> ?";
inline const std::string hardCopyQuestion = "Do you want a hard copy ?";
// This and the next three go with the parts of the report. The first three offer N beside Y and Q;
// the progressive spacing offers only Y and Q.
inline const std::string lengthQuestion =
    "                 Continue with element length  <Y/N/Q(quit)> ?";
inline const std::string protrusionQuestion = "   Continue with element protrusion  <Y/N/Q>  ?";
inline const std::string spacingQuestion =
    "                 Continue with element spacing  <Y/N/Q>  ?";
inline const std::string progressiveQuestion =
    "                 Continue with progressive spacing   <Y/Q>  ?";
inline const std::string returnQuestion =
    "                 Do you wish to return to Main Menu <Y/Q> ?";
// Worded apart from unitQuestion, since a bushing's thickness has a unit of its own, which may
// differ from that of the other answers.
inline const std::string measurementUnitQuestion =
    "       Which unit would you like to use for this measurement- <E/M>  ?";
// A bushing goes with MountingType::InsulatedThru; the answers of other mountings carry none.
inline const std::string bushingQuestion = "What is the thickness of the shoulder bushing";
// Takes any key, where the other closing questions want a letter.
inline const std::string curveErrorQuestion =
    "                   Press any key to return to the Main Menu";

}  // namespace quendral
