#include "quendral/yagi/yagi_command.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "quendral/yagi/curve_file.hpp"
#include "quendral/yagi/design_yagi.hpp"
#include "quendral/yagi/report_pages.hpp"
#include "quendral/yagi/report_text.hpp"

namespace quendral {

using console::CommandResult;
using console::JsonObject;
using console::shortest;

namespace {

constexpr std::string_view program = "quendral";

// A refusal of one option's value: the reason as it reads after the option.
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

// The texts of the options, as given, for the refusals.
struct OptionTexts {
  std::string frequency, elements, elementDiameter, boomDiameter, bushing;
  bool frequencyRange = false, elementsRange = false;
};

// The option that answers each question of the design.
constexpr std::pair<YagiInput, std::string_view> answerOptions[] = {
    {YagiInput::Frequency, "frequency"},
    {YagiInput::ElementCount, "elements"},
    {YagiInput::ElementDiameter, "element-diameter"},
    {YagiInput::BoomDiameter, "boom-diameter"},
    {YagiInput::Mounting, "mounting"},
    {YagiInput::Bushing, "bushing"},
};

// A refused answer as its option was given (a value of a range as the value itself).
CommandResult refusedAnswer(const YagiRefusal& refusal, const OptionTexts& texts, float frequency,
                            float count) {
  std::string_view option;
  for (const auto& [input, name] : answerOptions)
    if (input == refusal.input) option = name;
  std::string value;
  switch (refusal.input) {
    case YagiInput::Frequency:
      value = texts.frequencyRange ? shortest(frequency) : texts.frequency;
      break;
    case YagiInput::ElementCount:
      value = texts.elementsRange ? shortest(count) : texts.elements;
      break;
    case YagiInput::ElementDiameter: value = texts.elementDiameter; break;
    case YagiInput::BoomDiameter: value = texts.boomDiameter; break;
    case YagiInput::Bushing: value = texts.bushing; break;
    case YagiInput::Mounting:
    case YagiInput::CurveFile: break;
  }
  return refusedOption(option, value, refusalReason(refusal));
}

bool hasSpacing(const YagiDesign& d, int element) {
  return static_cast<float>(element) <= d.elementCount - 1;
}

std::string elementName(int element) {
  if (element == 1) return "REFLECTOR";
  if (element == 2) return "FOLDED DIPOLE";
  return "DIRECTOR " + std::to_string(element - 2);
}

std::string cuttingList(const RunValues& run) {
  const YagiDesign& d = run.design;
  std::string csv = console::csvRow({"element", "name", "length_mm", "length_in", "spacing_mm",
                                     "spacing_in", "position_mm", "position_in"});
  for (int e = 1; e <= printedElements(d); ++e) {
    float length = elementLengthMm(run, e);
    float spacing = run.elements[e].spacingMm;
    float position = run.elements[e].positionMm;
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

std::string designJson(const RunValues& run) {
  const YagiDesign& d = run.design;
  const DesignFigures& f = d.details;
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
    if (d.bushing.units == UnitSystem::English) o.add("bushing_thickness_in", d.bushing.thickness);
  }
  if (d.band) {
    std::string_view name = d.band->reportName;
    o.add("band", name.substr(name.find_first_not_of(' ')));
  } else {
    o.addJson("band", "null");
  }
  o.add("wavelength_mm", f.wavelengthMmShown)
      .add("wavelength_in", f.wavelengthInShown)
      .add("gain_dbd", d.gainDbd)
      .add("boom_length_mm", f.boomLengthShownMm)
      .add("boom_length_in", d.boomLengthMm * inchesPerMm)
      .add("boom_wavelengths", d.boomWavelengths)
      .add("boom_correction_mm", d.boomCorrectionMm)
      .add("boom_correction_in", d.boomCorrectionMm / mmPerInch)
      .add("bandwidth_mhz", f.bandwidthMhz)
      .add("horizontal_beam_width_deg", d.horizontalBeamWidth)
      .add("vertical_beam_width_deg", d.verticalBeamWidth)
      .add("horizontal_stacking_mm", f.horizontalStackingM * 1000)
      .add("horizontal_stacking_in", f.horizontalStackingM * 1000 * inchesPerMm)
      .add("vertical_stacking_mm", f.verticalStackingM * 1000)
      .add("vertical_stacking_in", f.verticalStackingM * 1000 * inchesPerMm)
      .add("tolerance_mm", f.toleranceMm)
      .add("tolerance_in", f.toleranceIn)
      .add("fabrication_length_mm", d.fabricationLengthMm)
      .add("fabrication_length_in", d.fabricationLengthMm * inchesPerMm);
  std::vector<std::string> elements;
  for (int e = 1; e <= printedElements(d); ++e) {
    const ElementRow& row = run.elements[e];
    float length = elementLengthMm(run, e);
    JsonObject element;
    element.add("element", static_cast<float>(e))
        .add("name", elementName(e))
        .add("length_mm", length)
        .add("length_in", length * inchesPerMm);
    if (hasSpacing(d, e))
      element.add("spacing_mm", row.spacingMm).add("spacing_in", row.spacingMm * inchesPerMm);
    else
      element.addJson("spacing_mm", "null").addJson("spacing_in", "null");
    element.add("position_mm", row.positionMm).add("position_in", row.positionMm * inchesPerMm);
    if (d.mounting == MountingType::InsulatedThru)
      element.add("protrusion_mm", row.protrusion.mm).add("protrusion_in", row.protrusion.inches);
    elements.push_back(element.text());
  }
  o.addJson("element_table", console::jsonArray(elements, 4));
  return o.text(2) + "\n";
}

// The figures that tell designs of a sweep apart, by name: the one list gives the CSV's
// header and rows and the JSON's objects.
struct SummaryFigure {
  std::string_view name;
  float (*of)(const RunValues& run);
};

constexpr SummaryFigure summaryFigures[] = {
    {"frequency_mhz", [](const RunValues& r) { return r.design.frequency; }},
    {"elements", [](const RunValues& r) { return r.design.elementCount; }},
    {"boom_length_mm", [](const RunValues& r) { return r.design.details.boomLengthShownMm; }},
    {"boom_wavelengths", [](const RunValues& r) { return r.design.boomWavelengths; }},
    {"gain_dbd", [](const RunValues& r) { return r.design.gainDbd; }},
    {"horizontal_beam_width_deg", [](const RunValues& r) { return r.design.horizontalBeamWidth; }},
    {"vertical_beam_width_deg", [](const RunValues& r) { return r.design.verticalBeamWidth; }},
    {"horizontal_stacking_mm",
     [](const RunValues& r) { return r.design.details.horizontalStackingM * 1000; }},
    {"vertical_stacking_mm",
     [](const RunValues& r) { return r.design.details.verticalStackingM * 1000; }},
    {"fabrication_length_mm", [](const RunValues& r) { return r.design.fabricationLengthMm; }},
};

// The CSV header, and a row: numbers and names need no quotes.
std::string summaryHeader() {
  std::string csv;
  for (const SummaryFigure& figure : summaryFigures)
    csv += (csv.empty() ? "" : ",") + std::string(figure.name);
  return csv + "\n";
}

std::string summaryRow(const RunValues& run) {
  std::string csv;
  for (const SummaryFigure& figure : summaryFigures) {
    if (&figure != summaryFigures) csv += ',';
    csv += shortest(figure.of(run));
  }
  return csv + "\n";
}

std::string summaryJson(const RunValues& run) {
  JsonObject o;
  for (const SummaryFigure& figure : summaryFigures) o.add(figure.name, figure.of(run));
  return o.text();
}

// The one reading of the clock that heads every report of the command, a sweep's included;
// written as the console writes the date and the time.
ReportStamp reportStampNow() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  char date[48], time[48];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  return {date, time};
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

  YagiAnswers base;
  OptionTexts texts{given("frequency"), given("elements"), given("element-diameter"),
                    given("boom-diameter"), ""};
  if (args.has("units")) {
    if (given("units") == "english")
      base.units = UnitSystem::English;
    else if (given("units") != "metric")
      return refusedOption("units", given("units"), "is not metric or english");
  }
  Values frequencies = readValues(texts.frequency);
  if (!frequencies.error.empty())
    return refusedOption("frequency", texts.frequency, frequencies.error);
  Values counts = readValues(texts.elements);
  if (!counts.error.empty()) return refusedOption("elements", texts.elements, counts.error);
  if (double designs = static_cast<double>(frequencies.values.size()) *
                       static_cast<double>(counts.values.size());
      designs > maxSweepDesigns)
    return refusedOption("elements", texts.elements,
                         "with the frequencies " + designCountRefusal(designs));
  texts.frequencyRange = frequencies.range;
  texts.elementsRange = counts.range;
  if (std::string why = console::readNumber(texts.elementDiameter, base.elementDiameter);
      !why.empty())
    return refusedOption("element-diameter", texts.elementDiameter, why);
  if (std::string why = console::readNumber(texts.boomDiameter, base.boomDiameter); !why.empty())
    return refusedOption("boom-diameter", texts.boomDiameter, why);
  const std::string& mounting = given("mounting");
  if (mounting == "1")
    base.mounting = MountingType::InsulatedThru;
  else if (mounting == "3")
    base.mounting = MountingType::NotInsulated;
  else if (mounting == "2")
    base.mounting = MountingType::InsulatedFrom;
  else
    return refusedOption("mounting", mounting, "is not 1, 2 or 3");
  if (base.mounting == MountingType::InsulatedThru) {
    if (!args.has("bushing")) return refusedOption("bushing", "", "is required with mounting 1");
    texts.bushing = given("bushing");
    BushingAnswer bushing{base.units, 0};
    if (std::string why = console::readNumber(texts.bushing, bushing.thickness); !why.empty())
      return refusedOption("bushing", texts.bushing, why);
    base.bushing = bushing;
  } else if (args.has("bushing")) {
    return refusedOption("bushing", given("bushing"), "is only for mounting 1");
  }
  auto answersAt = [&base](float frequency, float count) {
    YagiAnswers answers = base;
    answers.frequency = frequency;
    answers.elementCount = count;
    return answers;
  };

  // Every design's answers are checked as the questions check them before the curve is read,
  // a frequency once, with the first element count.
  for (float frequency : frequencies.values)
    for (float count : counts.values)
      for (YagiInput answer :
           {YagiInput::Frequency, YagiInput::ElementCount, YagiInput::ElementDiameter,
            YagiInput::BoomDiameter, YagiInput::Mounting}) {
        if (answer == YagiInput::Frequency && count != counts.values.front()) continue;
        if (std::optional<YagiRefusal> refusal = answerRefusal(answersAt(frequency, count), answer))
          return refusedAnswer(*refusal, texts, frequency, count);
      }

  CurveFile curve = loadCurve(folders);
  if (curve.problem != CurveFile::Problem::None) return curveRefusal(curve, folders);
  auto refused = [&](const YagiRefusal& refusal, float frequency, float count) {
    if (refusal.input != YagiInput::CurveFile)
      return refusedAnswer(refusal, texts, frequency, count);
    CurveFile fault = curve;
    fault.problem = CurveFile::Problem::NoLength;
    fault.item = refusal.director;
    return curveRefusal(fault, folders);
  };
  // What is left to refuse, the curve's director lengths and the bushing, depends on the
  // element lengths, which the element count does not change: before a sweep writes anything,
  // one design of each frequency tells.
  bool sweep = frequencies.range || counts.range;
  if (sweep)
    for (float frequency : frequencies.values)
      if (std::optional<YagiRefusal> refusal =
              refusalOf(designYagi(answersAt(frequency, counts.values.front()), curve.values)))
        return refused(*refusal, frequency, counts.values.front());

  // Each design is written as it is worked out, so that a sweep is never held whole.
  ReportStamp stamp = reportStampNow();
  PrintedLines report;
  bool firstDesign = true;
  for (float frequency : frequencies.values)
    for (float count : counts.values) {
      YagiOutcome design = designYagi(answersAt(frequency, count), curve.values);
      if (std::optional<YagiRefusal> refusal = refusalOf(design))
        return refused(*refusal, frequency, count);
      const RunValues& run = std::get<RunValues>(design);
      switch (*format) {
        case console::OutputFormat::Report:
          report.clear();
          PrintedReport(report, run, stamp);
          emit(report.text());
          break;
        case console::OutputFormat::Csv:
          if (!sweep)
            emit(cuttingList(run));
          else
            emit((firstDesign ? summaryHeader() : "") + summaryRow(run));
          break;
        case console::OutputFormat::Json:
          if (!sweep)
            emit(designJson(run));
          else
            emit((firstDesign ? "[\n  " : ",\n  ") + summaryJson(run));
          break;
      }
      firstDesign = false;
    }
  if (sweep && *format == console::OutputFormat::Json) emit("\n]\n");
  return {};
}

}  // namespace quendral
