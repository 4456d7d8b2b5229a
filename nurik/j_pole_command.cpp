/*
 * Sets up the J-pole command for the console library: one option, a design step, a page report and
 * a row of columns. The design step turns the given frequency into a JPoleDesign or a refusal, and
 * the report and the length columns read their figures from that design without computing the
 * antenna again. Column names, meanings and fields sit in two tables, so a new length needs an
 * entry there and no new code.
 */
#include "nurik/j_pole_command.hpp"

#include <string>
#include <variant>

#include "console/screen/text_target.hpp"
#include "nurik/j_pole.hpp"
#include "nurik/j_pole_table.hpp"

namespace nurik {

namespace cli = console::cli;
using cli::Given;

namespace {

constexpr float mmPerInch = 25.4f;

// A length of the table in inches and in millimetres, as computed.
using Length = float JPoleDimensions::*;
// The pointer to member names a field without naming a row, so the same type serves the computed
// lengths and those in the tube.
struct LengthColumn {
  std::string_view inches, mm, meaning;
  Length length;
};
constexpr LengthColumn lengths[] = {
    {"wavelength_in", "wavelength_mm", "the wavelength in free space",
     &JPoleDimensions::wavelength},
    {"quarter_wave_in", "quarter_wave_mm", "Q, the quarter-wave matching section",
     &JPoleDimensions::quarterWave},
    {"radiator_in", "radiator_mm", "R, the radiator", &JPoleDimensions::radiator},
    {"tap_distance_in", "tap_distance_mm", "T, the feed line's tap from the bottom",
     &JPoleDimensions::tapDistance},
    {"gap_in", "gap_mm", "G, the gap between the section and the radiator", &JPoleDimensions::gap},
};
// The wavelength is left out: inPvcTube does not change it.
constexpr LengthColumn pvcLengths[] = {
    {"pvc_quarter_wave_in", "pvc_quarter_wave_mm", "Q inside a PVC tube",
     &JPoleDimensions::quarterWave},
    {"pvc_radiator_in", "pvc_radiator_mm", "R inside a PVC tube", &JPoleDimensions::radiator},
    {"pvc_tap_distance_in", "pvc_tap_distance_mm", "T inside a PVC tube",
     &JPoleDimensions::tapDistance},
    {"pvc_gap_in", "pvc_gap_mm", "G inside a PVC tube", &JPoleDimensions::gap},
};

}  // namespace

cli::CommandEntry jPoleCommand() {
  cli::Command<JPoleDesign> c;
  c.summary = "the J-pole of 300-ohm twin-lead";
  c.about = R"(The J-pole of 300-ohm twin-lead: the page's table with its PVC row (report), or
every length (csv, json), in inches and in millimetres.
)";
  // The question takes any number; a frequency of 0 or below gives no antenna to build.
  c.options = {{.name = "frequency",
                .value = "MHZ",
                .help = "the design frequency in MHz, above 0",
                .sweeps = true,
                .refuses = [](double f) { return f > 0 ? std::string() : "is not above 0 MHz"; }}};
  // The option's check sees a double, but the design works in float. A tiny frequency above 0 can
  // pass the check and still become 0 or give an infinite wavelength, so the refusal has to be
  // handled here as well.
  c.design = [](const Given& g) -> std::variant<JPoleDesign, cli::Refusal> {
    auto outcome = designJPole({static_cast<float>(g.number("frequency"))});
    if (const JPoleRefusal* refused = std::get_if<JPoleRefusal>(&outcome))
      return cli::Refusal{"frequency", std::string(reasonFor(*refused))};
    return std::get<JPoleDesign>(outcome);
  };
  c.report = [](const Given&, const JPoleDesign& design, const console::Emit& emit) {
    // The page is drawn in memory first and handed on as one text; JPoleTable must run before
    // text() is read.
    console::TextTarget page(console::TextTarget::Ends::Trimmed);
    JPoleTable(page, design);
    emit(page.text());
  };
  using Column = cli::Column<JPoleDesign>;
  // The frequency column shows the number as given, not the float nearest to it that the design
  // holds.
  std::vector<Column> columns = {
      {"frequency_mhz", "the design frequency, as given",
       [](const Given& g, const JPoleDesign&) { return cli::Value(g.number("frequency")); }, true}};
  auto add = [&columns](const LengthColumn& l, bool pvc) {
    // The field pointer and the flag are captured by value, since the columns are used after add
    // has returned.
    Length length = l.length;
    auto of = [pvc, length](const JPoleDesign& d) { return (pvc ? d.inPvc : d.computed).*length; };
    columns.push_back({l.inches, l.meaning,
                       [of](const Given&, const JPoleDesign& d) { return cli::Value(of(d)); }});
    columns.push_back({l.mm, l.meaning, [of](const Given&, const JPoleDesign& d) {
                         // Converted from the unrounded inches: a gap of 0.25 gives 6.35 mm.
                         return cli::Value(of(d) * mmPerInch);
                       }});
  };
  // The order of these calls is the order of the columns: the frequency, ten for the computed
  // lengths, then eight for the tube, 19 in all.
  for (const LengthColumn& l : lengths) add(l, false);
  for (const LengthColumn& l : pvcLengths) add(l, true);
  c.rows = cli::designRow<JPoleDesign>(std::move(columns));
  c.examples = {"--frequency 146", "--frequency 144:148:0.5"};
  return cli::entry("nurik", std::move(c));
}

}  // namespace nurik
