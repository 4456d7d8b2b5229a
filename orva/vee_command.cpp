#include "orva/vee_command.hpp"

#include <string>
#include <string_view>
#include <variant>

#include "console/screen/text_target.hpp"
#include "orva/vee_design.hpp"
#include "orva/vee_page.hpp"

namespace orva {

using console::CommandResult;

namespace {

constexpr std::string_view program = "orva";

// The option of each answer, in the order the questions ask them (that of VeeAnswer).
struct AnswerOption {
  VeeAnswer answer;
  std::string_view option;
  float VeeAnswers::*value;
};
constexpr AnswerOption answerOptions[] = {
    {VeeAnswer::Frequency, "frequency", &VeeAnswers::frequency},
    {VeeAnswer::Height, "height", &VeeAnswers::height},
};

// "orva: --height 0.5: is not from 1 to 1000 ft"
CommandResult refusal(const console::Arguments& args, const VeeRefusal& refused) {
  std::string_view option = answerOptions[static_cast<size_t>(refused.answer)].option;
  return console::refused(program, console::optionGiven(option, args.options.find(option)->second),
                          reasonFor(refused));
}

}  // namespace

CommandResult veeCommand(const console::Arguments& args) {
  std::optional<console::OutputFormat> format = console::outputFormat(args);
  if (!format)
    return console::refused(program, console::optionGiven("format", args.options.at("format")),
                            "is not report, csv or json");
  VeeAnswers answers;
  for (const AnswerOption& a : answerOptions) {
    auto given = args.options.find(a.option);
    if (given == args.options.end())
      return console::refused(program, "--" + std::string(a.option), "is required");
    if (std::string why = console::readNumber(given->second, answers.*a.value); !why.empty())
      return console::refused(program, console::optionGiven(a.option, given->second), why);
    // An answer is refused before the next option is read, as its question is before the
    // next is asked.
    if (std::optional<VeeFault> fault = faultIn(a.answer, answers.*a.value))
      return refusal(args, {a.answer, *fault});
  }
  std::variant<VeeDesign, VeeRefusal> outcome = designVee(answers);
  if (const VeeRefusal* refused = std::get_if<VeeRefusal>(&outcome)) return refusal(args, *refused);
  const VeeDesign& vee = std::get<VeeDesign>(outcome);

  console::Figures f;
  f.add("frequency_mhz", vee.frequency)
      .add("height_ft", vee.height)
      .add("total_length_ft", vee.totalLength)
      .add("total_length_in", vee.totalInches)
      .add("leg_length_ft", vee.legLength)
      .add("leg_length_in", vee.legInches)
      .add("wavelength_ft", vee.wavelength)
      .add("impedance_ohm", vee.impedance)
      .add("vswr", vee.vswr);
  switch (*format) {
    case console::OutputFormat::Report: {
      console::TextTarget paper(console::TextTarget::Ends::AsPrinted);
      PrintedPage(paper, vee);
      return {0, paper.text(), ""};
    }
    case console::OutputFormat::Csv: return {0, f.csv(), ""};
    case console::OutputFormat::Json: break;
  }
  return {0, f.json().text(2) + "\n", ""};
}

}  // namespace orva
