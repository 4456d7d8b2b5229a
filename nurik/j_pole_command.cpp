#include "nurik/j_pole_command.hpp"

#include <string>
#include <variant>

#include "console/screen/text_target.hpp"
#include "nurik/j_pole.hpp"
#include "nurik/j_pole_table.hpp"

namespace nurik {

using console::CommandResult;

CommandResult jPoleCommand(const console::Arguments& args) {
  constexpr std::string_view program = "nurik";
  std::optional<console::OutputFormat> format = console::outputFormat(args);
  if (!format)
    return console::refused(program, console::optionGiven("format", args.options.at("format")),
                            "is not report, csv or json");
  auto given = args.options.find("frequency");
  if (given == args.options.end()) return console::refused(program, "--frequency", "is required");
  std::string what = console::optionGiven("frequency", given->second);
  JPoleAnswers answers;
  if (std::string why = console::readNumber(given->second, answers.frequency); !why.empty())
    return console::refused(program, what, why);
  std::variant<JPoleDesign, JPoleRefusal> outcome = designJPole(answers);
  if (const JPoleRefusal* refusal = std::get_if<JPoleRefusal>(&outcome))
    return console::refused(program, what, reasonFor(*refusal));
  const JPoleDesign& design = std::get<JPoleDesign>(outcome);

  const JPoleDimensions &j = design.computed, &pvc = design.inPvc;
  console::Figures f;
  f.add("frequency_mhz", design.frequency)
      .add("wavelength_in", j.wavelength)
      .add("quarter_wave_in", j.quarterWave)
      .add("radiator_in", j.radiator)
      .add("tap_distance_in", j.tapDistance)
      .add("gap_in", j.gap)
      .add("pvc_quarter_wave_in", pvc.quarterWave)
      .add("pvc_radiator_in", pvc.radiator)
      .add("pvc_tap_distance_in", pvc.tapDistance)
      .add("pvc_gap_in", pvc.gap);
  switch (*format) {
    case console::OutputFormat::Report: {
      console::TextTarget page(console::TextTarget::Ends::Trimmed);
      JPoleTable(page, design);
      return {0, page.text(), ""};
    }
    case console::OutputFormat::Csv: return {0, f.csv(), ""};
    case console::OutputFormat::Json: break;
  }
  return {0, f.json().text(2) + "\n", ""};
}

}  // namespace nurik
