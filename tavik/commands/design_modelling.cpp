/*
 * Gives the design commands their antenna models: each addModelling overload fills a
 * nec_cli::Modelling with options, input columns, a deck builder and a feed impedance, then moves
 * it into nec_cli::addModelling. The deck builder is a stored lambda that turns the given options,
 * the finished design and the band into that design's own options struct and passes both to its
 * deck function. Wire diameter and, where offered, height are read through wireOf and heightOf for
 * the columns and the deck alike, so the reported inputs match the model. Option names are plain
 * strings repeated at declaration and lookup, so a rename must reach both.
 */
#include "tavik/commands/design_modelling.hpp"

#include <string>
#include <variant>
#include <vector>

#include "nec/cli/modelling.hpp"
#include "tavik/designs/log_periodic_nec.hpp"
#include "tavik/designs/rhombic_nec.hpp"
#include "tavik/designs/vertical_nec.hpp"
#include "tavik/designs/wire_array_nec.hpp"
#include "tavik/designs/wire_yagi_nec.hpp"

namespace tavik {

namespace cli = console::cli;
using cli::Given;
using cli::Value;

namespace {

// The page leaves the height open: half a wavelength, what the wire arrays ask for at least.
constexpr double defaultHeightWavelengths = 0.5;

// An empty string from refuses accepts the value, and any other text is the reason. Exactly 10
// passes and 0 does not; a NaN fails both comparisons and is refused as well.
cli::Option heightOption(std::string_view help) {
  return {.name = "height-wavelengths",
          .value = "WAVELENGTHS",
          .help = help,
          .required = false,
          .refuses = [](double value) {
            return value > 0 && value <= 10 ? std::string()
                                            : std::string("is not above 0 and at most 10");
          }};
}

double heightOf(const Given& g) {
  return g.has("height-wavelengths") ? g.number("height-wavelengths") : defaultHeightWavelengths;
}

// The wire's diameter, with the default the design's page or a sensible wire gives.
struct WireDefault {
  double mm;
  std::string_view help;
};

// The default appears here only as words in the help. The value that takes effect is the one
// handed to wireOf and inputsOf, so a changed default needs its help text changed too.
cli::Option wireOption(std::string_view help) {
  return {.name = "wire-diameter",
          .value = "MM",
          .help = help,
          .required = false,
          .refuses = [](double value) {
            return value > 0 && value <= 100 ? std::string()
                                             : std::string("is not above 0 and at most 100 mm");
          }};
}

// The caller supplies the default because it differs by design: copperMm for the wire arrays and
// the vertical, the design's own NEC options for the others.
double wireOf(const Given& g, double byDefault) {
  return g.has("wire-diameter") ? g.number("wire-diameter") : byDefault;
}

// With height false the height column is left out, to match commands that offer no height option.
// The wire array overload later finds the ground column by its key, so it does not depend on the
// position here.
template <class D>
std::vector<cli::Column<D>> inputsOf(double wireByDefault, bool height) {
  std::vector<cli::Column<D>> columns;
  if (height)
    columns.push_back({"height_wavelengths", "the height in the model, in wavelengths",
                       [](const Given& g, const D&) { return Value(heightOf(g)); }, true});
  columns.push_back(nec_cli::groundColumn<D>());
  // The default is captured by value because the column's function is called after inputsOf has
  // returned.
  columns.push_back(
      {"wire_diameter_mm", "the wire's diameter in the model",
       [wireByDefault](const Given& g, const D&) { return Value(wireOf(g, wireByDefault)); },
       true});
  return columns;
}

// A model's own refusal as the command's line.
template <class Refused>
std::variant<nec::Deck, cli::Refusal> refusedAsTheCommand(std::variant<nec::Deck, Refused> deck) {
  // The model's refusal type is a template parameter, so one helper serves several deck functions;
  // all it needs is a reason member. With a refusal ruled out, the variant holds the deck, which
  // is moved out rather than copied.
  if (const Refused* refused = std::get_if<Refused>(&deck))
    return cli::Refusal{"", refused->reason};
  return std::get<nec::Deck>(std::move(deck));
}

// An array fed against the ground is over the perfect ground unless another is asked.
nec::Ground groundOf(const Given& g, WireArrayName array) {
  // An array without a height and with no --ground gets Perfect; with --ground given, the asked
  // ground is used even there. The deck and the ground column both call this, so they cannot
  // disagree.
  return takesHeight(array) || g.has("ground") ? nec_cli::groundOf(g) : nec::Ground::Perfect;
}

// The 0.5 in this text repeats defaultHeightWavelengths and must follow it.
constexpr std::string_view heightHelp =
    "the height of the model, above 0 and at most 10 wavelengths at the design frequency; 0.5 by "
    "default";
constexpr double copperMm = 2;  // hard-drawn copper of about 12 AWG

}  // namespace

// A spacing in mm the model takes where the page leaves it open.
cli::Option spacingOption(std::string_view name, std::string_view help, double most) {
  // The limit is captured by value, as the check runs after this function returns. The same limit
  // goes into the message: with most at 500, an entry of 600 is answered "is not above 0 and at
  // most 500 mm".
  return {.name = name,
          .value = "MM",
          .help = help,
          .required = false,
          .refuses = [most](double value) {
            return value > 0 && value <= most
                       ? std::string()
                       : "is not above 0 and at most " + nec::printed("%g", most) + " mm";
          }};
}

// Four traits of the array decide which options exist, and the same four decide which input
// columns are added, so an option and its column come and go together. A new trait needs its
// option, its column and its line in the deck lambda.
void addModelling(cli::Command<WireArrayDesign>& command, WireArrayName array,
                  std::string_view name) {
  nec_cli::Modelling<WireArrayDesign> m;
  m.program = "tavik " + std::string(name);
  using D = WireArrayDesign;
  bool height = takesHeight(array), stubs = takesStubSpacing(array),
       limbs = takesLimbSpacing(array);
  // Empty means the array has no phasing line impedance to set. Otherwise the value is the default
  // shown in the column, and the 300 or 450 ohms named in the help must agree with it.
  std::optional<double> lineOhms = lineOhmsOf(array);
  if (height) m.options.push_back(heightOption(heightHelp));
  m.options.push_back(nec_cli::groundOption());
  // back() is the ground option only because it was pushed just before; an option added in between
  // would receive this help text instead.
  if (!height) {
    // Fed against the ground itself: NEC-2 joins a wire to a perfect ground only.
    m.options.back().help =
        "the ground under the model; perfect by default, the only one NEC-2 can join the feed to";
  }
  m.options.push_back(wireOption(
      "the wire's diameter in the model, above 0 and at most 100 mm; 2 by default (about 12 "
      "AWG)"));
  if (stubs)
    m.options.push_back(spacingOption(
        "stub-spacing",
        "the phasing stubs' open-wire spacing, above 0 and at most 500 mm; 50 by default", 500));
  if (limbs)
    m.options.push_back(spacingOption(
        "limb-spacing",
        "the spacing of each folded dipole's limbs, above 0 and at most 500 mm; 12 by default "
        "(300-ohm line in air)",
        500));
  if (lineOhms)
    m.options.push_back(
        {.name = "line-impedance",
         .value = "OHMS",
         .help = array == WireArrayName::LazyH  // its one line of twinlead
                     ? "the phasing line's impedance in the model, above 0 and at most "
                       "2000 ohms; 300 by default (twinlead)"
                     : "the phasing lines' impedance in the model, above 0 and at "
                       "most 2000 ohms; 450 by default",
         .required = false,
         .refuses = [](double value) {
           return value > 0 && value <= 2000 ? std::string()
                                             : std::string("is not above 0 and at most 2000 ohms");
         }});
  m.inputs = inputsOf<D>(copperMm, height);
  // The shared ground column knows nothing of the array, so its function is replaced by one that
  // applies the perfect-ground default. Without this the column could name another ground than the
  // deck uses. The match is by key, and if no key matched, nothing would be replaced and no error
  // raised.
  if (!height)
    for (cli::Column<D>& column : m.inputs)
      if (column.key == "ground")
        column.of = [](const Given& g, const D& d) {
          return Value(std::string(nec::nameOf(groundOf(g, d.array))));
        };
  // A function that makes column functions: numberOr("stub-spacing", 50) yields one that gives 60
  // for --stub-spacing 60 and 50 when the option is absent. Only the pointer to the name is kept,
  // so the name must be a literal or live as long.
  auto numberOr = [](const char* option, double byDefault) {
    return [option, byDefault](const Given& g, const D&) {
      return Value(g.has(option) ? g.number(option) : byDefault);
    };
  };
  // The default comes from a fresh WireArrayNecOptions, the same starting point as the deck
  // lambda's, so the column shows what the model uses when the option is left out.
  if (stubs)
    m.inputs.push_back({"stub_spacing_mm", "the phasing stubs' open-wire spacing",
                        numberOr("stub-spacing", WireArrayNecOptions{}.stubSpacingMm), true});
  if (limbs)
    m.inputs.push_back({"limb_spacing_mm", "the spacing of each folded dipole's limbs",
                        numberOr("limb-spacing", WireArrayNecOptions{}.limbSpacingMm), true});
  if (lineOhms)
    m.inputs.push_back({"line_impedance_ohm", "the phasing lines' impedance in the model",
                        numberOr("line-impedance", *lineOhms), true});
  m.deck = [](const Given& g, const D& d, const nec_cli::Band& band,
              const std::string& line) -> std::variant<nec::Deck, cli::Refusal> {
    // Starts from the struct's own defaults. The spacings and the line impedance are overwritten
    // only when given, which leaves those defaults in force otherwise.
    WireArrayNecOptions options;
    options.heightWavelengths = heightOf(g);
    options.ground = groundOf(g, d.array);
    options.wireDiameterMm = wireOf(g, copperMm);
    if (g.has("stub-spacing")) options.stubSpacingMm = g.number("stub-spacing");
    if (g.has("limb-spacing")) options.limbSpacingMm = g.number("limb-spacing");
    if (g.has("line-impedance")) options.lineOhms = g.number("line-impedance");
    options.spanPercent = band.spanPercent;
    options.stepsEachSide = band.stepsEachSide;
    options.command = line;
    // wireArrayDeck can refuse a design, and its reason then becomes the command's refusal instead
    // of a deck.
    return refusedAsTheCommand(wireArrayDeck(d, options));
  };
  m.feedOhms = [](const Given&) { return 50.0; };
  nec_cli::addModelling(command, std::move(m));
}

void addModelling(cli::Command<LogPeriodicDesign>& command) {
  nec_cli::Modelling<LogPeriodicDesign> m;
  m.program = "tavik log-periodic";
  // Goes with the deck below, which takes its band from low, high and steps and leaves
  // band.spanPercent unread.
  m.spans = false;
  // Read once from the builder's defaults and captured by the deck lambda, so column and model
  // share it; the 2.05 in the help text is a separate copy.
  const double wire = LogPeriodicNecOptions{}.wireDiameterMm;
  m.options = {heightOption("the height of the model, above 0 and at most 10 wavelengths at the "
                            "lowest frequency; 0.5 by default (the page's at least 1/2 wave)"),
               nec_cli::groundOption(),
               wireOption("the wire's diameter in the model, above 0 and at most 100 mm; 2.05 by "
                          "default (the page's #12 copper-weld)")};
  m.inputs = inputsOf<LogPeriodicDesign>(wire, true);
  m.deck = [wire](const Given& g, const LogPeriodicDesign& d, const nec_cli::Band& band,
                  const std::string& line) -> std::variant<nec::Deck, cli::Refusal> {
    LogPeriodicNecOptions options;
    options.heightWavelengths = heightOf(g);
    options.ground = nec_cli::groundOf(g);
    options.wireDiameterMm = wireOf(g, wire);
    // The band asked, lowest to highest (by default the builder's own 6 steps); its middle
    // gives the design's row.
    if (g.has("steps")) {
      double low = g.number("low"), high = g.number("high");
      // An even number of steps always has a middle point. With 3 steps each side, 14 to 20 MHz
      // gives seven frequencies, 14, 15 and so on to 20, with 17 in the middle at i = 3. The count
      // must be above 0, since it is the divisor.
      int steps = 2 * band.stepsEachSide;
      for (int i = 0; i <= steps; ++i)
        options.frequencies.push_back(low + (high - low) * i / steps);
    }
    options.command = line;
    return logPeriodicDeck(d, options);
  };
  m.feedOhms = [](const Given&) { return logPeriodicFeedOhms; };
  nec_cli::addModelling(command, std::move(m));
}

void addModelling(cli::Command<WireYagiDesign>& command) {
  nec_cli::Modelling<WireYagiDesign> m;
  m.program = "tavik wire-yagi";
  const double wire = WireYagiNecOptions{}.wireDiameterMm;
  m.options = {heightOption(heightHelp), nec_cli::groundOption(),
               wireOption("the wire's diameter in the model, above 0 and at most 100 mm; 1.63 by "
                          "default (the page's #14 copper-weld)")};
  m.inputs = inputsOf<WireYagiDesign>(wire, true);
  m.deck = [wire](const Given& g, const WireYagiDesign& d, const nec_cli::Band& band,
                  const std::string& line) -> std::variant<nec::Deck, cli::Refusal> {
    WireYagiNecOptions options;
    options.heightWavelengths = heightOf(g);
    options.ground = nec_cli::groundOf(g);
    options.wireDiameterMm = wireOf(g, wire);
    options.spanPercent = band.spanPercent;
    options.stepsEachSide = band.stepsEachSide;
    options.command = line;
    return wireYagiDeck(d, options);
  };
  m.feedOhms = [](const Given&) { return 50.0; };
  nec_cli::addModelling(command, std::move(m));
}

void addModelling(cli::Command<RhombicDesign>& command) {
  nec_cli::Modelling<RhombicDesign> m;
  m.program = "tavik rhombic";
  const double wire = RhombicNecOptions{}.wireDiameterMm;
  // No height option is offered here, so inputsOf is told false below and the deck's height stays
  // at the RhombicNecOptions default.
  m.options = {nec_cli::groundOption(),
               wireOption("the wire's diameter in the model, above 0 and at most 100 mm; 2 by "
                          "default (about 12 AWG)")};
  m.inputs = inputsOf<RhombicDesign>(wire, false);
  m.deck = [wire](const Given& g, const RhombicDesign& d, const nec_cli::Band& band,
                  const std::string& line) -> std::variant<nec::Deck, cli::Refusal> {
    RhombicNecOptions options;
    options.ground = nec_cli::groundOf(g);
    options.wireDiameterMm = wireOf(g, wire);
    options.spanPercent = band.spanPercent;
    options.stepsEachSide = band.stepsEachSide;
    options.command = line;
    return rhombicDeck(d, options);
  };
  // A terminated rhombic looks into about its termination.
  m.feedOhms = [](const Given&) { return rhombicTerminationOhms; };
  nec_cli::addModelling(command, std::move(m));
}

void addModelling(cli::Command<VerticalDesign>& command) {
  nec_cli::Modelling<VerticalDesign> m;
  m.program = "tavik vertical";
  m.options = {nec_cli::groundOption(),
               wireOption("the wire's diameter in the model, above 0 and at most 100 mm; 2 by "
                          "default")};
  // front() is the ground option because it is first in the list above; reordering the list would
  // put this text on the wrong option.
  m.options.front().help =
      "the ground under the model; average by default: over a real ground the vertical stands "
      "on four quarter-wave radials";
  m.inputs = inputsOf<VerticalDesign>(copperMm, false);
  // Nothing needs capturing: copperMm is a constant of the file, and the column above was given
  // the same one.
  m.deck = [](const Given& g, const VerticalDesign& d, const nec_cli::Band& band,
              const std::string& line) -> std::variant<nec::Deck, cli::Refusal> {
    VerticalNecOptions options;
    options.ground = nec_cli::groundOf(g);
    options.wireDiameterMm = wireOf(g, copperMm);
    options.spanPercent = band.spanPercent;
    options.stepsEachSide = band.stepsEachSide;
    options.command = line;
    return refusedAsTheCommand(verticalDeck(d, options));
  };
  m.feedOhms = [](const Given&) { return 50.0; };
  nec_cli::addModelling(command, std::move(m));
}

}  // namespace tavik
