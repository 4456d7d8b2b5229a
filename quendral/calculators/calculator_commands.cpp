#include "quendral/calculators/calculator_commands.hpp"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "console/dialects/print_console.hpp"
#include "console/format/format.hpp"
#include "quendral/calculators/calculators.hpp"
#include "quendral/calculators/designs.hpp"
#include "quendral/calculators/page.hpp"
#include "quendral/calculators/refusal_words.hpp"

namespace quendral {

using console::CommandResult;
using console::JsonObject;
using console::OutputFormat;
using console::PrintConsole;
using console::shortest;

namespace {

constexpr std::string_view program = "quendral";

CommandResult refusedOption(std::string_view option, std::string_view value, std::string_view why) {
  return console::refused(program, console::optionGiven(option, value), why);
}

// A refused answer names the option that gave it, and the reason beside its fault.
CommandResult refusedAnswer(const CalculatorRefusal& refusal, const console::Arguments& args) {
  std::string option =
      refusal.answer == CalculatorAnswer::Frequency ? "frequency" : "velocity-factor";
  return refusedOption(option, args.options.at(option), refusalWords(refusal.fault).reason);
}

// What a page of results needs of a host: the date and time of its program line. It asks
// nothing, and nothing is shown.
class PageHost : public console::Host {
 public:
  void present() override {}
  void awaitInput() override {}
  console::Key readKey() override { throw std::logic_error("a page of results asks nothing"); }
  void bell() override {}
  void tone(int, int) override {}
  void finish() override {}
};

// The rows of a page above the cursor, where its screen asks its closing question, without
// the blank rows around them.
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

// A page drawn on a clear screen, as plain mode shows it at the closing question.
std::string drawnPage(const std::function<void(PrintConsole&)>& draw) {
  console::Screen page;
  PageHost host;
  PrintConsole con(page, host);
  draw(con);
  return rowsAbove(page);
}

std::string trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string written(OutputFormat format, const console::Figures& f, const std::string& report) {
  switch (format) {
    case OutputFormat::Report: return report;
    case OutputFormat::Csv: return f.csv();
    case OutputFormat::Json: break;
  }
  return f.json().text(2) + "\n";
}

std::string wavelengthsWritten(OutputFormat format, const BandWavelengths& table) {
  if (format == OutputFormat::Report)
    return drawnPage([&](PrintConsole& con) { WavelengthTablePage(con, table); });
  std::string csv = "frequency_mhz,band,wavelength_mm,wavelength_in\n";
  std::vector<std::string> objects;
  for (const BandWavelength& row : table) {
    std::string name = trimmed(row.band);
    csv += console::csvRow({shortest(row.frequency), name, shortest(row.mm), shortest(row.ins)});
    objects.push_back(JsonObject()
                          .add("frequency_mhz", row.frequency)
                          .add("band", std::string_view(name))
                          .add("wavelength_mm", row.mm)
                          .add("wavelength_in", row.ins)
                          .text());
  }
  return format == OutputFormat::Csv ? csv : console::jsonArray(objects, 2) + "\n";
}

// The report shows the frequency on its question's row as it was given.
std::string foldedDipoleWritten(OutputFormat format, const FoldedDipoleDesign& d,
                                std::string_view frequencyGiven) {
  console::Figures f;
  f.add("frequency_mhz", d.frequency);
  f.add("wavelength_mm", d.dipole.lambdaMm);
  f.add("wavelength_in", d.dipole.lambdaIns);
  f.add("length_mm", d.dipole.lengthMm);
  f.add("length_in", d.dipole.lengthIns);
  f.add("limb_separation_min_mm", d.limbs.minMm);
  f.add("limb_separation_max_mm", d.limbs.maxMm);
  f.add("limb_separation_min_in", d.limbs.minIns);
  f.add("limb_separation_max_in", d.limbs.maxIns);
  std::string report;
  if (format == OutputFormat::Report)
    report = drawnPage([&](PrintConsole& con) {
      FoldedDipoleHeading(con);
      printAnswered(con, foldedDipoleQuestion, frequencyGiven);
      FoldedDipoleResults(con, d);
    });
  return written(format, f, report);
}

std::string tMatchWritten(OutputFormat format, const TMatchDesign& d,
                          std::string_view frequencyGiven) {
  console::Figures f;
  f.add("frequency_mhz", d.frequency);
  f.add("wavelength_mm", d.dipole.lambdaMm);
  f.add("wavelength_in", d.dipole.lambdaIns);
  f.add("dipole_length_mm", d.dipole.lengthMm);
  f.add("dipole_length_in", d.dipole.lengthIns);
  f.add("dipole_diameter", d.band ? trimmed(d.band->dipoleDiameter) : "");
  f.add("arm_length_mm", d.arm.mm);
  f.add("arm_length_in", d.arm.ins);
  f.add("arm_diameter", d.band ? trimmed(d.band->armDiameter) : "");
  std::string report;
  if (format == OutputFormat::Report)
    report = drawnPage([&](PrintConsole& con) {
      TMatchHeading(con);
      printAnswered(con, tMatchQuestion, frequencyGiven);
      TMatchResults(con, d);
    });
  return written(format, f, report);
}

std::string coaxBalunWritten(OutputFormat format, const CoaxBalunDesign& d) {
  console::Figures f;
  f.add("frequency_mhz", d.frequency);
  f.add("coax", std::string_view(d.cable));
  f.add("velocity_factor", d.velocityFactor);
  f.add("balun_length_mm", d.length.mm);
  f.add("balun_length_in", d.length.ins);
  std::string report;
  if (format == OutputFormat::Report)
    report = drawnPage([&](PrintConsole& con) { CoaxBalunResult(con, d); });
  return written(format, f, report);
}

// A design written out, or the answer it refuses.
template <class Design, class Write>
CommandResult designResult(const Designed<Design>& designed, const console::Arguments& args,
                           Write write) {
  if (const CalculatorRefusal* refusal = std::get_if<CalculatorRefusal>(&designed))
    return refusedAnswer(*refusal, args);
  return {0, write(std::get<Design>(designed)), ""};
}

}  // namespace

CommandResult calculatorCommand(const console::Arguments& args) {
  std::optional<OutputFormat> format = console::outputFormat(args);
  if (!format)
    return refusedOption("format", args.options.at("format"), "is not report, csv or json");
  if (args.command == "wavelengths") return {0, wavelengthsWritten(*format, bandWavelengths()), ""};

  // Each answer as its question reads it, in the order the screen asks them.
  auto given = [&](std::string_view option) -> const std::string* {
    auto found = args.options.find(option);
    return found == args.options.end() ? nullptr : &found->second;
  };
  const std::string* frequencyText = given("frequency");
  if (!frequencyText) return refusedOption("frequency", "", "is required");
  float frequency = 0;
  if (std::string why = console::readNumber(*frequencyText, frequency); !why.empty())
    return refusedOption("frequency", *frequencyText, why);
  // Refused as its question refuses it, before any later answer is read.
  if (std::optional<CalculatorRefusal> refusal = calculatorFrequencyRefusal(frequency))
    return refusedAnswer(*refusal, args);

  if (args.command == "folded-dipole")
    return designResult(foldedDipoleDesign(frequency), args, [&](const FoldedDipoleDesign& d) {
      return foldedDipoleWritten(*format, d, *frequencyText);
    });
  if (args.command == "t-match")
    return designResult(tMatchDesign(frequency), args, [&](const TMatchDesign& d) {
      return tMatchWritten(*format, d, *frequencyText);
    });

  // The balun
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
  return designResult(coaxBalunDesign(frequency, cable, factor), args,
                      [&](const CoaxBalunDesign& d) { return coaxBalunWritten(*format, d); });
}

}  // namespace quendral
