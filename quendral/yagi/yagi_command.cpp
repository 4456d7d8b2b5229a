/*
 * Builds the yagi command for the command line: its options, checks, design step, report and the
 * columns of its tables. yagiCommand fills one cli::Command with callbacks and hands it on at the
 * end. Given options become YagiAnswers in answersOf; checkAll must accept all designs of a run
 * first, because the design step then leaves out the answer checks. The callbacks share one Shared
 * object, which keeps the curve file, the report's time stamp and the text buffer between designs.
 * Columns read the finished RunValues or the options as given.
 */
#include "quendral/yagi/yagi_command.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "console/screen/text_target.hpp"
#include "quendral/yagi/design_yagi.hpp"
#include "quendral/yagi/report_pages.hpp"
#include "quendral/yagi/yagi_modelling.hpp"
#include "quendral/yagi/yagi_pictures.hpp"

namespace quendral {

namespace cli = console::cli;
using cli::Given;
using cli::Value;

namespace {

// The range of frequencies that the design's spacing and correction tables were made for.
constexpr float lowestTabled = 50, highestTabled = 2304;

// Each mounting by the name a script gives it, in the order of the screen, whose numbers
// are taken as well.
struct MountingName {
  MountingType mounting;
  std::string_view code;
  std::string_view help;
  std::string_view alias;
};
// The order is relied on: the option's choices are built from it in turn, and the index that comes
// back from the choice is used to look up the mounting here. A new row also needs room in
// Shared::mountings, which has the same three places.
constexpr std::array<MountingName, 3> mountingNames = {{
    {MountingType::InsulatedThru, "insulated-through-boom",
     "through the boom, in shoulder bushings (--bushing)", "1"},
    {MountingType::InsulatedFrom, "insulated-from-boom", "a boom diameter away from the boom", "2"},
    {MountingType::NotInsulated, "not-insulated", "through the boom, touching it", "3"},
}};

// Drops leading blanks, keeps one of each run and takes off a trailing one, so "  6   METERS "
// becomes "6 METERS". Tabs and other white space are kept.
std::string collapsed(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// What the design screen calls a mounting: its line less the number ("INSULATED THRU the
// boom").
std::string mountingName(MountingType mounting) {
  std::string_view line = mountingText(mounting).choiceLine;
  // The text after the first point and two blanks is the name, so a line such as "  1.  INSULATED
  // THRU  the boom" gives "INSULATED THRU the boom". A line without that mark is taken whole.
  size_t number = line.find(".  ");
  return collapsed(number == std::string_view::npos ? line : line.substr(number + 3));
}

// What the callbacks of one command have in common. The folders and the names are filled in once
// by yagiCommand; the curve and the stamp stay empty until a callback first needs them.
struct Shared {
  std::vector<std::filesystem::path> folders;
  std::optional<CurveFile> curve;                   // read by the first design checked
  std::optional<ReportStamp> stamp;                 // one reading for every report of a run
  console::TextTarget report;                       // kept from one report to the next
  std::array<std::string, BandTable.size()> bands;  // each band's name, blanks collapsed
  std::array<std::string, 3> mountings;             // each mounting's name, in the screen's order

  const CurveFile& curveFile() {
    // A failed read is kept too, so the file is not tried again for later designs, and callers
    // must look at the problem before using the values.
    if (!curve) curve = loadCurve(folders);
    return *curve;
  }
};

cli::Refusal curveRefusal(const Shared& shared, const CurveFile& curve) {
  // No option is to blame, so its name is empty, and the 1 is the exit status that the command's
  // description promises for a curve that cannot be read.
  return {"", curveFault(curve, shared.folders), 1};
}

// The option that answers each question of the design.
std::string_view optionOf(YagiInput input) {
  // A refusal over the mounting is reported against boom-diameter, along with those of the boom
  // diameter itself. The curve file belongs to no option and gives an empty name; refusal()
  // handles it before calling here.
  switch (input) {
    case YagiInput::Frequency: return "frequency";
    case YagiInput::ElementCount: return "elements";
    case YagiInput::ElementDiameter: return "element-diameter";
    case YagiInput::BoomDiameter:
    case YagiInput::Mounting: return "boom-diameter";
    case YagiInput::Bushing: return "bushing";
    case YagiInput::CurveFile: break;
  }
  return {};
}

cli::Refusal refusal(Shared& shared, const YagiRefusal& refused) {
  if (refused.input != YagiInput::CurveFile)
    return {std::string(optionOf(refused.input)), refusalReason(refused)};
  // The design was refused over the curve's length for one director. A copy of the file's record
  // is marked with that problem and the director's number, so curveFault words the message as it
  // does other curve faults and the shared record stays unmarked.
  CurveFile fault = shared.curveFile();
  fault.problem = CurveFile::Problem::NoLength;
  fault.item = refused.director;
  return curveRefusal(shared, fault);
}

size_t mountingIndex(MountingType mounting) {
  // The search stops at the last row without testing it, so the result is a valid index for
  // whatever mounting comes in; one that matches neither of the first two rows gives 2.
  size_t i = 0;
  while (i + 1 < mountingNames.size() && mountingNames[i].mounting != mounting) ++i;
  return i;
}

MountingType mountingOf(const Given& g) {
  return mountingNames[g.choice("mounting")].mounting;
}

// The answers of a design as the questions take them, with the bushing that goes with
// mounting 1 only.
std::variant<YagiAnswers, cli::Refusal> answersOf(const Given& g) {
  YagiAnswers a;
  a.frequency = static_cast<float>(g.number("frequency"));
  a.elementCount = static_cast<float>(g.whole("elements"));
  // Index 1 is english in the choices of the units option, so the order there must stay metric,
  // then english.
  a.units = g.choice("units") == 1 ? UnitSystem::English : UnitSystem::Metric;
  a.elementDiameter = static_cast<float>(g.number("element-diameter"));
  a.boomDiameter = static_cast<float>(g.number("boom-diameter"));
  a.mounting = mountingOf(g);
  // The bushing is declared optional because its need depends on the mounting. Both mismatches are
  // refused: a missing bushing with mounting 1, and a given one with the others, which would
  // otherwise be ignored without a word.
  bool throughBoom = a.mounting == MountingType::InsulatedThru;
  if (throughBoom && !g.has("bushing"))
    return cli::Refusal{"bushing", "is required with mounting insulated-through-boom"};
  if (!throughBoom && g.has("bushing"))
    return cli::Refusal{"bushing", "is only for mounting insulated-through-boom"};
  if (throughBoom) a.bushing = BushingAnswer{a.units, static_cast<float>(g.number("bushing"))};
  return a;
}

// The frequency and the element count are refused alone as their options are read (each
// value of a sweep): the answers after them are checked with them.
constexpr YagiInput answersAsked[] = {YagiInput::ElementDiameter, YagiInput::BoomDiameter,
                                      YagiInput::Mounting};

// Every design's answers as the questions check them, before the curve is read; then what
// is left to refuse, the curve's director lengths and the bushing, which depend on the
// element lengths and so on the frequency alone: one design of each frequency tells. The
// designs are then made without checking their answers again (designChecked).
std::optional<std::pair<size_t, cli::Refusal>> checkAll(Shared& shared,
                                                        std::span<const Given> designs) {
  // The first refusal ends the check and comes back with the index of its design. This pass runs
  // over all designs before the curve is touched, so a wrong answer is reported even when the
  // curve file cannot be read.
  for (size_t i = 0; i < designs.size(); ++i) {
    auto answers = answersOf(designs[i]);
    if (const cli::Refusal* refused = std::get_if<cli::Refusal>(&answers))
      return std::pair(i, *refused);
    const YagiAnswers& a = std::get<YagiAnswers>(answers);
    for (YagiInput answer : answersAsked)
      if (std::optional<YagiRefusal> refused = answerRefusal(a, answer))
        return std::pair(i, refusal(shared, *refused));
  }
  const CurveFile& curve = shared.curveFile();
  // A curve that cannot be used stops every design alike, so it is put down to the first, index 0.
  if (curve.problem != CurveFile::Problem::None)
    return std::pair(size_t{0}, curveRefusal(shared, curve));
  // Holds just the frequency checked last, and an empty optional equals no number, so the first
  // design is always checked. Frequencies 144, 144, 146, 146 make designs 0 and 2; the order 144,
  // 146, 144 would check 144 twice, which costs time but changes no result.
  std::optional<double> checked;
  for (size_t i = 0; i < designs.size(); ++i) {
    double frequency = designs[i].number("frequency");
    if (checked == frequency) continue;
    checked = frequency;
    // answersOf cannot refuse here, since the first pass took the same options, so std::get finds
    // answers.
    YagiOutcome outcome = designYagi(std::get<YagiAnswers>(answersOf(designs[i])), curve.values);
    if (std::optional<YagiRefusal> refused = refusalOf(outcome))
      return std::pair(i, refusal(shared, *refused));
  }
  return std::nullopt;
}

// An answer refused as its question refuses it, from this value alone.
auto refusedAlone(YagiInput input) {
  // The answers not under test keep their defaults, so this suits questions whose check needs no
  // other answer. It fills in the frequency or the element count and no other input. An empty
  // string means accepted.
  return [input](double value) {
    YagiAnswers a;
    float v = static_cast<float>(value);
    if (input == YagiInput::Frequency) a.frequency = v;
    if (input == YagiInput::ElementCount) a.elementCount = v;
    std::optional<YagiRefusal> refused = answerRefusal(a, input);
    return refused ? refusalReason(*refused) : std::string();
  };
}

// A length that a screen takes but gives nothing to build: of 0 or below.
auto refusedUnlessAbove0(std::string_view reason) {
  // The reason is held as a view, so its text must outlive the callback; the callers below pass
  // literals.
  return [reason](double value) {
    // Judged after narrowing to float, as the design will take it: 1e-50 is above 0 as a double
    // but becomes 0 as a float and is refused. A NaN is refused too, because it does not compare
    // above 0.
    return static_cast<float>(value) > 0 ? std::string() : std::string(reason);
  };
}

// One element of the table, with what the design says of it.
struct Element {
  int number;
  float lengthMm;
  // Borrowed from the RunValues, which must live on while the element is used.
  const ElementRow* row;
  bool spaced;     // the last element has no spacing to a next one
  bool protrudes;  // mounting 1 only
};

std::vector<Element> elementsOf(const RunValues& run) {
  std::vector<Element> elements;
  // The count takes in the reflector and the dipole. With a count of 10 the rows are 1 to 10, and
  // 1 to 9 are marked as spaced.
  int count = printedElements(run.design);
  elements.reserve(static_cast<size_t>(count));
  bool throughBoom = run.design.mounting == MountingType::InsulatedThru;
  for (int e = 1; e <= count; ++e)
    elements.push_back({e, elementLengthMm(run, e), &run.elements[e], e < count, throughBoom});
  return elements;
}

using Column = cli::Column<RunValues>;

// A diameter or thickness as given in the unit chosen, and in the other unit converted once.
std::pair<Column, Column> givenLength(std::string_view option, std::string_view mmKey,
                                      std::string_view inKey, std::string_view meaning,
                                      bool onlyThroughBoom = false) {
  auto of = [option, onlyThroughBoom](bool inches) {
    return [option, onlyThroughBoom, inches](const Given& g, const RunValues& run) -> Value {
      // With the other mountings answersOf has refused a bushing, so there is no number to read
      // and the value is left empty.
      if (onlyThroughBoom && run.design.mounting != MountingType::InsulatedThru) return {};
      bool english = run.design.unitSystem == UnitSystem::English;
      // In the unit the user chose, the option's own number goes out without passing through
      // float. With --units english and 0.125 the inch column gets 0.125 and the mm column 0.125 *
      // mmPerInch, about 3.175.
      if (english == inches) return Value(g.number(option));
      float given = static_cast<float>(g.number(option));
      return Value(english ? given * mmPerInch : given * inchesPerMm);
    };
  };
  return {Column{mmKey, meaning, of(false), true}, Column{inKey, meaning, of(true), true}};
}

}  // namespace

cli::CommandEntry yagiCommand(std::vector<std::filesystem::path> folders) {
  // Held by shared_ptr because the callbacks that capture it are called after this function has
  // returned.
  auto shared = std::make_shared<Shared>();
  shared->folders = std::move(folders);
  for (size_t i = 0; i < BandTable.size(); ++i) shared->bands[i] = bandName(BandTable[i]);
  for (size_t i = 0; i < mountingNames.size(); ++i)
    shared->mountings[i] = mountingName(mountingNames[i].mounting);

  cli::Command<RunValues> c;
  c.name = "yagi";
  c.summary = "the long Yagi: report, element table and every figure";
  c.about = R"(The long Yagi of 2 to 48 elements: the printed report with every page of it
(report), or every figure of the report (csv, json) in mm and in inches, the
element lengths, spacings, positions and protrusions in a table of their own
(json: element_table; csv: --table elements). The director lengths are read
from CURVE-46.DAT, in the current folder first, then beside the program, then
in ../share/antenna-suite/ next to it; when it cannot be read the status is 1.
A frequency outside 50 to 2304 MHz, which the tables were not made for, gives
the design with a warning on standard error.
)";
  std::vector<cli::Choice> mountings;
  for (const MountingName& m : mountingNames) mountings.push_back({m.code, m.help, m.alias});
  // The refuses callbacks look at one value at a time; what depends on several options is left to
  // answersOf and checkAll.
  c.options = {
      {.name = "frequency",
       .value = "MHZ",
       .help = "the design frequency in MHz, above 0 (the tables are made for 50 to 2304 MHz)",
       .sweeps = true,
       .refuses = refusedAlone(YagiInput::Frequency)},
      {.name = "elements",
       .value = "N",
       .help = "the number of elements, reflector and folded dipole included: 2 to 48",
       .kind = cli::OptionKind::Whole,
       .sweeps = true,
       .refuses = refusedAlone(YagiInput::ElementCount)},
      {.name = "units",
       .value = "",
       .help = "how the diameters and the bushing are given",
       .kind = cli::OptionKind::Choice,
       .required = false,
       .byDefault = "metric",
       .choices = {{"metric", "in mm", ""}, {"english", "in inches", ""}}},
      {.name = "element-diameter",
       .value = "D",
       .help = "the diameter of the elements, in mm (inches with --units english), above 0",
       .refuses = refusedUnlessAbove0("the ELEMENT DIAMETER must be more than 0")},
      {.name = "boom-diameter",
       .value = "D",
       .help = "the outside diameter of the boom, in mm (inches with --units english), above 0",
       .refuses = refusedUnlessAbove0("the BOOM DIAMETER must be more than 0")},
      {.name = "mounting",
       .value = "MOUNTING",
       .help = "how the elements are mounted on the boom",
       .kind = cli::OptionKind::Choice,
       .choices = std::move(mountings)},
      {.name = "bushing",
       .value = "T",
       .help = "the thickness of each shoulder bushing, in mm (inches with --units english), above "
               "0; with mounting insulated-through-boom, and only with it",
       .required = false,
       .refuses = refusedUnlessAbove0("the shoulder bushing thickness must be more than 0")},
  };
  c.checkAll = [shared](std::span<const Given> designs) { return checkAll(*shared, designs); };
  // checkAll has taken every answer before the first design is made.
  c.design = [shared](const Given& g) -> std::variant<RunValues, cli::Refusal> {
    auto answers = answersOf(g);
    if (const cli::Refusal* refused = std::get_if<cli::Refusal>(&answers)) return *refused;
    const CurveFile& curve = shared->curveFile();
    if (curve.problem != CurveFile::Problem::None) return curveRefusal(*shared, curve);
    // Leaves the answer checks out, so calling this step without checkAll would let wrong answers
    // into the design. The outcome can still be a refusal, which is passed on.
    YagiOutcome outcome = designChecked(std::get<YagiAnswers>(answers), curve.values);
    if (const YagiRefusal* refused = std::get_if<YagiRefusal>(&outcome))
      return refusal(*shared, *refused);
    return std::get<RunValues>(std::move(outcome));
  };
  c.warning = [](const Given&, const RunValues& run) -> std::optional<cli::Refusal> {
    float f = run.design.frequency;
    // The range includes both ends, so 50 and 2304 give no warning. Outside it the design still
    // stands, and the text returned is advice that goes with it.
    if (f >= lowestTabled && f <= highestTabled) return std::nullopt;
    return cli::Refusal{"frequency",
                        "is outside the 50 to 2304 MHz that the design's tables were made for"};
  };
  c.report = [shared](const Given&, const RunValues& run, const console::Emit& emit) {
    if (!shared->stamp) {
      cli::ReportTime time = cli::reportTime();
      shared->stamp = ReportStamp{time.date, time.time};
    }
    // The buffer still holds the previous report and PrintedReport adds to it, so without the
    // clear a report would repeat those before it.
    shared->report.clear();
    PrintedReport(shared->report, run, *shared->stamp);
    emit(shared->report.text());
  };

  // givenLength returns the mm column first. Both halves have the same type, so swapped names here
  // and below would compile and exchange the columns.
  auto [elementMm, elementIn] = givenLength("element-diameter", "element_diameter_mm",
                                            "element_diameter_in", "the diameter of the elements");
  auto [boomMm, boomIn] = givenLength("boom-diameter", "boom_diameter_mm", "boom_diameter_in",
                                      "the outside diameter of the boom");
  auto [bushingMm, bushingIn] =
      givenLength("bushing", "bushing_thickness_mm", "bushing_thickness_in",
                  "the thickness of each shoulder bushing (mounting insulated-through-boom)", true);
  // Takes a plain function pointer, so the lambdas given to it below cannot capture anything;
  // columns that need the options or the shared names are written out in full.
  auto of = [](float (*f)(const RunValues&)) {
    return [f](const Given&, const RunValues& run) { return Value(f(run)); };
  };
  // The lengths follow the printed report's own figures, including its mix of shown mm and exact
  // inches for the boom length. A change of formula on a page belongs here too, or table and
  // report would disagree.
  c.rows = cli::designRow<RunValues>({
      {"frequency_mhz", "the design frequency, as given",
       [](const Given& g, const RunValues&) { return Value(g.number("frequency")); }, true},
      {"elements", "the number of elements, as given",
       [](const Given&, const RunValues& run) {
         return Value(static_cast<long long>(run.design.elementCount));
       },
       true},
      {"units", "how the diameters and the bushing were given: metric (mm) or english (inches)",
       [](const Given&, const RunValues& run) {
         return Value(
             std::string(run.design.unitSystem == UnitSystem::English ? "english" : "metric"));
       },
       true},
      elementMm,
      elementIn,
      boomMm,
      boomIn,
      {"mounting",
       "how the elements are mounted: insulated-through-boom, insulated-from-boom or "
       "not-insulated",
       [](const Given&, const RunValues& run) {
         return Value(std::string(mountingNames[mountingIndex(run.design.mounting)].code));
       },
       true},
      {"mounting_name", "the mounting as the design screen names it",
       [shared](const Given&, const RunValues& run) {
         return Value(shared->mountings[mountingIndex(run.design.mounting)]);
       }},
      bushingMm,
      bushingIn,
      {"band", "the band of the frequency: 6m, 2m, 1.25m, 70cm, 33cm, 23cm, 13cm; null in none",
       [](const Given&, const RunValues& run) -> Value {
         if (!run.design.band) return {};
         return Value(std::string(run.design.band->code));
       }},
      {"band_name", "the band as the report names it",
       [shared](const Given&, const RunValues& run) -> Value {
         if (!run.design.band) return {};
         // The band points into BandTable, so its distance from the start is the index of the
         // name: the third band gives 2. A pointer to a copy of the band would break this.
         return Value(shared->bands[static_cast<size_t>(run.design.band - BandTable.data())]);
       }},
      {"wavelength_mm", "the wavelength",
       of([](const RunValues& r) { return r.design.details.wavelengthMmShown; })},
      {"wavelength_in", "the wavelength",
       of([](const RunValues& r) { return r.design.details.wavelengthInShown; })},
      {"gain_dbd", "the gain with -15 dB side lobes, over a dipole",
       of([](const RunValues& r) { return r.design.gainDbd; })},
      {"boom_length_mm", "the boom from the reflector to the last director",
       of([](const RunValues& r) { return r.design.details.boomLengthShownMm; })},
      {"boom_length_in", "the boom from the reflector to the last director",
       of([](const RunValues& r) { return r.design.boomLengthMm * inchesPerMm; })},
      {"boom_wavelengths", "the boom length in wavelengths",
       of([](const RunValues& r) { return r.design.boomWavelengths; })},
      {"boom_correction_mm", "what the boom adds to each parasitic element",
       of([](const RunValues& r) { return r.design.boomCorrectionMm; })},
      {"boom_correction_in", "what the boom adds to each parasitic element",
       of([](const RunValues& r) { return r.design.boomCorrectionMm / mmPerInch; })},
      {"bandwidth_mhz", "the typical bandwidth",
       of([](const RunValues& r) { return r.design.details.bandwidthMhz; })},
      {"horizontal_beam_width_deg", "the horizontal beam width",
       of([](const RunValues& r) { return r.design.horizontalBeamWidth; })},
      {"vertical_beam_width_deg", "the vertical beam width",
       of([](const RunValues& r) { return r.design.verticalBeamWidth; })},
      {"horizontal_stacking_mm", "the horizontal stacking distance",
       of([](const RunValues& r) { return r.design.details.horizontalStackingM * 1000; })},
      {"horizontal_stacking_in", "the horizontal stacking distance", of([](const RunValues& r) {
         return r.design.details.horizontalStackingM * 1000 * inchesPerMm;
       })},
      {"vertical_stacking_mm", "the vertical stacking distance",
       of([](const RunValues& r) { return r.design.details.verticalStackingM * 1000; })},
      {"vertical_stacking_in", "the vertical stacking distance", of([](const RunValues& r) {
         return r.design.details.verticalStackingM * 1000 * inchesPerMm;
       })},
      {"tolerance_mm", "the dimensional tolerance, plus or minus",
       of([](const RunValues& r) { return r.design.details.toleranceMm; })},
      {"tolerance_in", "the dimensional tolerance, plus or minus",
       of([](const RunValues& r) { return r.design.details.toleranceIn; })},
      {"fabrication_length_mm", "the boom to cut, with its margins before and after",
       of([](const RunValues& r) { return r.design.fabricationLengthMm; })},
      {"fabrication_length_in", "the boom to cut, with its margins before and after",
       of([](const RunValues& r) { return r.design.fabricationLengthMm * inchesPerMm; })},
  });

  // Pairs a value with a test of whether the element has it. The test comes first, and when it
  // fails the value is empty, so the last element's spacing goes out as null rather than as
  // whatever its row holds.
  auto length = [](float (*f)(const Element&), bool (*applies)(const Element&)) {
    return
        [f, applies](const Given&, const Element& e) { return applies(e) ? Value(f(e)) : Value(); };
  };
  auto always = [](const Element&) { return true; };
  auto spaced = [](const Element& e) { return e.spaced; };
  auto protrudes = [](const Element& e) { return e.protrudes; };
  c.nested = {cli::tableRows<RunValues, Element>(
      "elements", "element_table", elementsOf,
      {
          {"element", "the element's number from the reflector (1)",
           [](const Given&, const Element& e) { return Value(static_cast<long long>(e.number)); }},
          {"role", "what the element is: reflector, folded-dipole or director",
           [](const Given&, const Element& e) {
             return Value(std::string(e.number == 1   ? "reflector"
                                      : e.number == 2 ? "folded-dipole"
                                                      : "director"));
           }},
          {"director", "the director's number; null for the reflector and the folded dipole",
           [](const Given&, const Element& e) {
             return e.number > 2 ? Value(static_cast<long long>(e.number - 2)) : Value();
           }},
          {"length_mm", "the element's length",
           length([](const Element& e) { return e.lengthMm; }, always)},
          {"length_in", "the element's length",
           length([](const Element& e) { return e.lengthMm * inchesPerMm; }, always)},
          {"spacing_mm", "centre to centre, to the next element; null for the last",
           length([](const Element& e) { return e.row->spacingMm; }, spaced)},
          {"spacing_in", "centre to centre, to the next element; null for the last",
           length([](const Element& e) { return e.row->spacingMm * inchesPerMm; }, spaced)},
          {"position_mm", "from the reflector end of the boom",
           length([](const Element& e) { return e.row->positionMm; }, always)},
          {"position_in", "from the reflector end of the boom",
           length([](const Element& e) { return e.row->positionMm * inchesPerMm; }, always)},
          {"protrusion_mm",
           "past each shoulder bushing to the element's end; null unless mounting "
           "insulated-through-boom",
           length([](const Element& e) { return e.row->protrusion.mm; }, protrudes)},
          {"protrusion_in",
           "past each shoulder bushing to the element's end; null unless mounting "
           "insulated-through-boom",
           length([](const Element& e) { return e.row->protrusion.inches; }, protrudes)},
      })};
  c.examples = {
      "--frequency 432 --elements 10 --element-diameter 4 --boom-diameter 20 "
      "--mounting not-insulated",
      "--frequency 144.5 --elements 20 --element-diameter 6 --boom-diameter 25 "
      "--mounting insulated-through-boom --bushing 3",
      "--frequency 1296 --elements 25 --units english --element-diameter 0.125 "
      "--boom-diameter 0.5 --mounting insulated-through-boom --bushing 0.125",
      "--frequency 50.2 --elements 6 --units english --element-diameter 0.5 "
      "--boom-diameter 1.5 --mounting insulated-from-boom",
      "--frequency 144:148:2 --elements 10:12 --element-diameter 6 --boom-diameter 25 "
      "--mounting not-insulated",
      "--frequency 432 --elements 10 --element-diameter 4 --boom-diameter 20 "
      "--mounting not-insulated --table elements",
  };
  // Both calls work on c, so they must come before it is moved into the entry below.
  addPictures(c);
  addModelling(c);
  return cli::entry("quendral", std::move(c));
}

}  // namespace quendral
