// The nine wire arrays from the command line: one command each, all made the same way from
// a table of what each is called and what its lengths are.
#include <span>
#include <string_view>
#include <vector>

#include "drawing/command_pictures.hpp"
#include "tavik/commands/design_command_parts.hpp"
#include "tavik/commands/design_commands.hpp"
#include "tavik/commands/design_modelling.hpp"
#include "tavik/designs/wire_array.hpp"
#include "tavik/designs/wire_array_page.hpp"
#include "tavik/designs/wire_sheets.hpp"

namespace tavik {

namespace {

// A length of the page, A, B, ... in the order of its dimension lines.
struct LengthKeys {
  // feet and metres are the keys of the two output columns, and meaning describes them. An entry's
  // place in its table is the index of its figure in the design's lengths, so the entries must
  // keep the design's order.
  std::string_view feet, metres, meaning;
};

// Holds only views and a span, so what they point to must outlive it. The tables and literals here
// last for the whole program.
struct WireArrayCommand {
  WireArrayName array;
  std::string_view name, summary, about;
  std::span<const LengthKeys> lengths;
};

// The formulas in these tables are only descriptions; the figures come from the design, so a
// formula changed there must be changed here too. At 14.2 MHz this one gives (984 / 14.2) x 0.64,
// about 44.35 ft or 13.52 m.
constexpr LengthKeys zepp[] = {
    {"a_ft", "a_m", "A, each half of the wire either side of the feed, (984 / f) x 0.64"},
};
constexpr LengthKeys collinear[] = {
    {"a_ft", "a_m", "A, each outer element, 468 / f"},
    {"b_ft", "b_m", "B, each half of the middle element, 234 / f"},
    {"c_ft", "c_m", "C, each phasing line, 234 / f"},
};
constexpr LengthKeys lazyH[] = {
    {"a_ft", "a_m", "A, each half of a dipole, 413 / f"},
    {"b_ft", "b_m", "B, the phasing line between the dipoles, 119 / f"},
};
constexpr LengthKeys zlSpecial[] = {
    {"a_ft", "a_m", "A, the folded dipole away from the feed, 447.3 / f"},
    {"b_ft", "b_m", "B, the fed folded dipole, 475.7 / f"},
    {"c_ft", "c_m", "C, the spacing of the dipoles and their phasing line, 119.3 / f"},
};
constexpr LengthKeys bobtail[] = {
    {"a_ft", "a_m", "A, each section of the top wire, 473 / f"},
    {"b_ft", "b_m", "B, each vertical, 225 / f"},
};
constexpr LengthKeys bruce[] = {
    {"a_ft", "a_m", "A, each upper horizontal section, 234 / f"},
    {"b_ft", "b_m", "B, each vertical section, 234 / f"},
};
constexpr LengthKeys sterba[] = {
    {"a_ft", "a_m", "A, each end section of the top wire, 234 / f"},
    {"b_ft", "b_m", "B, each middle section of the top wire, 468 / f"},
    {"c_ft", "c_m", "C, the height of the loop, 468 / f"},
};
// The second length has no letter, so its keys say what it measures. It is still found by
// position, as index 1.
constexpr LengthKeys dipoleCurtain[] = {
    {"a_ft", "a_m", "A, each half of a dipole, 234 / f"},
    {"vertical_spacing_ft", "vertical_spacing_m",
     "the vertical spacing of the two rows, half a wavelength, 468 / f"},
};
constexpr LengthKeys quad[] = {
    {"a_side_ft", "a_side_m", "A, each side of the fed loop, 250 / f"},
    {"b_side_ft", "b_side_m", "B, each side of the rear loop, 262 / f"},
    {"spacing_ft", "spacing_m", "the spacing of the loops, (984 / f) x 0.2"},
};

// One row makes one command, and the commands come out in this order. The array in a row selects
// the design, the page and the model, while the span must be the table of that same array's
// lengths.
constexpr WireArrayCommand commands[] = {
    {WireArrayName::ExtendedDoubleZepp, "zepp", "the extended double zepp",
     R"(The extended double zepp, a centre-fed wire of two 0.64-wave halves: its page
with the drawing (report), or its length (csv, json) in feet and in metres.
)",
     zepp},
    {WireArrayName::ThreeHalfWaves, "collinear", "three half waves in phase (3-element collinear)",
     R"(Three half waves in phase, the 3-element collinear: its page with the drawing
and the notes on its phasing lines (report), or every length (csv, json) in
feet and in metres.
)",
     collinear},
    {WireArrayName::LazyH, "lazy-h", "the W8JK or Lazy H",
     R"(The W8JK or Lazy H, two dipoles one above the other with a crossed phasing
line: its page with the drawing and the notes (report), or every length (csv,
json) in feet and in metres.
)",
     lazyH},
    {WireArrayName::ZlSpecial, "zl-special", "the ZL-Special (HB9CV)",
     R"(The ZL-Special (HB9CV), two folded dipoles fed 135 degrees out of phase: its
page with the drawing and the notes (report), or every length (csv, json) in
feet and in metres.
)",
     zlSpecial},
    {WireArrayName::BobtailCurtain, "bobtail", "the bobtail curtain",
     R"(The bobtail curtain, three top-fed quarter-wave verticals: its page with the
drawing and the notes (report), or every length (csv, json) in feet and in
metres.
)",
     bobtail},
    {WireArrayName::BruceArray, "bruce", "the Bruce array",
     R"(The Bruce array, a meander of quarter-wave sections: its page with the drawing
and the notes (report), or every length (csv, json) in feet and in metres.
)",
     bruce},
    {WireArrayName::SterbaCurtain, "sterba", "the Sterba curtain",
     R"(The Sterba curtain, a closed loop of collinear and parallel half waves: its
page with the drawing and the notes (report), or every length (csv, json) in
feet and in metres.
)",
     sterba},
    {WireArrayName::DipoleCurtain, "dipole-curtain", "the 2 x 2 dipole curtain",
     R"(The 2 x 2 dipole curtain, four half-wave dipoles in two rows: its page with the
drawing and the notes (report), or every length (csv, json) in feet and in
metres.
)",
     dipoleCurtain},
    {WireArrayName::TwoElementQuad, "quad", "the two-element quad",
     R"(The two-element quad, a fed loop and a rear loop: its page with the drawing
(report), or every length (csv, json) in feet and in metres.
)",
     quad},
};

// Turns one table row into a whole command. The parts are set on a local command that is moved
// away at the end, so anything added must come before the return.
cli::CommandEntry wireArrayCommand(const WireArrayCommand& made) {
  cli::Command<WireArrayDesign> c;
  c.name = made.name;
  c.summary = made.summary;
  c.about = made.about;
  c.options = {frequencyOption()};
  // A copy for the design function to capture, so that it does not hold a reference to the row.
  WireArrayName array = made.array;
  c.design = [array](const cli::Given& g) {
    return madeOf(designWireArray(array, g.number("frequency")));
  };
  // The frequency is all a wire array asks.
  c.checkAll = refusedByTheOptions;
  // The page writers refer to the design by reference, so they must have run by the time this
  // function returns.
  c.report = [](const cli::Given&, const WireArrayDesign& d, const console::Emit& emit) {
    PageWriter page = [&](console::WriteConsole& con) { WireArrayPage(con, d); };
    // Some arrays have a second page, written after the first. It is given the array and not the
    // design, so no computed length reaches it.
    if (hasContinuationPage(d.array))
      emitPages(emit, {page, [&](console::WriteConsole& con) {
                         WireArrayContinuationPage(con, d.array);
                       }});
    else
      emitPages(emit, {page});
  };
  using D = WireArrayDesign;
  std::vector<cli::Column<D>> columns = {
      echoed<D>("frequency_mhz", "the design frequency, as given", "frequency")};
  addWavelength(columns);
  // The index is captured by value, so each column pair keeps its own: for the Sterba curtain c_ft
  // and c_m both come from d.lengths[2]. The table must not have more entries than the design has
  // lengths.
  for (size_t i = 0; i < made.lengths.size(); ++i) {
    const LengthKeys& l = made.lengths[i];
    addLength<D>(columns, l.feet, l.metres, l.meaning, [i](const D& d) { return d.lengths[i]; });
  }
  // The columns are moved out here, so further ones must be added above.
  c.rows = cli::designRow<D>(std::move(columns));
  c.examples = {"--frequency 14.2", "--frequency 14.2 --format json",
                "--frequency 14:14.35:0.05 --format csv"};
  drawing::addCuttingSheet<D>(c, "tavik", wireArraySheet,
                              "--frequency 14.2 --format pdf --paper letter --output sheet.pdf");
  // Works on the command by reference, adding to what is set above, and so has to come before the
  // move below. The name becomes part of the model's program name, such as "tavik zepp".
  addModelling(c, made.array, made.name);
  return cli::entry("tavik", std::move(c));
}

}  // namespace

// Builds the entries afresh at each call, in table order; a new array needs only a length table
// and a row in commands.
std::vector<cli::CommandEntry> wireArrayCommands() {
  std::vector<cli::CommandEntry> entries;
  for (const WireArrayCommand& c : commands) entries.push_back(wireArrayCommand(c));
  return entries;
}

}  // namespace tavik
