/*
 * Adds two kinds of picture to the Yagi command: the drilling template of one design, and a plot
 * of a whole sweep. The options and formats are registered once, along with a function that runs
 * first and decides from the options given what may be drawn. It returns a status when it has
 * refused the run or has drawn the plot itself, and nullopt to leave the run to the formats, whose
 * drawing makes the template. The command's design function is copied for use in both places, so
 * it has to be set before the pictures are added.
 */
#include "quendral/yagi/yagi_pictures.hpp"

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "drawing/command_pictures.hpp"
#include "drawing/drilling_template.hpp"
#include "drawing/plots.hpp"
#include "quendral/yagi/yagi_template.hpp"

namespace quendral {

namespace cli = console::cli;
using cli::Given;

namespace {

constexpr std::string_view program = "quendral";

using Designer = std::function<std::variant<RunValues, cli::Refusal>(const Given&)>;

// The designs were checked before the run: each is made again, as the layer makes them.
RunValues madeBy(const Designer& design, const Given& given) {
  // std::get throws if the design comes back as a Refusal, so this takes only entries that have
  // already been accepted.
  return std::get<RunValues>(design(given));
}

// The gain and the boom length of every design against the one answer that changes: the
// very figures that its CSV gives under gain_dbd and boom_length_mm.
std::optional<int> plotSweep(const Designer& design, std::span<const Given> designs,
                             drawing::Format format, const console::Emit& emit) {
  // Needs at least one design: front() of an empty span is undefined.
  const Given& first = designs.front();
  // Comparing each design with the first shows which entry varies: 144, 145 and 146 MHz at 10
  // elements set frequencies alone. A sweep of a single point sets neither flag and is drawn
  // against frequency.
  bool frequencies = false, counts = false;
  for (const Given& g : designs) {
    frequencies = frequencies || g.number("frequency") != first.number("frequency");
    counts = counts || g.whole("elements") != first.whole("elements");
  }
  // The plot has one horizontal axis, so two changing entries would give points that cannot be
  // told apart on it.
  if (frequencies && counts)
    return drawing::refused(program, first,
                            {"plot",
                             "draws against one swept value: sweep --frequency or "
                             "--elements, not both"});
  drawing::Sweep sweep;
  // Kept outside the branches so that the text is still there when the plot is drawn; snprintf
  // cuts a longer title to 95 characters.
  char title[96];
  if (counts) {
    std::snprintf(title, sizeof title, "QUENDRAL Yagi sweep at %s MHz",
                  first.text("frequency").c_str());
    sweep = {title, "number of elements", "", {}};
  } else {
    std::snprintf(title, sizeof title, "QUENDRAL Yagi sweep, %lld elements",
                  first.whole("elements"));
    sweep = {title, "design frequency", "MHz", {}};
  }
  sweep.points.reserve(designs.size());
  for (const Given& g : designs) {
    RunValues run = madeBy(design, g);
    // The horizontal value comes from the entry itself, with a whole element count widened to
    // double so that both sweeps share one point type.
    double value = counts ? static_cast<double>(g.whole("elements")) : g.number("frequency");
    sweep.points.push_back({value, run.design.gainDbd, run.design.details.boomLengthShownMm});
  }
  drawing::emitDocument(drawing::sweepPlot(sweep), format, emit);
  return 0;
}

}  // namespace

void addPictures(cli::Command<RunValues>& command) {
  constexpr std::string_view onPaper = "the drilling template (pdf, svg, png)";
  // Both options carry the same onPaper text; it views a string literal, so it stays valid after
  // this function returns.
  command.options.push_back(
      drawing::paperOption("the paper of the drilling template (pdf, svg, png)", onPaper));
  command.options.push_back(
      {.name = "element-templates",
       .value = "",
       .help = "with --format pdf, svg or png: the elements' own templates after the boom's "
               "strips, each element's length at 1:1 with its centre marked",
       .kind = cli::OptionKind::Flag,
       .required = false,
       .onlyWith = onPaper});
  command.options.push_back(
      {.name = "plot",
       .value = "",
       .help = "with a sweep of --frequency or of --elements and --format svg, png or pdf: a "
               "plot of the gain and the boom length against the swept value, in place of the "
               "designs; with --simulate, one design's E- and H-plane cuts and its SWR and gain "
               "over the band",
       .kind = cli::OptionKind::Flag,
       .required = false});

  command.examples.push_back(
      "--frequency 1296 --elements 25 --element-diameter 3 --boom-diameter 15 "
      "--mounting not-insulated --format pdf --paper letter --output template.pdf");
  // A copy, captured by value below, so the stored functions do not depend on a local variable or
  // on the command staying in place.
  Designer design = command.design;
  auto draw = [design](const Given& g, const RunValues& run) {
    return drawing::drillingTemplate(yagiTemplate(run),
                                     {drawing::paperOf(g), true, g.has("element-templates")});
  };
  for (cli::DesignFormat<RunValues>& format : drawing::pictureFormats<RunValues>(
           "the drilling template at 1:1 (with --plot, the plot of the sweep), as PDF",
           "the drilling template (or the plot) as SVG, measured in mm",
           "the drilling template (or the plot) as a PNG picture", draw))
    command.formats.push_back(std::move(format));

  // The order of the checks matters: the plot's cases are settled first, and what follows them can
  // take it that no plot was asked for.
  drawing::runFirst<RunValues>(
      command,
      [design](std::span<const Given> designs, bool sweep,
               const console::Emit& emit) -> std::optional<int> {
        const Given& first = designs.front();
        std::optional<drawing::Format> format = drawing::pictureFormat(first);
        if (std::optional<int> status = drawing::refuseOffPaper(program, first)) return status;
        if (first.has("plot")) {
          // Also guards the dereference of format in the call to plotSweep below.
          if (!format)
            return drawing::refused(program, first,
                                    {"plot",
                                     "is drawn as svg, png or pdf: give --format svg, png "
                                     "or pdf"});
          if (!sweep)
            return drawing::refused(program, first,
                                    {"plot",
                                     "plots a sweep: give --frequency or --elements as "
                                     "first:last[:step]"});
          if (first.has("element-templates"))
            return drawing::refused(
                program, first, {"element-templates", "is for the drilling template, not a plot"});
          return plotSweep(design, designs, *format, emit);
        }
        // With no picture format there is nothing to draw here; a stray --element-templates is
        // refused, and the other formats go on as usual.
        if (!format) {
          if (first.has("element-templates"))
            return drawing::refused(
                program, first,
                {"element-templates",
                 "is for the drilling template: give --format pdf, svg or png"});
          return std::nullopt;
        }
        // The template shows one boom, so a sweep is turned away; past this point the first design
        // is the only one.
        if (sweep)
          return drawing::refuseSweptPicture(program, designs, sweep,
                                             "give one design, or --plot for a plot of the sweep");
        // The design is made here just to test its template, so that a fault ends in a refusal
        // with its reason before the format starts to draw.
        if (std::optional<std::string> fault =
                drawing::templateFault(yagiTemplate(madeBy(design, first))))
          return drawing::refused(program, first,
                                  {"", "the drilling template cannot be drawn: " + *fault});
        return std::nullopt;
      });
}

}  // namespace quendral
