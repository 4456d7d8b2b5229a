#include "quendral/yagi/yagi_command.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "console/channel.hpp"
#include "console/print_console.hpp"
#include "console/script_host.hpp"
#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_input.hpp"
#include "quendral/yagi/figures.hpp"
#include "quendral/yagi/report.hpp"

namespace quendral {

using console::CommandResult;
using console::JsonObject;
using console::shortest;

namespace {

constexpr std::string_view program = "quendral";

// A refusal of one option's value, in the screen's words when the screen has them.
CommandResult refusedOption(std::string_view option, std::string_view value, std::string_view why) {
  return console::refused(program, console::optionGiven(option, value), why);
}

CommandResult curveRefusal(const CurveFile& curve,
                           const std::vector<std::filesystem::path>& folders) {
  return {1, "", std::string(program) + ": " + curveFault(curve, folders) + "\n"};
}

// The values of an option: one number, or first:last[:step] for a sweep.
struct Values {
  std::vector<float> values;
  bool range = false;
  std::string error;
};

std::string designCountRefusal(double count) {
  std::string asked = count < 1e12 ? std::to_string(static_cast<long long>(count)) + " designs"
                                   : "too many designs";
  return "gives " + asked + ", more than " + std::to_string(maxSweepDesigns);
}

Values readValues(std::string_view text) {
  Values v;
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t colon = text.find(':', start);
    parts.push_back(text.substr(start, colon - start));
    if (colon == std::string_view::npos) break;
    start = colon + 1;
  }
  if (parts.size() > 3) {
    v.error = "is not a number nor first:last[:step]";
    return v;
  }
  // Read as the decimal text gives them, not as floats: a step of 0.1 read as a float is
  // 0.10000000149, and in 100 of them the last value would be lost.
  double numbers[3] = {0, 0, 1};
  for (size_t i = 0; i < parts.size(); ++i) {
    v.error = console::readNumber(parts[i], numbers[i]);
    if (!v.error.empty()) return v;
  }
  if (parts.size() == 1) {
    v.values.push_back(static_cast<float>(numbers[0]));
    return v;
  }
  v.range = true;
  double first = numbers[0], last = numbers[1], step = numbers[2];
  if (!(step > 0)) {
    v.error = "needs a step above 0";
    return v;
  }
  if (!(last >= first)) {
    v.error = "needs a last value not below the first";
    return v;
  }
  // A last value that the steps land on, within what the arithmetic rounds, is one of them.
  double steps = (last - first) / step;
  double landed = std::round(steps);
  bool lands = std::fabs(steps - landed) <= 1e-9 * std::max(1.0, landed);
  double count = (lands ? landed : std::floor(steps)) + 1;
  if (count > maxSweepDesigns) {
    v.error = designCountRefusal(count);
    return v;
  }
  for (long i = 0; i < static_cast<long>(count); ++i)
    v.values.push_back(static_cast<float>(first + static_cast<double>(i) * step));
  if (lands) v.values.back() = static_cast<float>(last);
  return v;
}

// What the options answer besides the frequency and the element count: numbers in the unit
// system's unit, and the texts as given, for refusals and the report's own questions.
struct Answers {
  UnitSystem units = UnitSystem::Metric;
  float mmPerUnit = 1;
  float elementDiameter = 0, boomDiameter = 0;  // in the unit system's unit
  std::string elementText, boomText;            // as given
  MountingType mounting = MountingType::InsulatedFrom;
  std::string bushing;  // as typed, for the report's question
  float bushingThickness = 0;
};

// The design record as the design questions and the criteria leave it, or a refusal.
// `checkFrequency` is false for the frequency of a sweep already taken with another count.
std::variant<YagiDesign, CommandResult> answeredDesign(float frequency, bool checkFrequency,
                                                       float elementCount, const Answers& a,
                                                       std::string_view frequencyText,
                                                       std::string_view elementsText) {
  YagiDesign d;
  std::string_view frequencyWhy = checkFrequency ? frequencyRefusal(frequency) : "";
  if (!frequencyWhy.empty()) return refusedOption("frequency", frequencyText, frequencyWhy);
  d.frequency = frequency;
  d.wavelength = wavelengthFor(frequency);
  if (std::string_view why = elementCountRefusal(elementCount); !why.empty())
    return refusedOption("elements", elementsText, why);
  if (elementCount > ElementTable::maxElements)
    return refusedOption("elements", elementsText,
                         "the total number of elements this program can handle is 48");
  d.elementCount = elementCount;
  d.unitSystem = a.units;
  if (std::string_view why = elementDiameterRefusal(d, a.elementDiameter * a.mmPerUnit);
      !why.empty())
    return refusedOption("element-diameter", a.elementText, why);
  d.elementDiameterMm = a.elementDiameter * a.mmPerUnit;
  d.wavelengthMm = 1000 * d.wavelength;
  d.radiusRatio = radiusRatioFor(d.elementDiameterMm, d.wavelengthMm);
  if (std::string_view why = boomDiameterRefusal(d, a.boomDiameter * a.mmPerUnit); !why.empty())
    return refusedOption("boom-diameter", a.boomText, why);
  d.boomDiameterMm = a.boomDiameter * a.mmPerUnit;
  d.mounting = a.mounting;
  applyBoomCorrection(d);
  if (d.boomRatio >= boomRatioLimit) {
    char limit[48];
    auto end = std::to_chars(limit, limit + sizeof limit, boomRatioLimit * d.wavelengthMm,
                             std::chars_format::fixed, 2)
                   .ptr;
    return refusedOption("boom-diameter", a.boomText,
                         "boom too large for correction calculation (under " +
                             std::string(limit, end) + " mm at " + shortest(frequency) + " MHz)");
  }
  return d;
}

// The hard copy of the report, every page of it, through the report's own questions answered
// Y: its lines without the printer's CR and form feeds.
std::optional<std::string> printedReport(RunValues run, const Answers& a, const std::tm& now) {
  std::string typed = "YY\n";
  if (run.design.mounting == MountingType::InsulatedThru)
    typed +=
        "Y\n" + std::string(a.units == UnitSystem::English ? "E" : "M") + "\n" + a.bushing + "\n";
  typed += "Y\nY\nY\n";
  console::Screen screen;
  console::ScriptHost host(screen, typed);
  host.setClock(now);
  console::PrintConsole con(screen, host);
  std::string paper;
  con.channel1().setPortFactory(
      [&paper](std::string_view) { return std::make_unique<console::PaperPort>(paper); });
  try {
    if (DesignReport(con, run) != Next::MainMenu || host.keysLeft() != 0) return std::nullopt;
  } catch (const console::SessionEnd&) {
    return std::nullopt;  // a question asked again: the answers were not what it takes
  }
  return console::printoutLines(paper);
}

// The figures of the report, as its pages work them out.
struct ReportFigures {
  DesignFigures f;
  float boomLengthShownMm, fabricationMm;
  std::vector<float> positions;
};

ReportFigures reportFigures(const RunValues& run) {
  const YagiDesign& d = run.design;
  ReportFigures r{designFiguresFor(d), d.boomWavelengths * d.wavelength * 1000, 0,
                  progressivePositions(d, run.elements)};
  r.fabricationMm = r.positions.back();
  return r;
}

int printedElements(const YagiDesign& d) {
  int count = 2;
  while (static_cast<float>(count + 1) <= d.elementCount) ++count;
  return count;
}

float elementLengthMm(const RunValues& run, int element) {
  if (element == 1) return run.design.reflectorLengthMm;
  if (element == 2) return run.design.dipoleLengthMm;
  return run.elements[element].lengthMm;
}

std::string elementName(int element) {
  if (element == 1) return "REFLECTOR";
  if (element == 2) return "FOLDED DIPOLE";
  return "DIRECTOR " + std::to_string(element - 2);
}

bool hasSpacing(const YagiDesign& d, int element) {
  return static_cast<float>(element) <= d.elementCount - 1;
}

std::string cuttingList(const RunValues& run) {
  const YagiDesign& d = run.design;
  ReportFigures r = reportFigures(run);
  std::string csv = console::csvRow({"element", "name", "length_mm", "length_in", "spacing_mm",
                                     "spacing_in", "position_mm", "position_in"});
  for (int e = 1; e <= printedElements(d); ++e) {
    float length = elementLengthMm(run, e);
    float spacing = run.elements[e].spacingMm;
    float position = r.positions[static_cast<size_t>(e - 1)];
    bool spaced = hasSpacing(d, e);
    csv += console::csvRow({std::to_string(e), elementName(e), shortest(length),
                            shortest(length * inchesPerMm), spaced ? shortest(spacing) : "",
                            spaced ? shortest(spacing * inchesPerMm) : "", shortest(position),
                            shortest(position * inchesPerMm)});
  }
  return csv;
}

std::string_view unitsName(UnitSystem units) {
  return units == UnitSystem::English ? "english" : "metric";
}

std::string designJson(const RunValues& run, const Answers& a) {
  const YagiDesign& d = run.design;
  ReportFigures r = reportFigures(run);
  JsonObject o;
  o.add("frequency_mhz", d.frequency)
      .add("elements", d.elementCount)
      .add("units", unitsName(d.unitSystem))
      .add("element_diameter_mm", d.elementDiameterMm)
      .add("element_diameter_in", d.elementDiameterMm * inchesPerMm)
      .add("boom_diameter_mm", d.boomDiameterMm)
      .add("boom_diameter_in", d.boomDiameterMm * inchesPerMm)
      .add("mounting", static_cast<float>(static_cast<int>(d.mounting)));
  if (d.mounting == MountingType::InsulatedThru) {
    o.add("bushing_thickness_mm", d.bushingThicknessMm);
    if (a.units == UnitSystem::English) o.add("bushing_thickness_in", a.bushingThickness);
  }
  const Band* band = bandFor(d.frequency);
  if (band) {
    std::string_view name = band->reportName;
    o.add("band", name.substr(name.find_first_not_of(' ')));
  } else {
    o.addJson("band", "null");
  }
  o.add("wavelength_mm", r.f.wavelengthMmShown)
      .add("wavelength_in", r.f.wavelengthInShown)
      .add("gain_dbd", d.gainDbd)
      .add("boom_length_mm", r.boomLengthShownMm)
      .add("boom_length_in", d.boomLengthMm * inchesPerMm)
      .add("boom_wavelengths", d.boomWavelengths)
      .add("boom_correction_mm", d.boomCorrectionMm)
      .add("boom_correction_in", d.boomCorrectionMm / mmPerInch)
      .add("bandwidth_mhz", r.f.bandwidthMhz)
      .add("horizontal_beam_width_deg", d.horizontalBeamWidth)
      .add("vertical_beam_width_deg", d.verticalBeamWidth)
      .add("horizontal_stacking_mm", r.f.horizontalStackingM * 1000)
      .add("horizontal_stacking_in", r.f.horizontalStackingM * 1000 * inchesPerMm)
      .add("vertical_stacking_mm", r.f.verticalStackingM * 1000)
      .add("vertical_stacking_in", r.f.verticalStackingM * 1000 * inchesPerMm)
      .add("tolerance_mm", r.f.toleranceMm)
      .add("tolerance_in", r.f.toleranceIn)
      .add("fabrication_length_mm", r.fabricationMm)
      .add("fabrication_length_in", r.fabricationMm * inchesPerMm);
  std::vector<std::string> elements;
  for (int e = 1; e <= printedElements(d); ++e) {
    float length = elementLengthMm(run, e);
    float position = r.positions[static_cast<size_t>(e - 1)];
    JsonObject element;
    element.add("element", static_cast<float>(e))
        .add("name", elementName(e))
        .add("length_mm", length)
        .add("length_in", length * inchesPerMm);
    if (hasSpacing(d, e))
      element.add("spacing_mm", run.elements[e].spacingMm)
          .add("spacing_in", run.elements[e].spacingMm * inchesPerMm);
    else
      element.addJson("spacing_mm", "null").addJson("spacing_in", "null");
    element.add("position_mm", position).add("position_in", position * inchesPerMm);
    if (d.mounting == MountingType::InsulatedThru) {
      Protrusion p = protrusionFor(length, d.bushingThicknessMm, d.boomDiameterMm);
      element.add("protrusion_mm", p.mm).add("protrusion_in", p.inches);
    }
    elements.push_back(element.text());
  }
  o.addJson("element_table", console::jsonArray(elements, 4));
  return o.text(2) + "\n";
}

// The figures that tell designs of a sweep apart.
console::Figures summary(const RunValues& run) {
  const YagiDesign& d = run.design;
  ReportFigures r = reportFigures(run);
  console::Figures f;
  f.add("frequency_mhz", d.frequency)
      .add("elements", d.elementCount)
      .add("boom_length_mm", r.boomLengthShownMm)
      .add("boom_wavelengths", d.boomWavelengths)
      .add("gain_dbd", d.gainDbd)
      .add("horizontal_beam_width_deg", d.horizontalBeamWidth)
      .add("vertical_beam_width_deg", d.verticalBeamWidth)
      .add("horizontal_stacking_mm", r.f.horizontalStackingM * 1000)
      .add("vertical_stacking_mm", r.f.verticalStackingM * 1000)
      .add("fabrication_length_mm", r.fabricationMm);
  return f;
}

std::tm localNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

CommandResult yagiCommand(const console::Arguments& args,
                          const std::vector<std::filesystem::path>& folders,
                          const console::Emit& emit) {
  for (std::string_view required :
       {"frequency", "elements", "element-diameter", "boom-diameter", "mounting"})
    if (!args.has(required)) return refusedOption(required, "", "is required");
  auto given = [&](std::string_view option) { return args.options.find(option)->second; };

  std::optional<console::OutputFormat> format = console::outputFormat(args);
  if (!format) return refusedOption("format", given("format"), "is not report, csv or json");

  Answers a;
  if (args.has("units")) {
    if (given("units") == "english") {
      a.units = UnitSystem::English;
      a.mmPerUnit = mmPerInch;
    } else if (given("units") != "metric") {
      return refusedOption("units", given("units"), "is not metric or english");
    }
  }
  Values frequencies = readValues(given("frequency"));
  if (!frequencies.error.empty())
    return refusedOption("frequency", given("frequency"), frequencies.error);
  Values counts = readValues(given("elements"));
  if (!counts.error.empty()) return refusedOption("elements", given("elements"), counts.error);
  if (double designs = static_cast<double>(frequencies.values.size()) *
                       static_cast<double>(counts.values.size());
      designs > maxSweepDesigns)
    return refusedOption("elements", given("elements"),
                         "with the frequencies " + designCountRefusal(designs));
  a.elementText = given("element-diameter");
  a.boomText = given("boom-diameter");
  if (std::string why = console::readNumber(a.elementText, a.elementDiameter); !why.empty())
    return refusedOption("element-diameter", a.elementText, why);
  if (std::string why = console::readNumber(a.boomText, a.boomDiameter); !why.empty())
    return refusedOption("boom-diameter", a.boomText, why);
  const std::string& mounting = given("mounting");
  if (mounting == "1")
    a.mounting = MountingType::InsulatedThru;
  else if (mounting == "3")
    a.mounting = MountingType::NotInsulated;
  else if (mounting != "2")
    return refusedOption("mounting", mounting, "is not 1, 2 or 3");
  if (a.mounting == MountingType::InsulatedThru) {
    if (!args.has("bushing")) return refusedOption("bushing", "", "is required with mounting 1");
    a.bushing = given("bushing");
    if (std::string why = console::readNumber(a.bushing, a.bushingThickness); !why.empty())
      return refusedOption("bushing", a.bushing, why);
  } else if (args.has("bushing")) {
    return refusedOption("bushing", given("bushing"), "is only for mounting 1");
  }

  // Each design is worked out again where it is written, so that a sweep is never held whole:
  // once to refuse any of them before anything is written, once to write them as they come.
  auto designAt = [&](float frequency, float count) -> std::variant<RunValues, CommandResult> {
    std::string frequencyText = frequencies.range ? shortest(frequency) : given("frequency");
    std::string countText = counts.range ? shortest(count) : given("elements");
    bool firstCount = count == counts.values.front();
    auto design = answeredDesign(frequency, firstCount, count, a, frequencyText, countText);
    if (auto* refusal = std::get_if<CommandResult>(&design)) return *refusal;
    return RunValues{std::get<YagiDesign>(design), {}};
  };
  for (float frequency : frequencies.values)
    for (float count : counts.values)
      if (auto design = designAt(frequency, count); std::holds_alternative<CommandResult>(design))
        return std::get<CommandResult>(design);

  CurveFile curve = loadCurve(folders);
  if (curve.problem != CurveFile::Problem::None) return curveRefusal(curve, folders);
  auto computed = [&](float frequency, float count) -> std::variant<RunValues, CommandResult> {
    RunValues run = std::get<RunValues>(designAt(frequency, count));
    if (!computeFromCurve(run, curve)) return curveRefusal(curve, folders);
    if (run.design.mounting == MountingType::InsulatedThru) {
      float mm = a.bushingThickness * a.mmPerUnit;
      if (std::string_view why = bushingRefusal(run, mm); !why.empty())
        return refusedOption("bushing", a.bushing, why);
      run.design.bushingThicknessMm = mm;
    }
    return run;
  };
  bool sweep = frequencies.range || counts.range;
  if (sweep)
    for (float frequency : frequencies.values)
      for (float count : counts.values)
        if (auto run = computed(frequency, count); std::holds_alternative<CommandResult>(run))
          return std::get<CommandResult>(run);

  std::tm now = localNow();
  bool firstDesign = true;
  for (float frequency : frequencies.values)
    for (float count : counts.values) {
      auto computedRun = computed(frequency, count);
      if (auto* refusal = std::get_if<CommandResult>(&computedRun)) return *refusal;
      const RunValues& run = std::get<RunValues>(computedRun);
      switch (*format) {
        case console::OutputFormat::Report: {
          std::optional<std::string> report = printedReport(run, a, now);
          if (!report) return console::refused(program, "the report", "could not be printed", 70);
          emit(*report);
          break;
        }
        case console::OutputFormat::Csv:
          if (!sweep)
            emit(cuttingList(run));
          else
            emit((firstDesign ? summary(run).csvHeader() : "") + summary(run).csvRow());
          break;
        case console::OutputFormat::Json:
          if (!sweep)
            emit(designJson(run, a));
          else
            emit((firstDesign ? "[\n  " : ",\n  ") + summary(run).json().text());
          break;
      }
      firstDesign = false;
    }
  if (sweep && *format == console::OutputFormat::Json) emit("\n]\n");
  return {};
}

}  // namespace quendral
