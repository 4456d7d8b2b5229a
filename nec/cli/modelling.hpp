// A design's NEC-2 model on its command line: --format nec writes the deck, --simulate runs
// nec2c on the deck of every design of the run (all at once, on all cores) and writes what the
// engine says of it beside what the design claims. A command gains both with one call to
// addModelling, giving how its design becomes a deck and which choices the model leaves open.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/cli/command.hpp"
#include "drawing/command_pictures.hpp"
#include "nec/deck.hpp"

namespace nec_cli {

namespace cli = console::cli;

// What a design says of itself that an engine can check; none where it says nothing.
struct Claims {
  std::optional<double> gainDbd;
  std::optional<double> eBeamWidthDeg, hBeamWidthDeg;
  std::optional<double> impedanceOhm, vswr;
};

// The frequencies a deck is asked for: a band of +- spanPercent in stepsEachSide steps each
// side of the design frequency; the design frequency alone for a span of 0.
struct Band {
  double spanPercent = 0;
  int stepsEachSide = 3;
};

template <class D>
struct Modelling {
  // How the deck names the command: "quendral yagi", "orva", "tavik zepp".
  std::string program;
  // The choices of the model beside the design's own, each with its default in its help.
  std::vector<cli::Option> options;
  // Those choices as a simulation echoes them, beside the design's own inputs.
  std::vector<cli::Column<D>> inputs;
  // Whether --span applies; a design that has a band of its own (the log-periodic) is swept
  // over it instead.
  bool spans = true;
  // The deck of one design over the band asked, its command line said in a CM line; or why
  // the design cannot be modelled.
  std::function<std::variant<nec::Deck, cli::Refusal>(const cli::Given&, const D&, const Band&,
                                                      const std::string& commandLine)>
      deck;
  // The impedance the design is made to be fed from, ohms: the default of --z0.
  std::function<double(const cli::Given&)> feedOhms;
  std::function<Claims(const D&)> claims = [](const D&) { return Claims{}; };
};

// What the options beside --simulate are only for.
inline constexpr std::string_view onlyModelling = "--format nec or --simulate";
inline constexpr std::string_view onlySimulating = "--simulate";
inline constexpr std::string_view onlySimulatingCsv = "--simulate --format csv";

// The shared options: --simulate, --span, --steps, --z0, --jobs, --nec-engine, --per-frequency.
std::vector<cli::Option> runOptions(bool spans);
// --ground: free, perfect, average (the default), poor or good.
cli::Option groundOption();
nec::Ground groundOf(const cli::Given& given);
template <class D>
cli::Column<D> groundColumn() {
  return {"ground", "the ground under the model: free, perfect, average, poor or good",
          [](const cli::Given& g, const D&) {
            return cli::Value(std::string(nec::nameOf(groundOf(g))));
          },
          true};
}

// NEC-2 solves a matrix of a complex number for each pair of segments: its memory grows as the
// square of their count and its time as the cube. A deck is made of at most mostDeckSegments
// (6.4 GB of matrix), a simulation here of at most mostSimulatedSegments (some 10 s a frequency
// on a desktop over a real ground, within the engine's wait at every frequency of a band).
inline constexpr long long mostDeckSegments = 20'000;
inline constexpr long long mostSimulatedSegments = 2'000;
// Why a deck is too large to be made or simulated, or none.
std::optional<std::string> tooManySegments(const nec::Deck& deck, bool simulating);

// Whether one of `options` is named `name`.
bool hasOption(const std::vector<cli::Option>& options, std::string_view name);

// One design, ready to simulate.
struct Prepared {
  nec::Deck deck;
  std::string commandLine;  // that of this design alone
  std::string label;        // names it in a fault line: its swept options
  cli::Row inputs;          // the design's inputs, then the model's
  Claims claims;
  double z0 = 50;
};

struct RunSettings {
  std::string_view program;        // for the lines on standard error: "quendral"
  std::vector<cli::Field> inputs;  // the keys of Prepared::inputs
  cli::Format format = cli::Format::Report;
  bool sweep = false;
  bool perFrequency = false;
  std::optional<std::string> engine;  // --nec-engine
  unsigned jobs = 0;
  // With --plot and --format svg, png or pdf: the one design's E- and H-plane cuts and its
  // SWR and gain over the band, drawn in place of its figures.
  std::optional<drawing::Format> plot;
};

// Runs the engine on every design's deck and writes the figures: the exit status (0; 69 with
// no engine; 3 when the engine failed on a design, whose line names it). A terminating signal
// stops every engine and ends the program by that signal.
int simulate(std::span<const Prepared> designs, const RunSettings& settings,
             const console::Emit& emit);

// The fields of a simulation's rows after the inputs, and of its table of frequencies.
const std::vector<cli::Field>& figureFields();
const std::vector<cli::Field>& frequencyFields();

// The keys --simulate writes: the design's inputs, the model's, the figures; and the table of
// frequencies.
template <class D>
cli::RunSchema simulationSchema(const cli::Table<D>& rows,
                                const std::vector<cli::Column<D>>& inputs) {
  cli::TableSchema own{"", "", {}, {}, true};
  for (size_t i = 0; i < rows.fields.size(); ++i)
    if (rows.inputs[i]) own.fields.push_back(rows.fields[i]);
  for (const cli::Column<D>& column : inputs) own.fields.push_back({column.key, column.meaning});
  own.inputs.assign(own.fields.size(), true);
  own.fields.insert(own.fields.end(), figureFields().begin(), figureFields().end());
  own.inputs.resize(own.fields.size(), false);
  cli::TableSchema table{"per-frequency", "frequency_table", frequencyFields(), {}, false};
  table.inputs.assign(table.fields.size(), false);
  return {"simulate", {own, table}};
}

// A design's command line as the options give it, with `extra` after them.
std::string commandLineOf(std::string_view program, const std::vector<cli::Option>& options,
                          const cli::Given& given, std::string_view extra);
// The swept options of a design: "--frequency 146 --elements 12"; empty when none sweeps.
std::string sweptOf(const std::vector<cli::Option>& options, const cli::Given& given);

// The command's help paragraph with what --format nec and --simulate do after it; kept for
// the program's run.
std::string_view withModellingHelp(std::string_view about);

// Says why on standard error and gives the status.
int refuse(std::string_view program, const cli::Given& given, const cli::Refusal& refusal);

// --plot, for a command whose only plot is its simulation's.
cli::Option plotOption();

// --format pdf, svg and png for a command that draws nothing of its own: each is only the
// simulation's plot, and refused without --simulate --plot. Whether they were added.
template <class D>
bool addPlotFormats(cli::Command<D>& c) {
  for (const cli::DesignFormat<D>& f : c.formats)
    if (drawing::formatNamed(f.name)) return false;
  auto never = [](const cli::Given&, const D&, const console::Emit&) {};
  c.formats.push_back({"pdf", "the simulation's plot (--simulate --plot), as PDF", true, never});
  c.formats.push_back({"svg", "the simulation's plot (--simulate --plot), as SVG", false, never});
  c.formats.push_back({"png", "the simulation's plot (--simulate --plot), as PNG", true, never});
  return true;
}

// Adds --format nec, --simulate and the model's options to a command, and --plot of a
// simulation where the command has no --plot of its own; after the command's own pictures.
template <class D>
void addModelling(cli::Command<D>& c, Modelling<D> m) {
  struct Shared {
    Modelling<D> m;
    std::vector<cli::Option> options;  // the command's, the model's among them
    std::vector<cli::Option> own;      // the model's and the engine's alone
    std::function<std::variant<D, cli::Refusal>(const cli::Given&)> design;
    std::function<std::optional<cli::Refusal>(const cli::Given&, const D&)> warning;
    cli::Table<D> rows;
    std::string_view programName;  // "quendral"
    bool ownPlot = false;          // --plot draws only the simulation
    bool drawsNothing = false;     // its picture formats are only the simulation's plot
  };
  auto shared = std::make_shared<Shared>();
  c.about = withModellingHelp(c.about);
  shared->own = std::move(m.options);
  for (cli::Option& o : shared->own) o.onlyWith = onlyModelling;
  for (cli::Option& o : runOptions(m.spans)) shared->own.push_back(std::move(o));
  c.options.insert(c.options.end(), shared->own.begin(), shared->own.end());
  if (!hasOption(c.options, "plot")) {
    shared->ownPlot = true;
    c.options.push_back(plotOption());
    shared->drawsNothing = addPlotFormats(c);
  }
  shared->options = c.options;
  shared->design = c.design;
  shared->warning = c.warning;
  shared->rows = c.rows;
  shared->m = std::move(m);
  std::string_view whole = shared->m.program;
  shared->programName = whole.substr(0, whole.find(' '));
  c.runSchemas.push_back(simulationSchema(shared->rows, shared->m.inputs));

  auto bandOf = [shared](const cli::Given& g, bool simulating) {
    Band band;
    band.spanPercent = g.has("span") ? g.number("span") : simulating ? 3 : 0;
    if (g.has("steps")) band.stepsEachSide = static_cast<int>(g.whole("steps"));
    return band;
  };
  auto deckOf = [shared, bandOf](const cli::Given& g, const D& d,
                                 bool simulating) -> std::variant<nec::Deck, cli::Refusal> {
    std::string line = commandLineOf(shared->m.program, shared->options, g,
                                     simulating ? "--simulate" : "--format nec");
    auto deck = shared->m.deck(g, d, bandOf(g, simulating), line);
    if (const nec::Deck* made = std::get_if<nec::Deck>(&deck))
      if (std::optional<std::string> tooMany = tooManySegments(*made, simulating)) {
        std::string swept = sweptOf(shared->options, g);
        return cli::Refusal{"", (swept.empty() ? "" : swept + ": ") + *tooMany};
      }
    return deck;
  };

  c.formats.push_back(
      {"nec",
       "the NEC-2 card deck of the design's model, for nec2c and the NEC-2 programs (a "
       "sweep's decks one after the other)",
       false, [deckOf](const cli::Given& g, const D& d, const console::Emit& emit) {
         auto deck = deckOf(g, d, false);
         if (const nec::Deck* made = std::get_if<nec::Deck>(&deck)) emit(nec::cardText(*made));
       }});

  // A run of the command's own before this (its pictures) is left what is not the model's.
  auto before = std::move(c.runAll);
  c.runAll = [shared, deckOf, before](std::span<const cli::Given> designs, bool sweep,
                                      const console::Emit& emit) -> std::optional<int> {
    const cli::Given& first = designs.front();
    std::string_view program = shared->programName;
    bool nec = first.choiceName("format") == "nec";
    bool simulating = first.has("simulate");
    bool csv = first.choiceName("format") == "csv";
    // --plot draws a simulation as a picture (the Yagi's also a sweep, without --simulate).
    bool plotting = simulating && first.has("plot");
    std::optional<drawing::Format> picture = drawing::pictureFormat(first);
    if (shared->ownPlot && first.has("plot") && !simulating)
      return refuse(program, first,
                    {"plot", picture ? "plots a simulation: give --simulate"
                                     : "plots a simulation: give --simulate and --format svg, "
                                       "png or pdf"});
    if (first.has("plot") && !picture)
      return refuse(program, first,
                    {"plot", "is drawn as svg, png or pdf: give --format svg, png or pdf"});
    if (plotting && sweep)
      return refuse(program, first,
                    {"plot", "with --simulate draws one design: give one, not a sweep"});
    if (simulating && !plotting && first.choice("format") >= 3)
      return refuse(program, first,
                    {"format", "is not for --simulate, which writes a report, csv or json"});
    if (picture && !first.has("plot") && shared->drawsNothing)
      return refuse(program, first, {"format", "draws a simulation: give --simulate --plot"});
    // Each option of the model or the engine only where it applies.
    for (const cli::Option& o : shared->own) {
      if (o.onlyWith.empty() || !first.has(o.name)) continue;
      bool applies = o.onlyWith == onlySimulating      ? simulating
                     : o.onlyWith == onlySimulatingCsv ? simulating && csv
                                                       : nec || simulating;
      if (!applies)
        return refuse(program, first,
                      {std::string(o.name), "is only for " + std::string(o.onlyWith)});
    }
    // The command's own options that are only for its other runs (its pictures on paper).
    if (nec || simulating)
      for (const cli::Option& o : shared->options)
        if (!o.onlyWith.empty() && first.onCommandLine(o.name) && !hasOption(shared->own, o.name))
          return refuse(program, first,
                        {std::string(o.name), "is only for " + std::string(o.onlyWith)});
    if (!nec && !simulating) return before ? before(designs, sweep, emit) : std::nullopt;
    if (first.has("table"))
      return refuse(program, first, {"table", "is not for --format nec or --simulate"});

    std::vector<Prepared> prepared;
    prepared.reserve(designs.size());
    std::optional<std::pair<size_t, cli::Refusal>> warning;  // the first, once all are good
    for (const cli::Given& g : designs) {
      auto made = shared->design(g);
      if (const cli::Refusal* refused = std::get_if<cli::Refusal>(&made))
        return refuse(program, g, *refused);
      const D& d = std::get<D>(made);
      if (shared->warning && !warning)
        if (std::optional<cli::Refusal> warned = shared->warning(g, d))
          warning.emplace(prepared.size(), *warned);
      auto deck = deckOf(g, d, simulating);
      if (const cli::Refusal* refused = std::get_if<cli::Refusal>(&deck))
        return refuse(program, g, *refused);
      Prepared p;
      p.deck = std::get<nec::Deck>(std::move(deck));
      if (simulating) {
        std::vector<cli::Row> own;
        shared->rows.rows(g, d, own);
        for (size_t i = 0; i < shared->rows.fields.size(); ++i)
          if (shared->rows.inputs[i]) p.inputs.push_back(own.front()[i]);
        for (const cli::Column<D>& column : shared->m.inputs) p.inputs.push_back(column.of(g, d));
        p.commandLine = commandLineOf(shared->m.program, shared->options, g, "--simulate");
        p.label = std::string(shared->m.program);
        if (std::string swept = sweptOf(shared->options, g); !swept.empty()) p.label += " " + swept;
        p.claims = shared->m.claims(d);
        p.z0 = g.has("z0") ? g.number("z0") : shared->m.feedOhms(g);
      }
      prepared.push_back(std::move(p));
    }
    if (warning) refuse(program, designs[warning->first], warning->second);
    if (nec) {
      for (const Prepared& p : prepared) emit(nec::cardText(p.deck));
      return 0;
    }
    RunSettings settings;
    settings.program = program;
    for (size_t i = 0; i < shared->rows.fields.size(); ++i)
      if (shared->rows.inputs[i]) settings.inputs.push_back(shared->rows.fields[i]);
    for (const cli::Column<D>& column : shared->m.inputs)
      settings.inputs.push_back({column.key, column.meaning});
    settings.format =
        plotting ? cli::Format::Report : static_cast<cli::Format>(first.choice("format"));
    if (plotting) settings.plot = picture;
    settings.sweep = sweep;
    settings.perFrequency = first.has("per-frequency");
    if (first.has("nec-engine")) settings.engine = first.text("nec-engine");
    if (first.has("jobs")) settings.jobs = static_cast<unsigned>(first.whole("jobs"));
    return simulate(prepared, settings, emit);
  };
}

}  // namespace nec_cli
