#include "quendral/calculators/calculator_commands.hpp"

#include <string>
#include <vector>

#include "console/format.hpp"
#include "console/script_host.hpp"
#include "quendral/calculators/calculators.hpp"
#include "quendral/calculators/figures.hpp"
#include "quendral/calculators/page.hpp"

namespace quendral {

using console::CommandResult;
using console::JsonObject;
using console::shortest;

namespace {

constexpr std::string_view program = "quendral";

CommandResult refusedOption(std::string_view option, std::string_view value, std::string_view why) {
  return console::refused(program, console::optionGiven(option, value), why);
}

// The rows of a page above the cursor, without the blank rows around them.
std::string rowsAbove(const console::Screen& shown) {
  std::vector<std::string> rows;
  for (int row = 1; row < shown.row(); ++row) rows.push_back(shown.rowText(row));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  size_t first = 0;
  while (first < rows.size() && rows[first].empty()) ++first;
  std::string text;
  for (size_t i = first; i < rows.size(); ++i) text += rows[i] + "\n";
  return text;
}

// The page at the screen's question after the answers typed, its rows above the question.
// Only numbers already read as the question reads them are typed, so no answer can carry
// another one with it.
std::string resultPage(Feature screen, const std::string& typed) {
  console::Screen page;
  console::ScriptHost host(page, typed);
  host.setClock(host.Host::localTime());
  console::PrintConsole con(page, host);
  RunValues run;
  try {
    screen(con, run);
  } catch (const console::SessionEnd&) {
  }
  return rowsAbove(host.pages().back());
}

// The balun's page of results, drawn from the answers themselves.
std::string balunPage(const BalunChoice& choice) {
  console::Screen page;
  console::ScriptHost host(page, "");
  host.setClock(host.Host::localTime());
  console::PrintConsole con(page, host);
  CoaxBalunResult(con, choice);
  return rowsAbove(page);
}

std::string trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

CommandResult calculatorCommand(const console::Arguments& args) {
  std::optional<console::OutputFormat> format = console::outputFormat(args);
  if (!format)
    return refusedOption("format", args.options.at("format"), "is not report, csv or json");

  if (args.command == "wavelengths") {
    if (*format == console::OutputFormat::Report) return {0, resultPage(WavelengthTable, ""), ""};
    std::string csv = "frequency_mhz,band,wavelength_mm,wavelength_in\n";
    std::vector<std::string> objects;
    for (const Band& band : BandTable) {
      float mm = wavelengthMm(band.centre);
      std::string name = trimmed(band.reportName);
      csv += console::csvRow({shortest(band.centre), name, shortest(mm), shortest(mm / mmPerInch)});
      objects.push_back(JsonObject()
                            .add("frequency_mhz", band.centre)
                            .add("band", std::string_view(name))
                            .add("wavelength_mm", mm)
                            .add("wavelength_in", mm / mmPerInch)
                            .text());
    }
    return {0, *format == console::OutputFormat::Csv ? csv : console::jsonArray(objects, 2) + "\n",
            ""};
  }

  auto given = [&](std::string_view option) -> const std::string* {
    auto found = args.options.find(option);
    return found == args.options.end() ? nullptr : &found->second;
  };
  const std::string* frequencyText = given("frequency");
  if (!frequencyText) return refusedOption("frequency", "", "is required");
  float frequency = 0;
  if (std::string why = console::readNumber(*frequencyText, frequency); !why.empty())
    return refusedOption("frequency", *frequencyText, why);
  if (std::string_view why = calculatorFrequencyRefusal(frequency); !why.empty())
    return refusedOption("frequency", *frequencyText, why);

  console::Figures f;
  f.add("frequency_mhz", frequency);
  std::string report;
  if (args.command == "folded-dipole") {
    DipoleFigures dipole = dipoleFigures(frequency);
    LimbRange limb = limbRange(frequency);
    f.add("wavelength_mm", dipole.lambdaMm);
    f.add("wavelength_in", dipole.lambdaIns);
    f.add("length_mm", dipole.lengthMm);
    f.add("length_in", dipole.lengthIns);
    f.add("limb_separation_min_mm", limb.minMm);
    f.add("limb_separation_max_mm", limb.maxMm);
    f.add("limb_separation_min_in", limb.minIns);
    f.add("limb_separation_max_in", limb.maxIns);
    if (*format == console::OutputFormat::Report)
      report = resultPage(FoldedDipoleCalculator, "Y\n" + *frequencyText + "\n");
  } else if (args.command == "t-match") {
    DipoleFigures dipole = dipoleFigures(frequency);
    ArmLength arm = tMatchArm(frequency);
    std::string dipoleDiameter, armDiameter;
    for (const TMatchBand& band : TMatchDiameterTable)
      if (band.holds(frequency)) {
        dipoleDiameter = trimmed(band.dipoleDiameter);
        armDiameter = trimmed(band.armDiameter);
      }
    f.add("wavelength_mm", dipole.lambdaMm);
    f.add("wavelength_in", dipole.lambdaIns);
    f.add("dipole_length_mm", dipole.lengthMm);
    f.add("dipole_length_in", dipole.lengthIns);
    f.add("dipole_diameter", dipoleDiameter);
    f.add("arm_length_mm", arm.mm);
    f.add("arm_length_in", arm.ins);
    f.add("arm_diameter", armDiameter);
    if (*format == console::OutputFormat::Report)
      report = resultPage(TMatchCalculator, "Y\n" + *frequencyText + "\n");
  } else {  // balun
    const std::string* coax = given("coax");
    const std::string* factorText = given("velocity-factor");
    if (!coax) return refusedOption("coax", "", "is required");
    if (!factorText) return refusedOption("velocity-factor", "", "is required");
    std::string cable;
    if (std::string why = console::readText(*coax, cable); !why.empty())
      return refusedOption("coax", *coax, why);
    float factor = 0;
    if (std::string why = console::readNumber(*factorText, factor); !why.empty())
      return refusedOption("velocity-factor", *factorText, why);
    BalunLength length = balunLength(frequency, factor);
    if (!console::allFinite({length.mm, length.ins}))
      return refusedOption("velocity-factor", *factorText,
                           "*** THE VELOCITY FACTOR IS OUT OF RANGE ***");
    f.add("coax", std::string_view(cable));
    f.add("velocity_factor", factor);
    f.add("balun_length_mm", length.mm);
    f.add("balun_length_in", length.ins);
    if (*format == console::OutputFormat::Report)
      report = balunPage({frequency, cable, factor});
  }
  switch (*format) {
    case console::OutputFormat::Report: return {0, report, ""};
    case console::OutputFormat::Csv: return {0, f.csv(), ""};
    case console::OutputFormat::Json: break;
  }
  return {0, f.json().text(2) + "\n", ""};
}

}  // namespace quendral
