#include "orva/vee_command.hpp"

#include <string>
#include <string_view>

#include "orva/orva.hpp"
#include "orva/vee_design.hpp"

namespace orva {

using console::CommandResult;
using console::shortest;

namespace {

constexpr std::string_view program = "orva";

// The option's number, refused as the question refuses it: out of its range.
std::string readInRange(const console::Arguments& args, std::string_view option, float low,
                        float high, std::string_view range, float& value) {
  auto given = args.options.find(option);
  if (given == args.options.end()) return "--" + std::string(option) + ": is required";
  std::string what = console::optionGiven(option, given->second);
  if (std::string why = console::readNumber(given->second, value); !why.empty())
    return what + ": " + why;
  if (!(value >= low && value <= high)) return what + ": is not from " + std::string(range);
  return {};
}

}  // namespace

CommandResult veeCommand(const console::Arguments& args) {
  std::optional<console::OutputFormat> format = console::outputFormat(args);
  if (!format)
    return console::refused(program, console::optionGiven("format", args.options.at("format")),
                            "is not report, csv or json");
  VeeDesign vee;
  vee.lengthConstant = halfWaveFeetMhz;
  for (std::string error :
       {readInRange(args, "frequency", 1.8f, 450, "1.8 to 450 MHz", vee.frequency),
        readInRange(args, "height", 1, 1000, "1 to 1000 ft", vee.height)})
    if (!error.empty()) return {2, "", std::string(program) + ": " + error + "\n"};
  computeVee(vee);

  console::Figures f;
  f.add("frequency_mhz", vee.frequency)
      .add("height_ft", vee.height)
      .add("total_length_ft", vee.totalLength)
      .add("total_length_in", vee.totalInches)
      .add("leg_length_ft", vee.totalLength / 2)
      .add("leg_length_in", vee.totalInches / 2)
      .add("wavelength_ft", vee.wavelength)
      .add("impedance_ohm", vee.impedance)
      .add("vswr", vee.vswr);
  switch (*format) {
    case console::OutputFormat::Report: return {0, printedResults(vee), ""};
    case console::OutputFormat::Csv: return {0, f.csv(), ""};
    case console::OutputFormat::Json: break;
  }
  return {0, f.json().text(2) + "\n", ""};
}

}  // namespace orva
