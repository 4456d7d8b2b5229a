// "quendral yagi" from the command line: the report is the printout of the same answers
// given on the pages, and the cutting list and the figures are the report's numbers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/format/format.hpp"
#include "tests/support/json_text.hpp"
#include "tests/support/process.hpp"

using namespace suite_test;

namespace {

struct Design {
  std::string frequency, elements, units, element, boom, mounting, bushing;
};

const Design designs[] = {
    {"432", "10", "metric", "4", "20", "3", ""},
    {"144.5", "30", "metric", "6", "25", "1", "3"},
    {"1296", "25", "english", ".125", ".5", "1", ".125"},
    {"50.2", "6", "english", "0.5", "1.5", "2", ""},
    {"903", "48", "metric", "3.2", "12", "2", ""},
    {"470", "12", "metric", "4", "15", "3", ""},  // in no band
};

std::vector<std::string> yagiArgs(const Design& d, std::string_view format) {
  std::vector<std::string> args = {builtProgram("quendral").string(),
                                   "yagi",
                                   "--frequency",
                                   d.frequency,
                                   "--elements",
                                   d.elements,
                                   "--units",
                                   d.units,
                                   "--element-diameter",
                                   d.element,
                                   "--boom-diameter",
                                   d.boom,
                                   "--mounting",
                                   d.mounting,
                                   "--format",
                                   std::string(format)};
  if (!d.bushing.empty()) args.insert(args.end(), {"--bushing", d.bushing});
  return args;
}

Finished yagi(const Design& d, std::string_view format) {
  return runPiped(yagiArgs(d, format), "");
}

// The report's date and time are the moment's.
std::string timeless(const std::string& report) {
  static const std::regex stamp("Date: [0-9-]+ +Time: [0-9:]+");
  return std::regex_replace(report, stamp, "Date: - Time: -");
}

// The same design answered on the pages, every report page asked for, printed on a file.
std::string printedOnThePages(const Design& d) {
  TempDir dir;
  std::string answers = "y\n1\n" + d.frequency + "\n" + d.elements + "\n" +
                        (d.units == "english" ? "E" : "M") + "\n" + d.element + "\n" + d.boom +
                        "\n" + d.mounting + "\nY\nYY\n";
  if (d.mounting == "1")
    answers += "Y\n" + std::string(d.units == "english" ? "E" : "M") + "\n" + d.bushing + "\n";
  answers += "Y\nY\nY\n8\nY\n";
  Finished run = runPiped({builtProgram("quendral").string()}, answers,
                          {{"LPT1", (dir / "paper").string()}, {"PATH", "/usr/bin:/bin"}});
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  std::string paper = dir.read("paper").value_or("");
  std::erase(paper, '\r');
  std::erase(paper, '\f');
  return paper;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

std::vector<std::string> fields(const std::string& text, char separator) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string field; std::getline(in, field, separator);) result.push_back(field);
  if (!text.empty() && text.back() == separator) result.emplace_back();
  return result;
}

std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// A figure as the report shows it through its mask.
std::string shownAs(std::string_view mask, const std::string& value) {
  std::string text = console::masked(mask, std::stof(value));
  return text.substr(text.find_first_not_of(' '));
}

// The last two words of each line of the report section under `heading`, from its column
// headings to its dashed line: the figures in mm and in inches.
std::vector<std::pair<std::string, std::string>> section(const std::vector<std::string>& report,
                                                         std::string_view heading) {
  std::vector<std::pair<std::string, std::string>> rows;
  auto line = std::find_if(report.begin(), report.end(),
                           [&](const std::string& l) { return l.find(heading) != l.npos; });
  EXPECT_NE(line, report.end()) << heading;
  if (line == report.end()) return rows;
  line += 4;  // a blank line, the column headings, a blank line
  for (; line != report.end() && !line->starts_with("   ---"); ++line) {
    std::vector<std::string> w = words(*line);
    if (w.size() >= 2) rows.emplace_back(w[w.size() - 2], w.back());
  }
  return rows;
}

TEST(YagiCommand, TheReportIsThePrintoutOfTheSameAnswers) {
  for (const Design& d : designs) {
    SCOPED_TRACE(d.frequency + " MHz, mounting " + d.mounting + ", " + d.units);
    Finished batch = yagi(d, "report");
    ASSERT_EQ(batch.exitStatus, 0) << batch.err;
    EXPECT_EQ(batch.err, "");
    EXPECT_GT(batch.out.size(), 2000u);
    EXPECT_EQ(timeless(batch.out), timeless(printedOnThePages(d)));
  }
}

TEST(YagiCommand, TheCuttingListHasTheReportsFigures) {
  for (const Design& d : designs) {
    SCOPED_TRACE(d.frequency + " MHz, mounting " + d.mounting + ", " + d.units);
    std::vector<std::string> report = lines(yagi(d, "report").out);
    Finished csv = yagi(d, "csv");
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), std::stoul(d.elements) + 1);
    EXPECT_EQ(rows[0],
              "element,name,length_mm,length_in,spacing_mm,spacing_in,position_mm,position_in");
    auto lengths = section(report, "***** ELEMENT LENGTH *****");
    auto spacings = section(report, "***** ELEMENT SPACING");
    auto positions = section(report, "***** PROGRESSIVE SPACING");
    ASSERT_EQ(lengths.size(), rows.size() - 1);
    ASSERT_EQ(spacings.size(), rows.size() - 2);
    ASSERT_EQ(positions.size(), rows.size() - 1);
    for (size_t e = 1; e < rows.size(); ++e) {
      std::vector<std::string> f = fields(rows[e], ',');
      ASSERT_EQ(f.size(), 8u) << rows[e];
      EXPECT_EQ(f[0], std::to_string(e));
      EXPECT_EQ(shownAs("#####.##", f[2]), lengths[e - 1].first) << rows[e];
      EXPECT_EQ(shownAs("###.###", f[3]), lengths[e - 1].second) << rows[e];
      if (e + 1 < rows.size()) {
        EXPECT_EQ(shownAs("#####.##", f[4]), spacings[e - 1].first) << rows[e];
        EXPECT_EQ(shownAs("###.###", f[5]), spacings[e - 1].second) << rows[e];
      } else {
        EXPECT_EQ(f[4] + f[5], "") << "the last element has no spacing";
      }
      EXPECT_EQ(shownAs("#####.##", f[6]), positions[e - 1].first) << rows[e];
      EXPECT_EQ(shownAs("###.###", f[7]), positions[e - 1].second) << rows[e];
    }
    EXPECT_EQ(fields(rows[1], ',')[1], "REFLECTOR");
    EXPECT_EQ(fields(rows.back(), ',')[1], "DIRECTOR " + std::to_string(rows.size() - 3));
  }
}

// A member of the JSON text by its key (the first one), as written.
std::string member(const std::string& json, const std::string& key) {
  std::smatch match;
  std::regex pattern("\"" + key + "\": (\"[^\"]*\"|[^,\\n}]+)");
  EXPECT_TRUE(std::regex_search(json, match, pattern)) << key;
  return match[1];
}

TEST(YagiCommand, TheJsonHasEveryFigureOfTheReport) {
  // The report line, then the key and mask of each figure on it, in order.
  struct Line {
    std::string label;
    std::vector<std::pair<std::string, std::string_view>> figures;
  };
  const Line figureLines[] = {
      {"      DESIGN FREQUENCY", {{"frequency_mhz", "####.##"}}},
      {"      LAMBDA", {{"wavelength_mm", "#####.##"}, {"wavelength_in", "###.###"}}},
      {"      GAIN", {{"gain_dbd", "##.##"}}},
      {"      DIAMETER OF ELEMENTS",
       {{"element_diameter_mm", "#####.##"}, {"element_diameter_in", "###.###"}}},
      {"      DIAMETER OF BOOM",
       {{"boom_diameter_mm", "#####.##"}, {"boom_diameter_in", "###.###"}}},
      {"      BOOM LENGTH", {{"boom_length_mm", "#####.##"}, {"boom_length_in", "###.###"}}},
      {"      BOOM WAVELENGTHS", {{"boom_wavelengths", "####.##"}}},
      {"      BOOM CORRECTION",
       {{"boom_correction_mm", "#####.##"}, {"boom_correction_in", "###.###"}}},
      {"      TYPICAL BANDWIDTH", {{"bandwidth_mhz", "##.##"}}},
      {"      HORIZONTAL STACKING",
       {{"horizontal_stacking_mm", "#####.##"}, {"horizontal_stacking_in", "###.###"}}},
      {"      VERTICAL STACKING",
       {{"vertical_stacking_mm", "#####.##"}, {"vertical_stacking_in", "###.###"}}},
      {"      DIMENSIONAL TOLERANCE", {{"tolerance_mm", "##.##"}, {"tolerance_in", "###.###"}}},
  };
  auto numbers = [](const std::string& line) {
    std::vector<std::string> found;
    std::regex number("-?[0-9]*\\.[0-9]+");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number);
         it != std::sregex_iterator(); ++it)
      found.push_back(it->str());
    return found;
  };
  for (const Design& d : designs) {
    SCOPED_TRACE(d.frequency + " MHz, mounting " + d.mounting + ", " + d.units);
    std::vector<std::string> report = lines(yagi(d, "report").out);
    Finished json = yagi(d, "json");
    ASSERT_EQ(json.exitStatus, 0) << json.err;
    EXPECT_EQ(jsonFault(json.out), "") << json.out;

    for (const Line& l : figureLines) {
      auto line = std::find_if(report.begin(), report.end(),
                               [&](const std::string& r) { return r.starts_with(l.label); });
      ASSERT_NE(line, report.end()) << l.label;
      std::vector<std::string> shown = numbers(*line);
      ASSERT_EQ(shown.size(), l.figures.size()) << *line;
      for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shownAs(l.figures[i].second, member(json.out, l.figures[i].first)), shown[i])
            << *line;
    }
    auto wordsAfter = [&](std::string_view label) {
      auto line = std::find_if(report.begin(), report.end(),
                               [&](const std::string& r) { return r.starts_with(label); });
      return line == report.end() ? std::vector<std::string>{} : words(*line);
    };
    EXPECT_EQ(member(json.out, "elements"), d.elements);
    EXPECT_EQ(wordsAfter("      HORIZONTAL BEAM WIDTH")[3],
              member(json.out, "horizontal_beam_width_deg"));
    EXPECT_EQ(wordsAfter("      VERTICAL BEAM WIDTH")[3],
              member(json.out, "vertical_beam_width_deg"));
    std::vector<std::string> fabrication =
        numbers(report[static_cast<size_t>(std::find(report.begin(), report.end(),
                                                     "              ***** BOOM LENGTH REQUIRED FOR "
                                                     "FABRICATION *****") -
                                           report.begin()) +
                       2]);
    ASSERT_EQ(fabrication.size(), 2u);
    EXPECT_EQ(shownAs("#####.##", member(json.out, "fabrication_length_mm")), fabrication[0]);
    EXPECT_EQ(shownAs("###.###", member(json.out, "fabrication_length_in")), fabrication[1]);
    auto band = std::find_if(report.begin(), report.end(),
                             [](const std::string& r) { return r.starts_with("      BAND"); });
    std::string bandName = member(json.out, "band");
    if (band == report.end())
      EXPECT_EQ(bandName, "null");
    else
      EXPECT_TRUE(band->ends_with(" " + bandName.substr(1, bandName.size() - 2))) << bandName;
    if (d.mounting == "1") {
      auto protrusions = section(report, "The thickness of the shoulder bushing is");
      ASSERT_EQ(protrusions.size(), std::stoul(d.elements));
      EXPECT_EQ(shownAs("#####.##", member(json.out, "protrusion_mm")), protrusions[0].first);
    } else {
      EXPECT_EQ(json.out.find("protrusion"), std::string::npos);
    }
  }
}

TEST(YagiCommand, RefusesWhatTheQuestionsRefuse) {
  const Design good = designs[0];
  struct Case {
    std::vector<std::string> change;  // options and values; a value of "-" leaves it out
    std::string error;                // the start of the line on standard error
  };
  const Case cases[] = {
      {{"--frequency", "0"}, "--frequency 0: the CENTER FREQUENCY must be more than 0 MHz"},
      {{"--frequency", "-5"}, "--frequency -5: the CENTER FREQUENCY must be more than 0"},
      {{"--frequency", "1e-34"}, "--frequency 1e-34: the CENTER FREQUENCY is too small"},
      {{"--frequency", "abc"}, "--frequency abc: is not a number"},
      {{"--frequency", ""}, "--frequency: needs a number"},
      {{"--frequency", "1e99"}, "--frequency 1e99: is too large a number"},
      {{"--frequency", "148:144"}, "--frequency 148:144: needs a last value not below"},
      {{"--frequency", "144:148:0"}, "--frequency 144:148:0: needs a step above 0"},
      {{"--frequency", "1:2:3:4"}, "--frequency 1:2:3:4: is not a number nor"},
      {{"--frequency", "-"}, "--frequency: is required"},
      {{"--elements", "1"}, "--elements 1: at least 2 ELEMENTS are needed"},
      {{"--elements", "49"}, "--elements 49: the total number of elements"},
      {{"--elements", "48.5"}, "--elements 48.5: the total number of elements"},
      {{"--elements", "10:60"}, "--elements 49: the total number of elements"},
      {{"--elements", "-"}, "--elements: is required"},
      {{"--element-diameter", "0"}, "--element-diameter 0: the ELEMENT DIAMETER must be more"},
      {{"--element-diameter", "1e-38"},
       "--element-diameter 1e-38: the ELEMENT DIAMETER is too small"},
      {{"--element-diameter", "250.43"},
       "--element-diameter 250.43: the ELEMENT DIAMETER is too large"},
      {{"--element-diameter", "4,5"}, "--element-diameter 4,5: is not a number"},
      {{"--element-diameter", "-"}, "--element-diameter: is required"},
      {{"--units", "english", "--element-diameter", ".1875", "--boom-diameter", "1e38"},
       "--boom-diameter 1e38: the BOOM DIAMETER is out of range"},
      {{"--boom-diameter", "50"}, "--boom-diameter 50: boom too large for correction"},
      {{"--boom-diameter", "x"}, "--boom-diameter x: is not a number"},
      {{"--boom-diameter", "-"}, "--boom-diameter: is required"},
      {{"--mounting", "4"}, "--mounting 4: is not 1, 2 or 3"},
      {{"--mounting", "-"}, "--mounting: is required"},
      {{"--mounting", "1"}, "--bushing: is required with mounting 1"},
      {{"--bushing", "3"}, "--bushing 3: is only for mounting 1"},
      {{"--mounting", "1", "--bushing", "3e38"},
       "--bushing 3e38: the shoulder bushing thickness is out of range"},
      {{"--mounting", "1", "--bushing", "thick"}, "--bushing thick: is not a number"},
      {{"--units", "imperial"}, "--units imperial: is not metric or english"},
      {{"--format", "xml"}, "--format xml: is not report, csv or json"},
      {{"--frequency", "50:150:0.01"}, "--frequency 50:150:0.01: gives 10001 designs, more than"},
      {{"--frequency", "420:450:0.003"}, "--frequency 420:450:0.003: gives 10001 designs, more"},
      {{"--frequency", "50:150:0.02", "--elements", "10:11"},
       "--elements 10:11: with the frequencies gives 10002 designs, more than 10000"},
      {{"--frequency", "1:1e30:1e-30"}, "--frequency 1:1e30:1e-30: gives too many designs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change[0] + " " + c.change[1]);
    std::vector<std::string> args = yagiArgs(good, "report");
    for (size_t i = 0; i < c.change.size(); i += 2) {
      auto at = std::find(args.begin(), args.end(), c.change[i]);
      if (at == args.end())
        args.insert(args.end(), {c.change[i], c.change[i + 1]});
      else if (c.change[i + 1] == "-")
        args.erase(at, at + 2);
      else
        *(at + 1) = c.change[i + 1];
    }
    Finished result = runPiped(args, "");
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_TRUE(result.out.empty()) << result.out.substr(0, 200);
    EXPECT_TRUE(result.err.starts_with("quendral: " + c.error)) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST(YagiCommand, AnUnknownSubcommandOrOptionIsRefused) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{"yogi"}, {"yagi", "--frobnicate", "1"}, {"yagi", "extra"}}) {
    args.insert(args.begin(), builtProgram("quendral").string());
    Finished result = runPiped(args, "");
    EXPECT_EQ(result.exitStatus, 2) << args[1];
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("quendral: ")) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

// Run from a folder of its own, with a copy of the program that has no data file beside it.
TEST(YagiCommand, AMissingOrDamagedCurveFileIsStatusOne) {
  TempDir dir;
  std::filesystem::copy_file(builtProgram("quendral"), dir / "quendral");
  auto runIn = [&] {
    std::vector<std::string> args = yagiArgs(designs[0], "csv");
    args[0] = (dir / "quendral").string();
    std::string command = "cd " + shellQuote(dir.path().string()) + " && exec";
    for (const std::string& a : args) command += " " + shellQuote(a);
    return runPiped({"sh", "-c", command}, "");
  };
  Finished missing = runIn();
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_TRUE(missing.err.starts_with("quendral: CURVE-46.DAT: not found in ")) << missing.err;

  dir.write("CURVE-46.DAT", "0.4,0.39,oops\n");
  Finished damaged = runIn();
  EXPECT_EQ(damaged.exitStatus, 1);
  EXPECT_EQ(damaged.out, "");
  EXPECT_EQ(damaged.err,
            "quendral: " + (dir / "CURVE-46.DAT").string() + ": item 3 is not a positive number\n");
}

}  // namespace

Finished sweep(std::vector<std::string> options, std::string_view format) {
  std::vector<std::string> args = {builtProgram("quendral").string(),
                                   "yagi",
                                   "--element-diameter",
                                   "4",
                                   "--boom-diameter",
                                   "20",
                                   "--mounting",
                                   "3",
                                   "--format",
                                   std::string(format)};
  args.insert(args.end(), options.begin(), options.end());
  // Figures are written with a "." whatever the locale says.
  return runPiped(args, "", {{"LC_ALL", "de_DE.UTF-8"}});
}

TEST(YagiSweep, OneSummaryRowPerDesignGainRisingWithTheBoom) {
  Finished csv = sweep({"--frequency", "432", "--elements", "10:30"}, "csv");
  ASSERT_EQ(csv.exitStatus, 0) << csv.err;
  std::vector<std::string> rows = lines(csv.out);
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows[0],
            "frequency_mhz,elements,boom_length_mm,boom_wavelengths,gain_dbd,"
            "horizontal_beam_width_deg,vertical_beam_width_deg,horizontal_stacking_mm,"
            "vertical_stacking_mm,fabrication_length_mm");
  float boom = 0, gain = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    std::vector<std::string> f = fields(rows[i], ',');
    ASSERT_EQ(f.size(), 10u) << rows[i];
    EXPECT_EQ(f[0], "432");
    EXPECT_EQ(f[1], std::to_string(9 + i));
    EXPECT_GT(std::stof(f[2]), boom) << rows[i];
    EXPECT_GT(std::stof(f[4]), gain) << rows[i];
    boom = std::stof(f[2]);
    gain = std::stof(f[4]);
  }

  // The row of a design is the figures of that design alone.
  Finished one = runPiped(yagiArgs({"432", "20", "metric", "4", "20", "3", ""}, "json"), "");
  std::vector<std::string> row20 = fields(rows[11], ',');
  EXPECT_EQ(row20[2], member(one.out, "boom_length_mm"));
  EXPECT_EQ(row20[4], member(one.out, "gain_dbd"));
  EXPECT_EQ(row20[9], member(one.out, "fabrication_length_mm"));
}

TEST(YagiSweep, BothRangesGiveEveryPair) {
  Finished json = sweep({"--frequency", "144:148:0.5", "--elements", "10:12"}, "json");
  ASSERT_EQ(json.exitStatus, 0) << json.err;
  EXPECT_EQ(jsonFault(json.out), "") << json.out;
  std::regex object("\\{\"frequency_mhz\": ([0-9.]+), \"elements\": ([0-9]+),");
  std::vector<std::string> pairs;
  for (auto it = std::sregex_iterator(json.out.begin(), json.out.end(), object);
       it != std::sregex_iterator(); ++it)
    pairs.push_back((*it)[1].str() + "/" + (*it)[2].str());
  ASSERT_EQ(pairs.size(), 27u) << json.out;
  EXPECT_EQ(pairs[0], "144/10");
  EXPECT_EQ(pairs[1], "144/11");
  EXPECT_EQ(pairs[3], "144.5/10");
  EXPECT_EQ(pairs.back(), "148/12");
  EXPECT_TRUE(json.out.starts_with("[\n")) << json.out;
}

// Steps of a decimal fraction land on the last value, which is one of the designs.
TEST(YagiSweep, ARangeWhoseStepsLandOnItsLastValueEndsThere) {
  struct Case {
    std::string option, range;
    size_t designs;
    std::string last;
  };
  const Case cases[] = {
      {"--frequency", "144:154:0.1", 101, "154"}, {"--frequency", "144:148:0.1", 41, "148"},
      {"--frequency", "420:450:0.1", 301, "450"}, {"--elements", "2:48:0.1", 461, "48"},
      {"--frequency", "144:145:0.3", 4, "144.9"}, {"--frequency", "50:1000:1", 951, "1000"},
      {"--frequency", "902:902:0.1", 1, "902"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + " " + c.range);
    bool frequency = c.option == "--frequency";
    Finished csv = sweep(
        {"--frequency", frequency ? c.range : "432", "--elements", frequency ? "10" : c.range},
        "csv");
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), c.designs + 1);
    EXPECT_EQ(fields(rows.back(), ',')[frequency ? 0 : 1], c.last);
  }
}

// Each design is written as it is worked out: the largest sweep of reports never holds its
// 100 MB of text, so it runs in a small address space, and its first report comes out before
// the rest is made.
TEST(YagiSweep, TheLargestReportSweepIsWrittenAsItGoes) {
#if SUITE_SANITIZED
  GTEST_SKIP() << "the sanitizers' own memory is not the program's";
#endif
  std::string command = shellQuote(builtProgram("quendral").string()) +
                        " yagi --frequency 1:10000 --elements 48 --element-diameter 0.1"
                        " --boom-diameter 1 --mounting 3";
  Finished limited = runPiped({"sh", "-c", "ulimit -v 200000; " + command + " | wc -c"}, "");
  EXPECT_EQ(limited.exitStatus, 0);
  EXPECT_EQ(limited.err, "");
  EXPECT_GT(std::stoll(limited.out), 100'000'000);

  int output[2];
  ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
  int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  int pid = spawn({"sh", "-c", "exec " + command}, null, output[1], null);
  ::close(output[1]);
  ::close(null);
  char first[10];
  ASSERT_EQ(::read(output[0], first, sizeof first), static_cast<ssize_t>(sizeof first));
  // The most memory it has had by the time its first bytes came: a report or two, not all.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  long peakKb = -1;
  while (std::getline(status, line))
    if (line.starts_with("VmHWM:")) peakKb = std::stol(line.substr(6));
  ::close(output[0]);
  std::optional<Finished> ended = waitEnded(pid, std::chrono::seconds(60));
  ASSERT_TRUE(ended);
  // It was still writing when the reader went (status 74 where SIGPIPE came in ignored).
  EXPECT_TRUE(ended->signal == SIGPIPE || ended->exitStatus == 74) << ended->exitStatus;
  EXPECT_GT(peakKb, 0);
  EXPECT_LT(peakKb, 32'000);
}

TEST(YagiSweep, ReportsComeOneAfterTheOther) {
  Finished reports = sweep({"--frequency", "144:146:2", "--elements", "10"}, "report");
  ASSERT_EQ(reports.exitStatus, 0) << reports.err;
  std::string single144 =
      runPiped(yagiArgs({"144", "10", "metric", "4", "20", "3", ""}, "report"), "").out;
  std::string single146 =
      runPiped(yagiArgs({"146", "10", "metric", "4", "20", "3", ""}, "report"), "").out;
  EXPECT_EQ(timeless(reports.out), timeless(single144 + single146));
}

TEST(YagiCommand, HelpNamesTheDesignsOfTheCommandLine) {
  const std::pair<const char*, std::vector<std::string>> programs[] = {
      {"quendral",
       {"quendral yagi --frequency MHZ", "quendral folded-dipole", "quendral t-match",
        "quendral balun", "quendral wavelengths", "first:last[:step]"}},
      {"orva", {"orva --frequency MHZ --height FT"}},
      {"nurik", {"nurik --frequency MHZ [--format report|csv|json]"}},
  };
  for (const auto& [program, mentions] : programs) {
    Finished help = runPiped({builtProgram(program).string(), "--help"}, "");
    EXPECT_EQ(help.exitStatus, 0);
    for (const std::string& text : mentions)
      EXPECT_NE(help.out.find(text), std::string::npos) << program << ": " << text;
  }
}
