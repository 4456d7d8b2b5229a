// Pictures from the command line: --format pdf, svg or png writes a drawing of the design
// (its drilling template, its cutting sheet) on the paper of --paper, one design at a time.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/cli/command.hpp"
#include "drawing/cutting_sheet.hpp"
#include "drawing/page.hpp"

namespace drawing {

namespace cli = console::cli;

// --paper a4|letter, a4 by default, for `picture` alone: "the drilling template (pdf, svg,
// png)".
cli::Option paperOption(std::string_view help, std::string_view picture);
Paper paperOf(const cli::Given& given);

// --paper given where nothing is drawn on paper (another format, a plot, a simulation):
// refused as the layer refuses an option of another run.
std::optional<int> refuseOffPaper(std::string_view program, const cli::Given& given);

// The drawing format chosen with --format, or none for report, csv, json and the others.
std::optional<Format> pictureFormat(const cli::Given& given);

// The document as the format writes it, all at once (a PDF is small).
void emitDocument(const Document& document, Format format, const console::Emit& emit);

// The refusal's line on standard error, as the layer writes its own; its status.
int refused(std::string_view program, const cli::Given& given, const cli::Refusal& refusal);

// --format pdf, svg and png: `what` is drawn ("the drilling template") for each design.
template <class D>
std::vector<cli::DesignFormat<D>> pictureFormats(
    std::string_view pdf, std::string_view svg, std::string_view png,
    std::function<Document(const cli::Given&, const D&)> draw) {
  auto writer = [draw](Format format) {
    return [draw, format](const cli::Given& given, const D& design, const console::Emit& emit) {
      emitDocument(draw(given, design), format, emit);
    };
  };
  return {{"pdf", pdf, true, writer(Format::Pdf)},
          {"svg", svg, false, writer(Format::Svg)},
          {"png", png, true, writer(Format::Png)}};
}

// A run of its own in front of the command's (if any): `own` gives a status, or none to
// leave the run to the one before.
template <class D>
void runFirst(
    cli::Command<D>& command,
    std::function<std::optional<int>(std::span<const cli::Given>, bool sweep, const console::Emit&)>
        own) {
  auto before = std::move(command.runAll);
  command.runAll = [own = std::move(own), before = std::move(before)](
                       std::span<const cli::Given> designs, bool sweep,
                       const console::Emit& emit) -> std::optional<int> {
    if (std::optional<int> status = own(designs, sweep, emit)) return status;
    return before ? before(designs, sweep, emit) : std::nullopt;
  };
}

// A sweep drawn as pictures would be one file of several: refused, with what to give.
std::optional<int> refuseSweptPicture(std::string_view program, std::span<const cli::Given> designs,
                                      bool sweep, std::string_view instead);

// The cutting sheet of a wire design in the three formats, on the paper of --paper; `example`
// is an option line that writes one.
template <class D>
void addCuttingSheet(cli::Command<D>& command, std::string_view program,
                     std::function<CuttingSheet(const D&)> sheet, std::string_view example) {
  command.examples.push_back(example);
  command.options.push_back(paperOption("the paper of the cutting sheet (pdf, svg, png)",
                                        "the cutting sheet (pdf, svg, png)"));
  auto draw = [sheet = std::move(sheet)](const cli::Given& given, const D& design) {
    return cuttingSheet(sheet(design), paperOf(given));
  };
  for (cli::DesignFormat<D>& format : pictureFormats<D>(
           "the cutting sheet: the wires to cut and a drawing to scale, as PDF (with --simulate "
           "--plot, the plot of the simulation)",
           "the cutting sheet (or the plot) as SVG, measured in mm",
           "the cutting sheet (or the plot) as a PNG picture", draw))
    command.formats.push_back(std::move(format));
  runFirst<D>(command,
              [program](std::span<const cli::Given> designs, bool sweep, const console::Emit&) {
                if (std::optional<int> status = refuseOffPaper(program, designs.front()))
                  return status;
                return refuseSweptPicture(program, designs, sweep, "give one design");
              });
}

}  // namespace drawing
