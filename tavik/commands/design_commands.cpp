// The log-periodic Yagi, the two wire Yagis, the rhombic and the vertical from the command
// line; the nine wire arrays are made from their table in wire_array_commands.cpp.
#include "tavik/commands/design_commands.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "drawing/command_pictures.hpp"
#include "tavik/commands/design_command_parts.hpp"
#include "tavik/commands/design_modelling.hpp"
#include "tavik/commands/typed_number.hpp"
#include "tavik/designs/log_periodic.hpp"
#include "tavik/designs/log_periodic_page.hpp"
#include "tavik/designs/rhombic.hpp"
#include "tavik/designs/rhombic_page.hpp"
#include "tavik/designs/vertical.hpp"
#include "tavik/designs/vertical_page.hpp"
#include "tavik/designs/wire_sheets.hpp"
#include "tavik/designs/wire_yagi.hpp"
#include "tavik/designs/wire_yagi_page.hpp"

namespace tavik {

using cli::Given;
using console::WriteConsole;

namespace {

// Two options make this design, and a pair can fail though each value passes alone: 14 is a good
// lowest frequency and a good highest one, but not both at once. So the options check what they
// can of one value, and the pair is left to designLogPeriodic. For the same reason `checkAll` is
// not given refusedByTheOptions here, as it is for the designs of a single frequency.
cli::CommandEntry logPeriodicCommand() {
  using D = LogPeriodicDesign;
  cli::Command<D> c;
  c.name = "log-periodic";
  c.summary = "the five-element log-periodic Yagi of wire";
  c.about = R"(The five-element log-periodic Yagi of wire for a band from its lowest to its
highest frequency: the drawing page and the data page (report), or every figure
(csv, json), lengths in feet and in metres. The elements are worked out from a
design frequency 5 % below the lowest; the highest changes only the operating
and structure bandwidths. Either frequency may be a sweep, and both together
give every pair of their values: each pair must be a band, its highest above
its lowest.
)";
  c.options = {
      {.name = "low",
       .value = "MHZ",
       .help = "the lowest frequency of the band, above 0 and below 30 MHz",
       .sweeps = true,
       .refuses = refusing([](double mhz) { return lowestFrequencyRefusal(mhz); }),
       .reads = readTypedNumber},
      {.name = "high",
       .value = "MHZ",
       .help = "the highest frequency of the band, above --low and below 30 MHz",
       .sweeps = true,
       .refuses = refusing([](double mhz) -> std::optional<Refusal> {
         // Written as a negated "less than", so that 30 itself and a NaN are refused as well. Only
         // the upper limit is tested: whether the value lies above --low cannot be told from this
         // option alone.
         if (!(mhz < 30)) return Refusal{Answer::HighestFrequency, Fault::AboveLimit};
         return std::nullopt;
       }),
       .reads = readTypedNumber},
  };
  c.design = [](const Given& g) {
    // The names asked of Given must be those of the options above, and the order in the braces is
    // lowest, then highest. madeOf turns a refusal of the pair into the option to blame and the
    // reason.
    return madeOf(designLogPeriodic({g.number("low"), g.number("high")}));
  };
  c.report = [](const Given&, const D& d, const console::Emit& emit) {
    // The writers hold `con` and `d` by reference, which is sound because emitPages runs each of
    // them before it returns.
    emitPages(emit, {[&](WriteConsole& con) { LogPeriodicPage(con, d); },
                     [&](WriteConsole& con) { LogPeriodicDataPage(con, d); }});
  };
  // The column keys and meanings of one element: one side of it and its whole length, each in feet
  // and in metres.
  struct Element {
    std::string_view sideFeet, sideMetres, lengthFeet, lengthMetres, side, length;
  };
  // The rows run from A, the shortest, to E, the longest, and must keep the order of
  // `elementSides` and `elementFeet`, since one index picks from all three. By the meanings given
  // here, a lowest frequency of 14 MHz has a design frequency of 13.3, so E is 492 / 13.3 = 36.99
  // ft, D is 0.9 of that, 33.29 ft, C 29.96 ft and B 26.97 ft.
  static constexpr Element elements[] = {
      {"a_side_ft", "a_side_m", "a_length_ft", "a_length_m", "A / 2, one side of the shortest",
       "A, the shortest element tip to tip"},
      {"b_side_ft", "b_side_m", "b_length_ft", "b_length_m", "B / 2, one side of element B",
       "B, tip to tip, 0.9 x C"},
      {"c_side_ft", "c_side_m", "c_length_ft", "c_length_m", "C / 2, one side of element C",
       "C, tip to tip, 0.9 x D"},
      {"d_side_ft", "d_side_m", "d_length_ft", "d_length_m", "D / 2, one side of element D",
       "D, tip to tip, 0.9 x E"},
      {"e_side_ft", "e_side_m", "e_length_ft", "e_length_m", "E / 2, one side of the longest",
       "E, the longest element tip to tip, 492 / design frequency"},
  };
  struct Spacing {
    std::string_view feet, metres, meaning;
  };
  // Five elements leave four gaps, in the order of the design's `spacings`.
  static constexpr Spacing spacings[] = {
      {"s1_ft", "s1_m", "S1, between A and B"},
      {"s2_ft", "s2_m", "S2, between B and C"},
      {"s3_ft", "s3_m", "S3, between C and D"},
      {"s4_ft", "s4_m", "S4, between D and E"},
  };
  // An echoed column reads the option as it was given, so its last argument must be an option's
  // name; echoed keeps only a view of that name, which a literal outlives. A figure column reads
  // the finished design instead.
  std::vector<cli::Column<D>> columns = {
      echoed<D>("low_mhz", "the lowest frequency of the band, as given", "low"),
      echoed<D>("high_mhz", "the highest frequency of the band, as given", "high"),
      figure<D>("design_frequency_mhz", "the design frequency, 5 % below the lowest",
                [](const D& d) { return d.designFrequency; }),
  };
  // Each turn adds four columns: the side in feet and metres, then the length in feet and metres.
  // The index is captured by value because the functions are called when a row is made, after the
  // loop has ended.
  for (size_t i = 0; i < 5; ++i) {
    const Element& e = elements[i];
    addLength<D>(columns, e.sideFeet, e.sideMetres, e.side,
                 [i](const D& d) { return d.elementSides[i]; });
    // The design keeps whole lengths as plain feet, so dimensionOf has to supply the metres; the
    // sides are Dimensions already.
    addLength<D>(columns, e.lengthFeet, e.lengthMetres, e.length,
                 [i](const D& d) { return dimensionOf(d.elementFeet[i]); });
  }
  for (size_t i = 0; i < 4; ++i)
    addLength<D>(columns, spacings[i].feet, spacings[i].metres, spacings[i].meaning,
                 [i](const D& d) { return d.spacings[i]; });
  addLength<D>(columns, "array_length_ft", "array_length_m", "the array, S1 to S4",
               [](const D& d) { return d.arrayLength; });
  // `tau`, `sigma` and `arrayBandwidth` are not read from the design, so they do not follow the
  // frequencies. The operating bandwidth does: for 14 to 21.45 MHz it is 21.45 / 13.3, about 1.61.
  columns.insert(
      columns.end(),
      {
          figure<D>("tau", "the scale factor", [](const D&) { return tau; }),
          figure<D>("sigma", "the spacing factor", [](const D&) { return sigma; }),
          figure<D>("operating_bandwidth", "the highest frequency over the design frequency",
                    [](const D& d) { return d.operatingBandwidth; }),
          figure<D>("structure_bandwidth", "the operating bandwidth x the array bandwidth",
                    [](const D& d) { return d.structureBandwidth; }),
          figure<D>("array_bandwidth", "the array bandwidth",
                    [](const D&) { return arrayBandwidth; }),
          figure<D>("element_impedance_ohm", "Za, the average impedance of the elements",
                    [](const D& d) { return d.elementImpedance; }),
          figure<D>("phasing_line_impedance_ohm", "Z0 of the criss-crossed phasing line",
                    [](const D& d) { return d.lineImpedance; }),
          figure<D>("phasing_line_spacing_in", "the spacing of the phasing line's wires",
                    [](const D& d) { return d.lineSpacingInches; }),
          figure<D>("phasing_line_spacing_cm", "the spacing of the phasing line's wires",
                    [](const D& d) { return d.lineSpacingCm; }),
      });
  // The columns are moved away here, so a new column has to be added above this line.
  c.rows = cli::designRow<D>(std::move(columns));
  c.examples = {"--low 14 --high 21.45", "--low 14 --high 21.45 --format json",
                "--low 7:14:0.5 --high 29.7 --format csv"};
  // The cutting sheet and the modelling are added to `c` itself and must come before `c` is moved
  // into the entry.
  drawing::addCuttingSheet<D>(
      c, "tavik", logPeriodicSheet,
      "--low 14 --high 21.45 --format pdf --paper letter --output log-periodic.pdf");
  addModelling(c);
  return cli::entry("tavik", std::move(c));
}

// Every length here follows from one frequency. The fractions in the column meanings are text
// only: the lengths are read from the design, so a fraction changed in designWireYagi must be
// changed in these strings and in the help as well.
cli::CommandEntry wireYagiCommand() {
  using D = WireYagiDesign;
  cli::Command<D> c;
  c.name = "wire-yagi";
  c.summary = "the QZ4N three-element wire Yagi";
  c.about = R"(The QZ4N three-element wire Yagi, every length a fixed fraction of the
wavelength: its page with the drawing and the page of its design parameters
(report), or every length (csv, json) in feet and in metres.
)";
  c.options = {frequencyOption()};
  c.design = [](const Given& g) { return madeOf(designWireYagi(g.number("frequency"))); };
  // Right only while frequencyOption refuses everything that designWireYagi would. If the design
  // gains a refusal of its own, a sweep would no longer be told of it by this check.
  c.checkAll = refusedByTheOptions;
  c.report = [](const Given&, const D& d, const console::Emit& emit) {
    // The first page needs the design and so a lambda around it; the notes page takes the console
    // alone and is passed as it is.
    emitPages(emit, {[&](WriteConsole& con) { WireYagiPage(con, d); }, WireYagiNotesPage});
  };
  std::vector<cli::Column<D>> columns = {
      echoed<D>("frequency_mhz", "the design frequency, as given", "frequency")};
  // At 14.2 MHz this gives 300 / 14.2 = 21.13 m, and 21.13 x 3.28 = 69.30 ft.
  addWavelength(columns);
  addLength<D>(columns, "director_ft", "director_m", "the director, 0.469 wavelength",
               [](const D& d) { return d.director; });
  addLength<D>(columns, "driven_element_ft", "driven_element_m",
               "the driven element, 0.4896 wavelength", [](const D& d) { return d.driven; });
  addLength<D>(columns, "reflector_ft", "reflector_m", "the reflector, 0.498 wavelength",
               [](const D& d) { return d.reflector; });
  addLength<D>(columns, "spacing_ft", "spacing_m", "the spacing of the elements, 0.15 wavelength",
               [](const D& d) { return d.spacing; });
  c.rows = cli::designRow<D>(std::move(columns));
  c.examples = {"--frequency 14.2", "--frequency 28.4 --format json",
                "--frequency 14:14.35:0.05 --format csv"};
  drawing::addCuttingSheet<D>(
      c, "tavik", wireYagiSheet,
      "--frequency 14.2 --format pdf --paper letter --output wire-yagi.pdf");
  addModelling(c);
  return cli::entry("tavik", std::move(c));
}

// The short Yagi asks nothing and works nothing out: its figures are the fixed ones of its
// text.
struct ShortYagi {};

// Goes through the same Command and column helpers as the other designs, with an empty D to
// satisfy their templates. With no frequency to work from, it has no wavelength columns, and it
// gets neither a cutting sheet nor the modelling.
cli::CommandEntry shortYagiCommand() {
  using D = ShortYagi;
  cli::Command<D> c;
  c.name = "short-yagi";
  c.summary = "the three-element short Yagi (a description)";
  c.about = R"(The three-element short Yagi, loaded from the QZ4N equations to fit a boom of
10 to 15 ft: its two pages of description and drawing (report), or the fixed
figures of its text (csv, json), lengths in feet and in metres. It takes no
option but --format.
)";
  // There is no answer to refuse, so the variant is built directly and always holds the design;
  // madeOf would need a Designed result.
  c.design = [](const Given&) { return std::variant<D, cli::Refusal>(D{}); };
  c.report = [](const Given&, const D&, const console::Emit& emit) {
    emitPages(emit, {ShortYagiPage, ShortYagiNotesPage});
  };
  std::vector<cli::Column<D>> columns;
  // Adds a pair of columns for a length known in feet. It writes into `columns` through a
  // reference, so it must not be called once they have been moved into `c.rows`; the length itself
  // is captured by value and stays with the column.
  auto fixed = [&columns](std::string_view feetKey, std::string_view metresKey,
                          std::string_view meaning, double feet) {
    addLength<D>(columns, feetKey, metresKey, meaning,
                 [feet](const D&) { return dimensionOf(feet); });
  };
  // The metres are not written out here: 10 ft comes to 10 / 3.28, about 3.05 m.
  fixed("boom_length_min_ft", "boom_length_min_m", "the shortest boom of 3/4 inch EMT", 10);
  fixed("boom_length_max_ft", "boom_length_max_m", "the longest boom of 3/4 inch EMT", 15);
  fixed("element_support_ft", "element_support_m",
        "each element's support, a length of 3/4 inch PVC", 10);
  fixed("coil_from_end_ft", "coil_from_end_m",
        "where the wire leaves the PVC to wind a loading coil, from its end", 2.5);
  fixed("driven_element_ft", "driven_element_m", "the driven element, folded back on itself", 10);
  // A spacing in wavelengths has no feet or metres without a frequency, so it is a single figure
  // and not a pair from `fixed`.
  columns.push_back(figure<D>("element_spacing_wavelengths",
                              "the element spacing that gave the best results",
                              [](const D&) { return 0.17; }));
  c.rows = cli::designRow<D>(std::move(columns));
  c.examples = {"--format report", "--format csv", "--format json"};
  return cli::entry("tavik", std::move(c));
}

// Takes a frequency and a wave angle. Each option refuses what is out of its own range, but an
// angle within range can still be too small for the legs to fit a number, which shows only when
// the design is made. Hence `checkAll` is not set to refusedByTheOptions.
cli::CommandEntry rhombicCommand() {
  using D = RhombicDesign;
  cli::Command<D> c;
  c.name = "rhombic";
  c.summary = "the horizontal rhombic for a wave angle";
  c.about = R"(The horizontal rhombic for a design frequency and a wave angle: its page with
the drawing (report), or its leg length, corner angles and height (csv, json),
lengths in feet and in metres. Small wave angles give very long legs; an angle
so small that they would not fit a number is refused.
)";
  c.options = {
      frequencyOption(),
      {.name = "wave-angle",
       .value = "DEG",
       .help = "the wave angle, above 0 and at most 90 degrees",
       .sweeps = true,
       .refuses = refusing([](double degrees) -> std::optional<Refusal> {
         // The negated comparisons also catch a NaN, which would slip through `degrees <= 0`. Zero
         // is refused and 90 is accepted, as the help says.
         if (!(degrees > 0)) return Refusal{Answer::WaveAngle, Fault::BelowLimit};
         if (!(degrees <= 90)) return Refusal{Answer::WaveAngle, Fault::AboveLimit};
         return std::nullopt;
       }),
       .reads = readTypedNumber},
  };
  c.design = [](const Given& g) {
    // Frequency first, then wave angle: both are plain numbers, so nothing would flag them if they
    // were swapped.
    return madeOf(designRhombic({g.number("frequency"), g.number("wave-angle")}));
  };
  c.report = [](const Given&, const D& d, const console::Emit& emit) {
    emitPages(emit, {[&](WriteConsole& con) { RhombicPage(con, d); }});
  };
  std::vector<cli::Column<D>> columns = {
      echoed<D>("frequency_mhz", "the design frequency, as given", "frequency"),
      echoed<D>("wave_angle_deg", "the wave angle, as given", "wave-angle"),
  };
  addWavelength(columns);
  // The design keeps the leg's feet and metres as two numbers; they are joined into a Dimension,
  // feet first, because addLength takes its pair of columns from one. The height below is handled
  // the same way.
  addLength<D>(columns, "leg_length_ft", "leg_length_m", "the length of each side", [](const D& d) {
    return Dimension{d.legFeet, d.legMetres};
  });
  // The resistor is a fixed 800 ohms whatever the frequency and angle; the two corner angles come
  // from the design.
  columns.insert(columns.end(),
                 {
                     figure<D>("angle_a_deg", "angle a, at the top and bottom corners",
                               [](const D& d) { return d.angleA; }),
                     figure<D>("angle_b_deg", "angle b, at the feed and resistor corners",
                               [](const D& d) { return d.angleB; }),
                     figure<D>("term_resistor_ohm", "the terminating resistor R",
                               [](const D&) { return 800.0; }),
                 });
  addLength<D>(columns, "height_ft", "height_m", "the height of the antenna", [](const D& d) {
    return Dimension{d.heightFeet, d.heightMetres};
  });
  c.rows = cli::designRow<D>(std::move(columns));
  c.examples = {"--frequency 14.2 --wave-angle 20",
                "--frequency 14.2 --wave-angle 90 --format json",
                "--frequency 14.2 --wave-angle 5:30:5 --format csv"};
  drawing::addCuttingSheet<D>(
      c, "tavik", rhombicSheet,
      "--frequency 14.2 --wave-angle 20 --format pdf --paper letter --output rhombic.pdf");
  addModelling(c);
  return cli::entry("tavik", std::move(c));
}

// The lengths scale with the frequency, while the electrical heights, the resistance and the
// hairpin's spacing are fixed numbers written here. They repeat what the pages show, so a change
// to one belongs in the other too.
cli::CommandEntry verticalCommand() {
  using D = VerticalDesign;
  cli::Command<D> c;
  c.name = "vertical";
  c.summary = "the linear-loaded vertical";
  c.about = R"(The linear-loaded vertical, a radiator and a loading hairpin of two legs: its
page with the drawing and the page of its notes (report), or its lengths and
fixed figures (csv, json), lengths in feet and in metres.
)";
  c.options = {frequencyOption()};
  c.design = [](const Given& g) {
    return madeOf(designLinearLoadedVertical(g.number("frequency")));
  };
  // Holds as long as the frequency's own limits are all that designLinearLoadedVertical refuses,
  // since a sweep is then passed without making its designs first.
  c.checkAll = refusedByTheOptions;
  c.report = [](const Given&, const D& d, const console::Emit& emit) {
    emitPages(emit, {[&](WriteConsole& con) { VerticalPage(con, d); }, VerticalNotesPage});
  };
  // The fixed figures the pages show beside the lengths.
  auto fixed = [](std::string_view key, std::string_view meaning, double value) {
    // Returns one column and converts nothing, unlike the short Yagi's `fixed`, which adds a pair
    // in feet and metres. The value is captured by copy, as the column outlives this call.
    return figure<D>(key, meaning, [value](const D&) { return value; });
  };
  std::vector<cli::Column<D>> columns = {
      echoed<D>("frequency_mhz", "the design frequency, as given", "frequency")};
  addWavelength(columns);
  // By the formulas in the meanings, 7.1 MHz gives hairpin legs of 35.1 / 7.1 = 4.94 ft and a
  // radiator of 163.8 / 7.1 = 23.07 ft.
  addLength<D>(columns, "a_ft", "a_m", "A, the hairpin's leg to the feed, 35.1 / f",
               [](const D& d) { return d.a; });
  addLength<D>(columns, "b_ft", "b_m", "B, the hairpin's leg to the radiator, 35.1 / f",
               [](const D& d) { return d.b; });
  addLength<D>(columns, "c_ft", "c_m", "C, the radiator, 163.8 / f",
               [](const D& d) { return d.c; });
  // Inches and centimetres are separate constants here, so a new hairpin spacing has to be entered
  // in both.
  columns.insert(columns.end(),
                 {
                     fixed("hairpin_spacing_in", "the spacing of the hairpin's wires", 3.0),
                     fixed("hairpin_spacing_cm", "the spacing of the hairpin's wires", 7.5),
                     fixed("radiator_height_deg", "the radiator's electrical height", 63),
                     fixed("hairpin_height_deg", "the hairpin's electrical height", 13.5),
                     fixed("effective_height_deg", "the total effective height", 38.33),
                     fixed("radiation_resistance_ohm", "the radiation resistance", 32.87),
                 });
  c.rows = cli::designRow<D>(std::move(columns));
  c.examples = {"--frequency 14.2", "--frequency 7.1 --format json",
                "--frequency 3.5:4:0.1 --format csv"};
  drawing::addCuttingSheet<D>(c, "tavik", verticalSheet,
                              "--frequency 7.1 --format pdf --paper letter --output vertical.pdf");
  addModelling(c);
  return cli::entry("tavik", std::move(c));
}

}  // namespace

// The wire arrays come first, in the order of the menu, then the five designs of this file.
// commandLine keeps this order. A new command function takes effect only once it is named in this
// list.
std::vector<cli::CommandEntry> designCommands() {
  std::vector<cli::CommandEntry> entries = wireArrayCommands();
  for (auto* command :
       {logPeriodicCommand, wireYagiCommand, shortYagiCommand, rhombicCommand, verticalCommand})
    entries.push_back(command());
  return entries;
}

}  // namespace tavik
