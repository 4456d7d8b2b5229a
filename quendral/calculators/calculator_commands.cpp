/*
 * Describes four calculators as command-line entries, each a bundle of options, a design function,
 * a report and data rows. A command's design step turns the given options into a design or a
 * refusal; its report draws the screen's page off screen and emits the text, while its rows read
 * the figures straight from the design. Small helpers shared by the commands build the frequency
 * option, the columns and the refusals, so that these read alike from one command to the next.
 */
#include "quendral/calculators/calculator_commands.hpp"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "console/cli/drawn_page.hpp"
#include "console/dialects/print_console.hpp"
#include "quendral/calculators/calculators.hpp"
#include "quendral/calculators/designs.hpp"
#include "quendral/calculators/page.hpp"
#include "quendral/calculators/refusal_words.hpp"

namespace quendral {

namespace cli = console::cli;
using cli::Given;
using cli::Value;
using console::PrintConsole;

namespace {

// A page drawn on a clear screen, as plain mode shows it at the closing question.
std::string drawnPage(const std::function<void(PrintConsole&)>& draw) {
  // The screen, host and console live only for this call, so each report starts on a fresh page
  // and leaves nothing behind for the next. The result is a string of its own, taken after draw
  // has finished.
  console::Screen page;
  console::cli::PageHost host;
  PrintConsole con(page, host);
  draw(con);
  return console::cli::rowsAbove(page);
}

// Names the option at fault, so the strings must match the option names declared in the commands.
// Any answer other than Frequency is put down to the velocity factor; a further kind of answer
// would need its own case here.
cli::Refusal refusal(const CalculatorRefusal& refused) {
  return {refused.answer == CalculatorAnswer::Frequency ? "frequency" : "velocity-factor",
          std::string(refusalWords(refused.fault).reason)};
}

template <class D>
std::variant<D, cli::Refusal> designed(Designed<D> outcome) {
  // The refusal has to be looked for first: std::get on a variant that holds the other alternative
  // throws. The outcome is taken by value, so the design can be moved out of it.
  if (const CalculatorRefusal* refused = std::get_if<CalculatorRefusal>(&outcome))
    return refusal(*refused);
  return std::get<D>(std::move(outcome));
}

// The frequency question refuses what has no wavelength to show; the command line refuses a
// frequency of 0 or below too, which gives nothing to build.
cli::Option frequencyOption(bool sweeps) {
  return {.name = "frequency",
          .value = "MHZ",
          .help = "the centre frequency in MHz, above 0",
          .sweeps = sweeps,
          .refuses = [](double value) {
            // Tested as a float because that is what the design functions are given; a value can
            // change when it is narrowed from double. An empty string means that the value is
            // taken.
            std::optional<CalculatorRefusal> refused =
                calculatorFrequencyRefusal(static_cast<float>(value));
            return refused ? std::string(refusalWords(refused->fault).reason) : std::string();
          }};
}

template <class D>
cli::Column<D> frequencyColumn() {
  // Reads the option's own double and not the design's float, so that 433.92 stays as given; as a
  // float it would be about 433.920013. The closing true is passed for columns that repeat an
  // option, and figure() leaves it out.
  return {"frequency_mhz", "the frequency, as given",
          [](const Given& g, const D&) { return Value(g.number("frequency")); }, true};
}

// Makes a column from a function that picks one float out of the design. Callers must write
// figure<D> in full, since D cannot be deduced from a lambda, and the lambda must capture nothing
// or it will not convert to the plain function pointer.
template <class D>
cli::Column<D> figure(std::string_view key, std::string_view meaning, float (*of)(const D&)) {
  return {key, meaning, [of](const Given&, const D& d) { return Value(of(d)); }};
}

// One option, the frequency, which may be swept. The design and the report both start from it: the
// design takes its number, narrowed to float, and the report takes its text.
cli::CommandEntry foldedDipoleCommand() {
  using D = FoldedDipoleDesign;
  cli::Command<D> c;
  c.name = "folded-dipole";
  c.summary = "the folded dipole: its length and limb separation";
  c.about = R"(The folded dipole of a frequency: its page of results as the screen shows it
(report), or its figures (csv, json) in mm and in inches.
)";
  c.options = {frequencyOption(true)};
  c.design = [](const Given& g) {
    return designed(foldedDipoleDesign(static_cast<float>(g.number("frequency"))));
  };
  // The frequency's row shows it as it was given, as the question shows it typed.
  c.report = [](const Given& g, const D& d, const console::Emit& emit) {
    // Capturing by reference is fine here because drawnPage calls the function before it returns.
    // The heading, the answered question and the results must come in this order, as they are
    // printed down the page.
    emit(drawnPage([&](PrintConsole& con) {
      FoldedDipoleHeading(con);
      printAnswered(con, foldedDipoleQuestion, g.text("frequency"));
      FoldedDipoleResults(con, d);
    }));
  };
  c.rows = cli::designRow<D>({
      frequencyColumn<D>(),
      figure<D>("wavelength_mm", "the wavelength", [](const D& d) { return d.dipole.lambdaMm; }),
      figure<D>("wavelength_in", "the wavelength", [](const D& d) { return d.dipole.lambdaIns; }),
      figure<D>("length_mm", "the folded dipole's overall length",
                [](const D& d) { return d.dipole.lengthMm; }),
      figure<D>("length_in", "the folded dipole's overall length",
                [](const D& d) { return d.dipole.lengthIns; }),
      figure<D>("limb_separation_min_mm", "the least separation of the limbs",
                [](const D& d) { return d.limbs.minMm; }),
      figure<D>("limb_separation_max_mm", "the greatest separation of the limbs",
                [](const D& d) { return d.limbs.maxMm; }),
      figure<D>("limb_separation_min_in", "the least separation of the limbs",
                [](const D& d) { return d.limbs.minIns; }),
      figure<D>("limb_separation_max_in", "the greatest separation of the limbs",
                [](const D& d) { return d.limbs.maxIns; }),
  });
  c.examples = {"--frequency 144", "--frequency 430:440:2"};
  // The command is given away here, so it must be complete by this line; nothing may be set on it
  // afterwards.
  return cli::entry("quendral", std::move(c));
}

// A diameter of the T-match table ("4.765 mm  or   0.187 ins") as its two numbers.
struct Diameter {
  // Both figures are read from the text, so neither is worked out from the other and they carry
  // the table's own rounding.
  double mm = 0, ins = 0;
};
// Reads the two numbers in the order in which they stand, mm and then inches. Each pass skips
// blanks, parses a number and moves on past the next "or". For "4.765 mm  or   0.187 ins" the
// first pass reads 4.765 and stops after the "or"; the second skips three blanks and reads 0.187.
Diameter diameterOf(std::string_view text) {
  Diameter d;
  double* figures[] = {&d.mm, &d.ins};
  size_t at = 0;
  for (double* figure : figures) {
    at = text.find_first_not_of(' ', at);
    auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), *figure);
    // The text comes from the program's own band table and not from the user, so a failure to
    // parse is a programming error and is thrown, not returned as a refusal.
    if (error != std::errc()) throw std::logic_error("a T-match diameter without its figures");
    // The search starts where the number ended. After the inches there is no further "or", and the
    // loop is over.
    at = text.find("or", static_cast<size_t>(end - text.data()));
    if (at != std::string_view::npos) at += 2;
  }
  return d;
}

// Built like the folded dipole's command, with one difference in the data: the diameters exist
// only as text in the band's table entry and have to be parsed for each row.
cli::CommandEntry tMatchCommand() {
  using D = TMatchDesign;
  cli::Command<D> c;
  c.name = "t-match";
  c.summary = "the T-match of a balanced dipole: dipole and arm";
  c.about = R"(The T-match feed of a balanced dipole: its page of results as the screen shows
it (report), or its figures (csv, json) in mm and in inches. The arm's length
is given whole on the page and as worked out in the data; the diameters are
the band's recommended ones, null outside the amateur bands.
)";
  c.options = {frequencyOption(true)};
  c.design = [](const Given& g) {
    return designed(tMatchDesign(static_cast<float>(g.number("frequency"))));
  };
  c.report = [](const Given& g, const D& d, const console::Emit& emit) {
    emit(drawnPage([&](PrintConsole& con) {
      TMatchHeading(con);
      printAnswered(con, tMatchQuestion, g.text("frequency"));
      TMatchResults(con, d);
    }));
  };
  // The member pointer chooses the dipole's or the arms' text, and the flag chooses which of its
  // two numbers to give. Both are captured by value because the column is used long after this
  // function has returned.
  auto diameter = [](std::string_view key, std::string_view meaning,
                     std::string_view TMatchBand::*text, bool inches) {
    return cli::Column<D>{key, meaning, [text, inches](const Given&, const D& d) -> Value {
                            // A frequency outside the bands has no table entry, so the cell is
                            // left as an empty Value; this test must come before the band is
                            // dereferenced.
                            if (!d.band) return {};
                            Diameter figures = diameterOf(d.band->*text);
                            return Value(inches ? figures.ins : figures.mm);
                          }};
  };
  c.rows = cli::designRow<D>({
      frequencyColumn<D>(),
      figure<D>("wavelength_mm", "the wavelength", [](const D& d) { return d.dipole.lambdaMm; }),
      figure<D>("wavelength_in", "the wavelength", [](const D& d) { return d.dipole.lambdaIns; }),
      figure<D>("dipole_length_mm", "the balanced dipole's length",
                [](const D& d) { return d.dipole.lengthMm; }),
      figure<D>("dipole_length_in", "the balanced dipole's length",
                [](const D& d) { return d.dipole.lengthIns; }),
      diameter("dipole_diameter_mm", "the dipole's recommended diameter; null outside the bands",
               &TMatchBand::dipoleDiameter, false),
      diameter("dipole_diameter_in", "the dipole's recommended diameter; null outside the bands",
               &TMatchBand::dipoleDiameter, true),
      figure<D>("arm_length_mm", "each arm, from the feed to its short",
                [](const D& d) { return d.arm.unroundedMm; }),
      figure<D>("arm_length_in", "each arm, from the feed to its short",
                [](const D& d) { return d.arm.unroundedIns; }),
      diameter("arm_diameter_mm", "the arms' recommended diameter; null outside the bands",
               &TMatchBand::armDiameter, false),
      diameter("arm_diameter_in", "the arms' recommended diameter; null outside the bands",
               &TMatchBand::armDiameter, true),
  });
  c.examples = {"--frequency 432", "--frequency 100", "--frequency 144:148"};
  return cli::entry("quendral", std::move(c));
}

// Takes three options where the other designs take one, and its frequency is not swept. The page
// of results repeats all three inputs itself, so the report has no question to redraw and needs
// only the design.
cli::CommandEntry balunCommand() {
  using D = CoaxBalunDesign;
  cli::Command<D> c;
  c.name = "balun";
  c.summary = "the half-wave 4:1 coax balun: its length";
  c.about = R"(The half-wave 4:1 coax balun: its page of results as the screen shows it
(report), or its figures (csv, json). The length of the shield is given whole
on the page and as worked out in the data.
)";
  c.options = {
      frequencyOption(false),
      {.name = "coax",
       .value = "NAME",
       .help = "the coax to be used, as its name is shown (\"RG-8/U\")",
       .kind = cli::OptionKind::Text},
      {.name = "velocity-factor",
       .value = "VF",
       .help = "the coax's velocity factor, above 0 and at most 1 (.66 for solid polyethylene)",
       .refuses =
           [](double value) {
             // Checked on the double. A tiny value such as 1e-60 passes here but is 0 once
             // narrowed to float, so the design's own refusal still has to be passed on by
             // designed().
             return value > 0 && value <= 1 ? std::string()
                                            : std::string("is not above 0 and at most 1");
           }},
  };
  c.design = [](const Given& g) {
    return designed(coaxBalunDesign(static_cast<float>(g.number("frequency")), g.text("coax"),
                                    static_cast<float>(g.number("velocity-factor"))));
  };
  c.report = [](const Given&, const D& d, const console::Emit& emit) {
    emit(drawnPage([&](PrintConsole& con) { CoaxBalunResult(con, d); }));
  };
  c.rows = cli::designRow<D>({
      frequencyColumn<D>(),
      {"coax", "the coax, as given", [](const Given& g, const D&) { return Value(g.text("coax")); },
       true},
      {"velocity_factor", "the coax's velocity factor, as given",
       [](const Given& g, const D&) { return Value(g.number("velocity-factor")); }, true},
      figure<D>("balun_length_mm", "the length of the shield of the half-wave balun",
                [](const D& d) { return d.length.unroundedMm; }),
      figure<D>("balun_length_in", "the length of the shield of the half-wave balun",
                [](const D& d) { return d.length.unroundedIns; }),
  });
  c.examples = {"--frequency 432 --coax RG-8/U --velocity-factor .66",
                "--frequency 1296 --coax RG-141/U --velocity-factor .7"};
  return cli::entry("quendral", std::move(c));
}

// One line of the wavelength table. The band is pointed to, not copied, so it must refer to an
// entry that outlives the row, as those of BandTable do; the wavelength is a copy.
struct BandRow {
  const Band* band;
  BandWavelength wavelength;
};

// The one command without options: its design step cannot refuse, and the explicit return type is
// there to turn the plain table into the variant that the command expects.
cli::CommandEntry wavelengthsCommand() {
  using D = BandWavelengths;
  cli::Command<D> c;
  c.name = "wavelengths";
  c.summary = "the wavelength of each band's centre";
  c.about = R"(The free-space wavelength at the centre of each band from 6 m to 13 cm: the
page as the screen shows it (report), or a row a band (csv, json).
)";
  c.design = [](const Given&) -> std::variant<D, cli::Refusal> { return bandWavelengths(); };
  c.report = [](const Given&, const D& table, const console::Emit& emit) {
    emit(drawnPage([&](PrintConsole& con) { WavelengthTablePage(con, table); }));
  };
  using Column = cli::Column<BandRow>;
  c.rows = cli::tableRows<D, BandRow>(
      "", "",
      [](const D& table) {
        std::vector<BandRow> rows;
        // Pairs the two tables by position, so bandWavelengths() must keep the order of BandTable
        // and must not be longer than it.
        for (size_t i = 0; i < table.size(); ++i) rows.push_back({&BandTable[i], table[i]});
        return rows;
      },
      {
          Column{"band", "the band: 6m, 2m, 1.25m, 70cm, 33cm, 23cm or 13cm",
                 [](const Given&, const BandRow& r) { return Value(std::string(r.band->code)); }},
          Column{"band_name", "the band as the design report names it",
                 [](const Given&, const BandRow& r) { return Value(bandName(*r.band)); }},
          Column{"frequency_mhz", "the band's centre",
                 [](const Given&, const BandRow& r) { return Value(r.wavelength.frequency); }},
          Column{"wavelength_mm", "the wavelength at the centre",
                 [](const Given&, const BandRow& r) { return Value(r.wavelength.mm); }},
          Column{"wavelength_in", "the wavelength at the centre",
                 [](const Given&, const BandRow& r) { return Value(r.wavelength.ins); }},
      });
  // A single empty example: the command is run with nothing after its name.
  c.examples = {""};
  return cli::entry("quendral", std::move(c));
}

}  // namespace

// Each entry is built afresh on every call and handed over by value. A new calculator needs its
// own function above and a line here.
std::vector<cli::CommandEntry> calculatorCommands() {
  std::vector<cli::CommandEntry> commands;
  commands.push_back(foldedDipoleCommand());
  commands.push_back(tMatchCommand());
  commands.push_back(balunCommand());
  commands.push_back(wavelengthsCommand());
  return commands;
}

}  // namespace quendral
