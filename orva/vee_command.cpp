/*
 * Turns the inverted-vee design into a command: two numeric options feed designVee, and its result
 * goes out as a printed page, as a row of figures or on a cutting sheet. Ranges and reasons come
 * from the design's own tables, so the options and the page's questions refuse alike. veeCommand
 * fills one Command object step by step, lets the drawing and modelling helpers extend it, and
 * moves it into the returned entry.
 */
#include "orva/vee_command.hpp"

#include <optional>
#include <string>
#include <variant>

#include "console/screen/text_target.hpp"
#include "drawing/command_pictures.hpp"
#include "orva/vee_design.hpp"
#include "orva/vee_modelling.hpp"
#include "orva/vee_page.hpp"
#include "orva/vee_sheet.hpp"

namespace orva {

namespace cli = console::cli;
using cli::Given;

namespace {

// Figures worked out from the answers are single precision, as all of the design's are.
constexpr float metresPerFoot = 0.3048f;

// The names returned must match the option names in veeCommand. Whatever is not Frequency is
// reported as height, so a third answer would need a branch of its own.
cli::Refusal refusal(const VeeRefusal& refused) {
  return {refused.answer == VeeAnswer::Frequency ? "frequency" : "height",
          std::string(reasonFor(refused))};
}

}  // namespace

cli::CommandEntry veeCommand() {
  cli::Command<VeeDesign> c;
  c.summary = "the inverted-vee dipole";
  c.about = R"(The wire lengths of the inverted vee, its feed-point impedance and VSWR: the
printed page with its drawing (report), or every figure (csv, json), in feet
and inches and in metres.
)";
  // Each answer's range as its question refuses it.
  auto refuses = [](VeeAnswer answer) {
    // The answer is captured by value because this check outlives the call that makes it.
    return [answer](double value) {
      // Narrowed to float first, so that the option is judged on the very value designVee will
      // check: 450.00001 rounds to 450 and passes in both places.
      std::optional<VeeFault> fault = faultIn(answer, static_cast<float>(value));
      return fault ? std::string(reasonFor({answer, *fault})) : std::string();
    };
  };
  c.options = {
      {.name = "frequency",
       .value = "MHZ",
       .help = "the frequency, 1.8 to 450 MHz",
       .sweeps = true,
       .refuses = refuses(VeeAnswer::Frequency)},
      {.name = "height",
       .value = "FT",
       .help = "the height of the feed point, 1 to 1000 ft",
       .sweeps = true,
       .refuses = refuses(VeeAnswer::Height)},
  };
  // The return type has to be written out, since the two returns give different types and none
  // could be deduced.
  c.design = [](const Given& g) -> std::variant<VeeDesign, cli::Refusal> {
    // Both ranges are checked again here, the frequency first, so with two bad values the refusal
    // names the frequency.
    auto outcome = designVee(
        {static_cast<float>(g.number("frequency")), static_cast<float>(g.number("height"))});
    if (const VeeRefusal* refused = std::get_if<VeeRefusal>(&outcome)) return refusal(*refused);
    return std::get<VeeDesign>(outcome);
  };
  c.report = [](const Given&, const VeeDesign& vee, const console::Emit& emit) {
    // A new target for each call keeps one design's page out of the next one's.
    console::TextTarget paper(console::TextTarget::Ends::AsPrinted);
    PrintedPage(paper, vee);
    emit(paper.text());
  };
  using Column = cli::Column<VeeDesign>;
  // Converts the design's feet, rounding included: at 7.2 MHz the wire is 64.9 ft, so the metres
  // are 64.9 x 0.3048, about 19.78. The columns that use it capture a copy, as they outlive this
  // function.
  auto metres = [](float feet) { return cli::Value(feet * metresPerFoot); };
  // The columns marked as given read the option's double, not the design's float, which holds 7.2
  // as about 7.1999998.
  c.rows = cli::designRow<VeeDesign>({
      Column{"frequency_mhz", "the frequency, as given",
             [](const Given& g, const VeeDesign&) { return cli::Value(g.number("frequency")); },
             true},
      Column{"height_ft", "the height of the feed point, as given",
             [](const Given& g, const VeeDesign&) { return cli::Value(g.number("height")); }, true},
      Column{"height_m", "the height of the feed point",
             [](const Given& g, const VeeDesign&) {
               // Narrowed before the product, so the height is the same single-precision value
               // that the design used; 30 ft gives about 9.144 m.
               return cli::Value(static_cast<float>(g.number("height")) * metresPerFoot);
             }},
      Column{"total_length_ft", "the whole wire, to a tenth of a foot",
             [](const Given&, const VeeDesign& v) { return cli::Value(v.totalLength); }},
      Column{"total_length_in", "the whole wire, to a tenth of an inch",
             [](const Given&, const VeeDesign& v) { return cli::Value(v.totalInches); }},
      Column{"total_length_m", "the whole wire",
             [metres](const Given&, const VeeDesign& v) { return metres(v.totalLength); }},
      Column{"leg_length_ft", "each leg, half the wire",
             [](const Given&, const VeeDesign& v) { return cli::Value(v.legLength); }},
      Column{"leg_length_in", "each leg",
             [](const Given&, const VeeDesign& v) { return cli::Value(v.legInches); }},
      Column{"leg_length_m", "each leg",
             [metres](const Given&, const VeeDesign& v) { return metres(v.legLength); }},
      Column{"wavelength_ft", "the wavelength",
             [](const Given&, const VeeDesign& v) { return cli::Value(v.wavelength); }},
      Column{"wavelength_m", "the wavelength",
             [metres](const Given&, const VeeDesign& v) { return metres(v.wavelength); }},
      Column{"impedance_ohm", "the approximate feed-point impedance",
             [](const Given&, const VeeDesign& v) { return cli::Value(v.impedance); }},
      Column{"vswr", "the approximate VSWR, to 1",
             [](const Given&, const VeeDesign& v) { return cli::Value(v.vswr); }},
  });
  c.examples = {"--frequency 7.2 --height 30", "--frequency 7:7.3:0.1 --height 20:40:10"};
  drawing::addCuttingSheet<VeeDesign>(
      c, "orva", veeSheet,
      "--frequency 7.2 --height 30 --format pdf --paper letter --output vee.pdf");
  // Has to come before the return below, which moves c away.
  addModelling(c);
  return cli::entry("orva", std::move(c));
}

}  // namespace orva
