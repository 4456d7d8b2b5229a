/*
 * Connects the command line to the drawing code: it reads the format and the paper, renders a
 * document for the caller's output, and turns down options that do not go together. The refuse
 * functions return none when the run may go on, or a status once refused() has written the line to
 * standard error.
 */
#include "drawing/command_pictures.hpp"

#include <cstdio>
#include <stdexcept>

namespace drawing {

cli::Option paperOption(std::string_view help, std::string_view picture) {
  return {.name = "paper",
          .value = "",
          .help = help,
          .kind = cli::OptionKind::Choice,
          .required = false,
          .byDefault = "a4",
          .choices = {{"a4", "A4, 210 x 297 mm", ""}, {"letter", "US Letter, 8.5 x 11 in", ""}},
          .onlyWith = picture};
}

std::optional<int> refuseOffPaper(std::string_view program, const cli::Given& given) {
  // The default a4 does not count as given: --format csv alone passes, --format csv --paper letter
  // is refused.
  if (!given.onCommandLine("paper")) return std::nullopt;
  if (pictureFormat(given) && !given.has("plot") && !given.has("simulate")) return std::nullopt;
  return refused(program, given,
                 {"paper", "is only for " + std::string(given.slot("paper").option->onlyWith)});
}

Paper paperOf(const cli::Given& given) {
  return paperNamed(given.choiceName("paper")).value_or(Paper::A4);
}

std::optional<Format> pictureFormat(const cli::Given& given) {
  return formatNamed(given.choiceName("format"));
}

void emitDocument(const Document& document, Format format, const console::Emit& emit) {
  // Collected first, so that a failed render throws before emit has been given a byte.
  std::string bytes;
  if (std::optional<std::string> failure = render(document, format, appendTo(bytes)))
    throw std::runtime_error("cannot draw " + document.title + ": " + *failure);
  emit(bytes);
}

int refused(std::string_view program, const cli::Given& given, const cli::Refusal& refusal) {
  std::string line = cli::refusalLine(program, given, refusal);
  std::fwrite(line.data(), 1, line.size(), stderr);
  return refusal.status;
}

std::optional<int> refuseSweptPicture(std::string_view program, std::span<const cli::Given> designs,
                                      bool sweep, std::string_view instead) {
  // front() needs at least one design; the first one's format stands for the whole sweep.
  const cli::Given& first = designs.front();
  if (!sweep || !pictureFormat(first)) return std::nullopt;
  return refused(program, first,
                 {"format", "draws one design, not a sweep: " + std::string(instead)});
}

}  // namespace drawing
