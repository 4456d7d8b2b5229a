// "quendral yagi" from the command line: the report is the printout of the same answers
// given on the pages, and the CSV and JSON figures are the report's numbers, under the same
// keys for every mounting, unit system and sweep.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/format/format.hpp"
#include "tests/support/json_text.hpp"
#include "tests/support/process.hpp"

using namespace suite_test;
using Json = nlohmann::ordered_json;

namespace {

// Every field is kept as the text that would be typed, so one design can feed both the command
// line and the questions on the pages. `mounting` holds the screen's number ("1" to "3"), and
// `bushing` is empty except with mounting "1". `frequency` and `elements` may also be given a
// range such as "20:21".
struct Design {
  std::string frequency, elements, units, element, boom, mounting, bushing;
};

// The mountings by the screen's numbers, as the pages are answered.
const std::map<std::string, std::string> mountingNames = {
    {"1", "insulated-through-boom"}, {"2", "insulated-from-boom"}, {"3", "not-insulated"}};

// Each mounting appears twice, and both unit systems are present. Tests pick entries by index, so
// the order matters: 0 is the plain valid design that the refusals start from, 1 and 2 have a
// bushing, and 5 lies in no band. Add new designs at the end, and a new one inside a band also
// needs its code in the band check of TheJsonHasEveryFigureOfTheReport.
const Design designs[] = {
    {"432", "10", "metric", "4", "20", "3", ""},
    {"144.5", "30", "metric", "6", "25", "1", "3"},
    {"1296", "25", "english", ".125", ".5", "1", ".125"},
    {"50.2", "6", "english", "0.5", "1.5", "2", ""},
    {"903", "48", "metric", "3.2", "12", "2", ""},
    {"470", "12", "metric", "4", "15", "3", ""},  // in no band
};

// The program's path comes first, then options and values strictly in pairs. Tests rely on this:
// they find an option by its name and replace or erase the element after it. A mounting that is
// not in mountingNames makes `at` throw.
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
                                   mountingNames.at(d.mounting),
                                   "--format",
                                   std::string(format)};
  // The option is left out rather than passed empty, because the command refuses --bushing with
  // any mounting but insulated-through-boom.
  if (!d.bushing.empty()) args.insert(args.end(), {"--bushing", d.bushing});
  return args;
}

// `more` goes after the design's own options, and the program gets empty standard input, so it
// cannot wait for an answer.
Finished yagi(const Design& d, std::string_view format, std::vector<std::string> more = {}) {
  std::vector<std::string> args = yagiArgs(d, format);
  args.insert(args.end(), more.begin(), more.end());
  return runPiped(args, "");
}

// The report's date and time are the moment's.
std::string timeless(const std::string& report) {
  // The match takes in the run of blanks between date and time, so "Date: 01-01-1970     Time:
  // 00:00:00" becomes "Date: - Time: -". Every stamp in the text is replaced, which lets output
  // with several reports be compared too. Being static, the expression is compiled only once.
  static const std::regex stamp("Date: [0-9-]+ +Time: [0-9:]+");
  return std::regex_replace(report, stamp, "Date: - Time: -");
}

// The same design answered on the pages, every report page asked for, printed on a file.
std::string printedOnThePages(const Design& d) {
  // The folder holds the file that the printout goes to, so it has to live until the file has been
  // read below.
  TempDir dir;
  // The answers must follow the order of the questions exactly, since one too many or too few
  // shifts all those after it. For the first design the middle part reads 432, 10, M, 4, 20, 3,
  // with the units as a letter and the mounting as its number.
  std::string answers = "y\n1\n" + d.frequency + "\n" + d.elements + "\n" +
                        (d.units == "english" ? "E" : "M") + "\n" + d.element + "\n" + d.boom +
                        "\n" + d.mounting + "\nY\nYY\n";
  // Only mounting 1 leads to the questions about the bushing, and there the unit is answered again
  // before the thickness. For the 144.5 MHz design this adds Y, M and 3.
  if (d.mounting == "1")
    answers += "Y\n" + std::string(d.units == "english" ? "E" : "M") + "\n" + d.bushing + "\n";
  // These answers are the same for all mountings and must come after the bushing's, when there are
  // any.
  answers += "Y\nY\nY\n8\nY\n";
  // LPT1 in the environment names the file that stands for the printer, here "paper" in the
  // temporary folder.
  Finished run = runPiped({builtProgram("quendral").string()}, answers,
                          {{"LPT1", (dir / "paper").string()}, {"PATH", "/usr/bin:/bin"}});
  // A failed run is reported but does not stop here, as the function has to return a string. If no
  // file was written the result is "", which the comparison in the caller then fails on as well.
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  std::string paper = dir.read("paper").value_or("");
  // Carriage returns and form feeds steer a printer and are not in the command's report, so they
  // go before the two texts are compared.
  std::erase(paper, '\r');
  std::erase(paper, '\f');
  return paper;
}

// A final newline adds no empty line, so "a\nb\n" gives two entries, while blank lines in between
// are kept. The counts of CSV lines and the fixed offsets into the report depend on both.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// Splits at every separator and knows no quoting, which is enough for output whose fields contain
// no commas. Empty fields in the middle are kept, and an empty text gives no fields at all.
std::vector<std::string> fields(const std::string& text, char separator) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string field; std::getline(in, field, separator);) result.push_back(field);
  // getline reports nothing after a closing separator, so "a,b," would give two fields instead of
  // three. Rows of the element table do end that way: the last column, protrusion_in, is empty
  // unless the mounting is through the boom.
  if (!text.empty() && text.back() == separator) result.emplace_back();
  return result;
}

// A CSV of a header and rows: each row's fields by their key.
std::vector<std::map<std::string, std::string>> csvRows(const std::string& csv) {
  // The first line gives the keys and each later line becomes one map, so tests can ask for a
  // figure by name wherever its column stands. The order of the columns is lost here and is
  // checked separately on the header line.
  std::vector<std::string> all = lines(csv);
  std::vector<std::map<std::string, std::string>> rows;
  // Without any output there is no header to read, and the caller's check on the number of rows
  // reports the failure.
  if (all.empty()) return rows;
  std::vector<std::string> keys = fields(all[0], ',');
  for (size_t i = 1; i < all.size(); ++i) {
    std::vector<std::string> values = fields(all[i], ',');
    // A row of the wrong length fails the test but is still filled in as far as keys and values
    // pair up, so the checks that follow can show more of what went wrong.
    EXPECT_EQ(values.size(), keys.size()) << all[i];
    auto& row = rows.emplace_back();
    for (size_t k = 0; k < keys.size() && k < values.size(); ++k) row[keys[k]] = values[k];
  }
  return rows;
}

// The third argument turns exceptions off: text that is not JSON gives a discarded value, which is
// reported with the first 300 characters of the output instead of ending the test with a parse
// error.
Json parsed(const std::string& text) {
  Json json = Json::parse(text, nullptr, false);
  EXPECT_FALSE(json.is_discarded()) << text.substr(0, 300);
  return json;
}

// Json is the ordered kind, so the keys come in the order they were written. With plain
// nlohmann::json they would come sorted, and the comparison with the CSV header would fail.
std::vector<std::string> keysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Splits at runs of white space, so the padding that lines up the report's columns leaves no empty
// entries and words can be counted from either end.
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// A figure as the report shows it through its mask.
std::string shownAs(std::string_view mask, float value) {
  // The mask pads the number to a fixed width, while the figures taken out of the report are bare
  // words, so the leading blanks are cut off. The value goes in as a float, so figures with more
  // digits are rounded to single precision before they are masked.
  std::string text = console::masked(mask, value);
  return text.substr(text.find_first_not_of(' '));
}
// For figures from the CSV. An empty field makes stof throw, so callers must first set apart the
// figures a row may lack, such as the last element's spacing.
std::string shownAs(std::string_view mask, const std::string& value) {
  return shownAs(mask, std::stof(value));
}
// For figures from the JSON. A null makes get throw, so this is only for keys that have a number
// in the design at hand.
std::string shownAs(std::string_view mask, const Json& value) {
  return shownAs(mask, value.get<float>());
}

// The last two words of each line of the report section under `heading`, from its column
// headings to its dashed line: the figures in mm and in inches.
std::vector<std::pair<std::string, std::string>> section(const std::vector<std::string>& report,
                                                         std::string_view heading) {
  std::vector<std::pair<std::string, std::string>> rows;
  // The first line that contains the heading is taken, so a heading may be given in part, as
  // "***** ELEMENT SPACING" is.
  auto line = std::find_if(report.begin(), report.end(),
                           [&](const std::string& l) { return l.find(heading) != l.npos; });
  // A missing heading is reported by its name and gives an empty list, which the callers' size
  // checks then stop at before they index into it.
  EXPECT_NE(line, report.end()) << heading;
  if (line == report.end()) return rows;
  // The four lines skipped are the heading itself and the three named here.
  line += 4;  // a blank line, the column headings, a blank line
  for (; line != report.end() && !line->starts_with("   ---"); ++line) {
    // Counting from the end of the line makes the result independent of how many words stand
    // before the two figures. Lines of fewer than two words, such as blank ones, give no row.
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
    // Two empty outputs would also be equal, so the size shows first that there is a real report
    // to compare.
    EXPECT_GT(batch.out.size(), 2000u);
    // Apart from the date and time, and the printer codes already removed, the two must agree in
    // every character, blanks included.
    EXPECT_EQ(timeless(batch.out), timeless(printedOnThePages(d)));
  }
}

// The element table in CSV: one row per element after the design's inputs, its figures the
// report's through its masks, and the same values as the JSON's element_table.
TEST(YagiCommand, TheElementTableHasTheReportsFigures) {
  for (const Design& d : designs) {
    SCOPED_TRACE(d.frequency + " MHz, mounting " + d.mounting + ", " + d.units);
    std::vector<std::string> report = lines(yagi(d, "report").out);
    Finished csv = yagi(d, "csv", {"--table", "elements"});
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    // The whole header is spelled out, so a column renamed, moved or added fails here and has to
    // be changed on purpose.
    EXPECT_TRUE(csv.out.starts_with(
        "frequency_mhz,elements,units,element_diameter_mm,element_diameter_in,boom_diameter_mm,"
        "boom_diameter_in,mounting,bushing_thickness_mm,bushing_thickness_in,element,role,"
        "director,length_mm,length_in,spacing_mm,spacing_in,position_mm,position_in,"
        "protrusion_mm,protrusion_in\n"))
        << csv.out.substr(0, 400);
    std::vector<std::map<std::string, std::string>> rows = csvRows(csv.out);
    // This and the size checks below are ASSERTs because the loop over the elements indexes all
    // these lists with the same number.
    ASSERT_EQ(rows.size(), std::stoul(d.elements));
    auto lengths = section(report, "***** ELEMENT LENGTH *****");
    auto spacings = section(report, "***** ELEMENT SPACING");
    auto positions = section(report, "***** PROGRESSIVE SPACING");
    ASSERT_EQ(lengths.size(), rows.size());
    // Spacings lie between neighbours, so there is one fewer than there are elements: the design
    // of 10 elements has 10 lengths, 9 spacings and 10 positions.
    ASSERT_EQ(spacings.size(), rows.size() - 1);
    ASSERT_EQ(positions.size(), rows.size());
    bool throughBoom = d.mounting == "1";
    std::vector<std::pair<std::string, std::string>> protrusions;
    // The protrusion table comes after the sentence on the bushing, which is printed only for
    // mounting 1, so section() is not asked for it otherwise, as a missing heading would fail the
    // test.
    if (throughBoom) protrusions = section(report, "The thickness of the shoulder bushing is");
    ASSERT_EQ(protrusions.size(), throughBoom ? rows.size() : 0u);
    // The table is copied out of the parsed document, which is a temporary and gone at the end of
    // this statement.
    Json table = parsed(yagi(d, "json").out)["element_table"];
    ASSERT_EQ(table.size(), rows.size());
    for (size_t e = 0; e < rows.size(); ++e) {
      std::map<std::string, std::string>& row = rows[e];
      SCOPED_TRACE("element " + row["element"]);
      EXPECT_EQ(row["frequency_mhz"] + "/" + row["elements"] + "/" + row["mounting"],
                d.frequency + "/" + d.elements + "/" + mountingNames.at(d.mounting));
      EXPECT_EQ(row["element"], std::to_string(e + 1));
      // The order of the elements fixes their roles: the first is the reflector, the second the
      // driven folded dipole, and all the others are directors.
      EXPECT_EQ(row["role"], e == 0 ? "reflector" : e == 1 ? "folded-dipole" : "director");
      // Directors have a count of their own from 1, so the third element (e = 2) is director 1.
      // The first two elements leave the field empty.
      EXPECT_EQ(row["director"], e < 2 ? "" : std::to_string(e - 1));
      EXPECT_EQ(shownAs("#####.##", row["length_mm"]), lengths[e].first);
      EXPECT_EQ(shownAs("###.###", row["length_in"]), lengths[e].second);
      if (e + 1 < rows.size()) {
        EXPECT_EQ(shownAs("#####.##", row["spacing_mm"]), spacings[e].first);
        EXPECT_EQ(shownAs("###.###", row["spacing_in"]), spacings[e].second);
      } else {
        // Joining the two fields checks with one comparison that both are empty. An empty field,
        // not a 0, is how the CSV writes a figure that does not apply.
        EXPECT_EQ(row["spacing_mm"] + row["spacing_in"], "") << "the last element has no spacing";
      }
      EXPECT_EQ(shownAs("#####.##", row["position_mm"]), positions[e].first);
      EXPECT_EQ(shownAs("###.###", row["position_in"]), positions[e].second);
      if (throughBoom) {
        EXPECT_EQ(shownAs("#####.##", row["protrusion_mm"]), protrusions[e].first);
        EXPECT_EQ(shownAs("###.###", row["protrusion_in"]), protrusions[e].second);
      } else {
        EXPECT_EQ(row["protrusion_mm"] + row["protrusion_in"], "");
      }
      // The JSON value is turned into the text the CSV should have: null becomes an empty field, a
      // string loses its quotes and a number keeps the digits it was written with. The comparison
      // is of text, so the same number written as 1.5 in one format and 1.50 in the other would
      // fail.
      for (const auto& [key, value] : table[e].items()) {
        std::string json = value.is_null()     ? ""
                           : value.is_string() ? value.get<std::string>()
                                               : value.dump();
        EXPECT_EQ(json, row[key]) << key;
      }
    }
  }
}

TEST(YagiCommand, TheJsonHasEveryFigureOfTheReport) {
  // The report line, then the key and mask of each figure on it, in order.
  struct Line {
    // Matched at the very start of a report line, so the six leading blanks count: they keep "BOOM
    // LENGTH" from matching the starred heading on the boom length required for fabrication.
    std::string label;
    std::vector<std::pair<std::string, std::string_view>> figures;
  };
  // The masks must be those the report prints with, as each figure is masked again and compared as
  // text. The number of figures on a line is checked too, so one added to the report needs its key
  // here.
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
  // Only numbers with a decimal point are taken, so whole numbers on a line are passed over.
  // Digits before the point are optional, because a mask may show a value below 1 as ".125".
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
    Finished out = yagi(d, "json");
    ASSERT_EQ(out.exitStatus, 0) << out.err;
    Json json = parsed(out.out);
    ASSERT_TRUE(json.is_object()) << out.out;
    // Gives "" when no line starts with the label. For the figure lines that means no numbers and
    // a failed size check, while for the band and the bushing it is how the test sees that the
    // report does not have the line.
    auto lineOf = [&](std::string_view label) {
      auto line = std::find_if(report.begin(), report.end(),
                               [&](const std::string& r) { return r.starts_with(label); });
      return line == report.end() ? std::string() : *line;
    };
    for (const Line& l : figureLines) {
      std::string line = lineOf(l.label);
      std::vector<std::string> shown = numbers(line);
      // It must be an ASSERT, since the loop below uses one index for both lists.
      ASSERT_EQ(shown.size(), l.figures.size()) << l.label << ": " << line;
      for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shownAs(l.figures[i].second, json[l.figures[i].first]), shown[i]) << line;
    }
    // The diameters as given, in the unit given; the other unit's are the report's above.
    std::string given = d.units == "english" ? "_in" : "_mm";
    // Exact equality is meant: a diameter in the unit it was given in has to come back as the same
    // number, without a trip through the other unit. Thus ".125" in english units must be 0.125
    // under element_diameter_in.
    EXPECT_EQ(json["element_diameter" + given].get<double>(), std::stod(d.element));
    EXPECT_EQ(json["boom_diameter" + given].get<double>(), std::stod(d.boom));
    EXPECT_EQ(json["elements"], std::stoi(d.elements));
    EXPECT_EQ(json["units"], d.units);
    EXPECT_EQ(json["mounting"], mountingNames.at(d.mounting));
    // The mounting's line is found by its stars, as it has no label in front like the figures.
    auto mounting = std::find_if(report.begin(), report.end(), [](const std::string& r) {
      return r.find("*** Elements") != std::string::npos;
    });
    ASSERT_NE(mounting, report.end());
    // The report and the JSON may write the mounting's name in different case, so both are raised
    // to capitals before one is looked for in the other.
    auto upper = [](std::string text) {
      std::transform(text.begin(), text.end(), text.begin(), ::toupper);
      return text;
    };
    EXPECT_NE(upper(*mounting).find(upper(json["mounting_name"])), std::string::npos)
        << json["mounting_name"];
    // The label is three words, numbered 0 to 2, so word 3 is the figure. It is compared with the
    // JSON's own text and no mask, so both must write it with the same digits.
    EXPECT_EQ(words(lineOf("      HORIZONTAL BEAM WIDTH"))[3],
              json["horizontal_beam_width_deg"].dump());
    EXPECT_EQ(words(lineOf("      VERTICAL BEAM WIDTH"))[3],
              json["vertical_beam_width_deg"].dump());
    // The whole line has to match, indentation included. The figures stand two lines below the
    // heading, with one line in between.
    auto fabrication = std::find(report.begin(), report.end(),
                                 "              ***** BOOM LENGTH REQUIRED FOR FABRICATION *****");
    ASSERT_LT(fabrication + 2, report.end());
    std::vector<std::string> boom = numbers(*(fabrication + 2));
    ASSERT_EQ(boom.size(), 2u);
    EXPECT_EQ(shownAs("#####.##", json["fabrication_length_mm"]), boom[0]);
    EXPECT_EQ(shownAs("###.###", json["fabrication_length_in"]), boom[1]);
    // The report has this line only for a frequency inside a band. Of the designs, the one at 470
    // MHz takes the first branch, where the JSON must have nulls.
    std::string band = lineOf("      BAND");
    if (band.empty()) {
      EXPECT_TRUE(json["band"].is_null());
      EXPECT_TRUE(json["band_name"].is_null());
    } else {
      std::string name = json["band_name"];
      // The label with its indentation is 10 characters (6 blanks and "BAND"). The rest has its
      // runs of blanks squeezed to one, so one blank is left in front of the name, whatever the
      // alignment.
      EXPECT_EQ(std::regex_replace(band.substr(10), std::regex(" +"), " "), " " + name);
      // The last branch stands for the 903 MHz design and catches every frequency not listed above
      // it.
      EXPECT_EQ(json["band"], d.frequency == "432"     ? "70cm"
                              : d.frequency == "144.5" ? "2m"
                              : d.frequency == "1296"  ? "23cm"
                              : d.frequency == "50.2"  ? "6m"
                                                       : "33cm");
    }
    std::string bushing = lineOf("              The thickness of the shoulder bushing is");
    if (d.mounting == "1") {
      EXPECT_EQ(json["bushing_thickness" + given].get<double>(), std::stod(d.bushing));
      // The thickness in the other unit is only checked to be there and above 0; the one in the
      // given unit must be exactly what was typed.
      std::string other = d.units == "english" ? "bushing_thickness_mm" : "bushing_thickness_in";
      EXPECT_GT(json[other].get<double>(), 0);
      std::vector<std::string> w = words(bushing);
      ASSERT_GE(w.size(), 2u) << bushing;
      // The thickness is the last word but one of the sentence. It is compared as a number,
      // because the report need not write it as it was typed.
      EXPECT_EQ(std::stod(w[w.size() - 2]), std::stod(d.bushing));
    } else {
      EXPECT_TRUE(json["bushing_thickness_mm"].is_null());
      EXPECT_TRUE(json["bushing_thickness_in"].is_null());
      EXPECT_EQ(bushing, "");
    }
  }
}

// Every run of the command has the same keys, in the same order in CSV and JSON: the values
// are numbers or null, but for the few codes and names.
TEST(YagiCommand, TheSameKeysForEveryMountingUnitsAndSweep) {
  // These are the only keys of a design that may hold text. Any other key must be a number or
  // null, so a new text column has to be added here.
  const std::vector<std::string> texts = {"units", "mounting", "mounting_name", "band",
                                          "band_name"};
  // The first design seen fills these in, and all later ones, whatever their mounting, units or
  // format, are held against them. No list of keys is written down here, only that it stays the
  // same.
  std::optional<std::vector<std::string>> keys, elementKeys;
  auto holdsToTheSchema = [&](const Json& object) {
    std::vector<std::string> found = keysOf(object);
    ASSERT_FALSE(found.empty());
    // The table must come last and is taken off, because the CSV of designs has no such column and
    // its header is compared with the keys that remain.
    ASSERT_EQ(found.back(), "element_table");
    found.pop_back();
    if (!keys) keys = found;
    EXPECT_EQ(found, *keys);
    for (const std::string& key : found) {
      bool text = std::find(texts.begin(), texts.end(), key) != texts.end();
      // A figure that does not apply is null under its usual key, never left out, so whoever reads
      // the output can count on the key.
      EXPECT_TRUE(object[key].is_null() ||
                  (text ? object[key].is_string() : object[key].is_number()))
          << key << ": " << object[key];
    }
    for (const Json& element : object["element_table"]) {
      if (!elementKeys) elementKeys = keysOf(element);
      EXPECT_EQ(keysOf(element), *elementKeys);
      for (const auto& [key, value] : element.items())
        EXPECT_TRUE(value.is_null() || value.is_number() || key == "role") << key << ": " << value;
    }
  };
  for (const Design& d : designs) {
    SCOPED_TRACE(d.frequency + " MHz, mounting " + d.mounting + ", " + d.units);
    holdsToTheSchema(parsed(yagi(d, "json").out));
    Finished csv = yagi(d, "csv");
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    std::vector<std::string> rows = lines(csv.out);
    ASSERT_EQ(rows.size(), 2u);
    // An ASSERT inside the lambda only leaves the lambda, so the test can get here with no keys
    // recorded. This stops it before they are read.
    ASSERT_TRUE(keys);
    EXPECT_EQ(fields(rows[0], ','), *keys);
  }
  // Three frequencies (1290, 1295, 1300) with two numbers of elements (20, 21) make the 6 designs
  // expected below. A sweep gives a JSON array, while a single design gives the bare object.
  Design swept = designs[2];
  swept.frequency = "1290:1300:5";
  swept.elements = "20:21";
  Json sweep = parsed(yagi(swept, "json").out);
  ASSERT_TRUE(sweep.is_array());
  ASSERT_EQ(sweep.size(), 6u);
  for (const Json& object : sweep) holdsToTheSchema(object);
  EXPECT_EQ(fields(lines(yagi(swept, "csv").out)[0], ','), *keys);
}

// The screen's numbers of the mountings are their names too.
TEST(YagiCommand, TheMountingsNumbersAreTakenForTheirNames) {
  for (const Design& d : designs) {
    std::vector<std::string> args = yagiArgs(d, "json");
    std::vector<std::string> numbered = args;
    *(std::find(numbered.begin(), numbered.end(), "--mounting") + 1) = d.mounting;
    // Equal output also means that the number is turned into its name before anything is written,
    // so a reader of the JSON finds one spelling only.
    Finished byName = runPiped(args, ""), byNumber = runPiped(numbered, "");
    EXPECT_EQ(byNumber.exitStatus, 0) << byNumber.err;
    EXPECT_EQ(byNumber.out, byName.out);
  }
}

// The report can be made again byte for byte: its date and time are SOURCE_DATE_EPOCH's.
TEST(YagiCommand, SourceDateEpochDatesTheReport) {
  std::vector<std::string> args = yagiArgs(designs[1], "report");
  Finished first = runPiped(args, "", {{"SOURCE_DATE_EPOCH", "0"}});
  Finished again = runPiped(args, "", {{"SOURCE_DATE_EPOCH", "0"}});
  ASSERT_EQ(first.exitStatus, 0) << first.err;
  // Compared without timeless(), unlike in the other tests, since here the date and time must be
  // the same too.
  EXPECT_EQ(first.out, again.out);
  // Two runs could agree by falling in the same second, so the stamp itself is checked: 0 seconds
  // is the start of 1970.
  EXPECT_NE(first.out.find("Date: 01-01-1970     Time: 00:00:00"), std::string::npos)
      << first.out.substr(0, 300);
}

// Outside the range its tables were made for the design is still given, with one warning.
TEST(YagiCommand, AFrequencyOutsideTheTablesIsDesignedWithAWarning) {
  // One frequency below the range, one above it, and a sweep that begins outside and goes on
  // inside: 40, 50 and 60 MHz.
  for (std::string frequency : {"28", "3456", "40:60:10"}) {
    SCOPED_TRACE(frequency);
    Design d = designs[0];
    d.frequency = frequency;
    // The thickest boom allowed gets smaller as the frequency rises (the refusals below have 75 mm
    // failing only at 300 MHz in a sweep from 100), so a thin one keeps 3456 MHz from being
    // refused for its boom.
    d.boom = "5";
    Finished csv = yagi(d, "csv");
    EXPECT_EQ(csv.exitStatus, 0);
    // The header and one row for each design: 4 lines for the sweep of three, 2 for a single
    // frequency.
    EXPECT_EQ(lines(csv.out).size(), frequency == "40:60:10" ? 4u : 2u) << csv.out;
    std::string first = frequency == "40:60:10" ? "40" : frequency;
    // The whole of standard error is compared, so a second warning would fail. For the sweep it
    // names 40, the first value outside, and not the range as typed.
    EXPECT_EQ(csv.err, "quendral: --frequency " + first +
                           ": is outside the 50 to 2304 MHz that the design's tables were made "
                           "for\n");
  }
  // 470 MHz is in no band but within the tables, and being outside the bands alone gives no
  // warning.
  Finished inside = yagi(designs[5], "csv");
  EXPECT_EQ(inside.err, "");
}

TEST(YagiCommand, RefusesWhatTheQuestionsRefuse) {
  const Design good = designs[0];
  struct Case {
    // An option that the base design already has gets the new value, and one that it lacks, such
    // as --bushing, is added at the end.
    std::vector<std::string> change;  // options and values; a value of "-" leaves it out
    std::string error;                // the start of the line on standard error
  };
  // The base is mounting 3 without a bushing, so changing only the mounting to 1 shows the bushing
  // being asked for. The counts follow from (last - first) / step + 1: 50:150:0.01 gives 10001,
  // one over the limit, and 50:150:0.02 gives 5001, which two numbers of elements double to 10002.
  // Where two values are wrong, the expected error fixes which is reported first.
  const Case cases[] = {
      {{"--frequency", "0"}, "--frequency 0: the CENTER FREQUENCY must be more than 0 MHz"},
      {{"--frequency", "-1"}, "--frequency -1: the CENTER FREQUENCY must be more than 0"},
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
      {{"--elements", "10.5"}, "--elements 10.5: is not a whole number"},
      {{"--elements", "48.5"}, "--elements 48.5: is not a whole number"},
      {{"--elements", "10:12:0.5"}, "--elements 10:12:0.5: needs whole numbers"},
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
      {{"--mounting", "4"},
       "--mounting 4: is not insulated-through-boom, insulated-from-boom or not-insulated"},
      {{"--mounting", "INSULATED"}, "--mounting INSULATED: is not insulated-through-boom,"},
      {{"--boom-diameter", "0"}, "--boom-diameter 0: the BOOM DIAMETER must be more than 0"},
      {{"--boom-diameter", "-20"}, "--boom-diameter -20: the BOOM DIAMETER must be more than 0"},
      {{"--element-diameter", "-4"}, "--element-diameter -4: the ELEMENT DIAMETER must be more"},
      {{"--mounting", "1", "--bushing", "0"},
       "--bushing 0: the shoulder bushing thickness must be more than 0"},
      {{"--mounting", "-"}, "--mounting: is required"},
      {{"--mounting", "1"}, "--bushing: is required with mounting insulated-through-boom"},
      {{"--mounting", "insulated-through-boom"},
       "--bushing: is required with mounting insulated-through-boom"},
      {{"--bushing", "3"}, "--bushing 3: is only for mounting insulated-through-boom"},
      {{"--frequency", "140:150:5", "--mounting", "1", "--bushing", "3e38"},
       "--bushing 3e38: the shoulder bushing thickness is out of range"},
      {{"--mounting", "1", "--bushing", "3e38"},
       "--bushing 3e38: the shoulder bushing thickness is out of range"},
      {{"--mounting", "1", "--bushing", "thick"}, "--bushing thick: is not a number"},
      {{"--units", "imperial"}, "--units imperial: is not metric or english"},
      {{"--format", "xml"}, "--format xml: is not report, csv, json, pdf, svg, png or nec"},
      {{"--frequency", "50:150:0.01"}, "--frequency 50:150:0.01: gives 10001 designs, more than"},
      {{"--frequency", "420:450:0.003"}, "--frequency 420:450:0.003: gives 10001 designs, more"},
      {{"--frequency", "50:150:0.02", "--elements", "10:11"},
       "--elements 10:11: with the values before it gives 10002 designs, more than 10000"},
      // A sweep is refused whole before anything is written, at the first value refused.
      {{"--frequency", "100:300:100", "--boom-diameter", "75"},
       "--boom-diameter 75: boom too large for correction calculation (under 69.95 mm at 300 MHz)"},
      {{"--frequency", "0:100:50"}, "--frequency 0: the CENTER FREQUENCY must be more than 0"},
      {{"--elements", "2:49"}, "--elements 49: the total number of elements"},
      {{"--frequency", "abc", "--elements", "1"}, "--frequency abc: is not a number"},
      {{"--frequency", "1:1e30:1e-30"}, "--frequency 1:1e30:1e-30: gives too many designs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change[0] + " " + c.change[1]);
    std::vector<std::string> args = yagiArgs(good, "report");
    // The changes are applied one pair at a time to the arguments of the base design. Only a value
    // of exactly "-" erases the option together with its value, so negative numbers such as "-1"
    // are passed on as they are.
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
    // Status 2 is for a command line that is refused, as opposed to 1 for a data file that is
    // missing or damaged.
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_TRUE(result.out.empty()) << result.out.substr(0, 200);
    EXPECT_TRUE(result.err.starts_with("quendral: " + c.error)) << result.err;
    // Exactly one line: the error comes without a usage text or a second message after it.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST(YagiCommand, AnUnknownSubcommandOrOptionIsRefused) {
  // Only the first list needs its type spelled out, as the type of the others is deduced from it.
  // `args` is a copy, so the program's path can be put in front.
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
  // Changes to the folder before starting the copy, so neither the working folder nor the
  // program's own has the data file. With exec the program takes the shell's place, and the exit
  // status is its own.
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

  // The first two items are valid numbers, so the error has to name the third. The file is now
  // found beside the program, and the message gives its full path.
  dir.write("CURVE-46.DAT", "0.4,0.39,oops\n");
  Finished damaged = runIn();
  EXPECT_EQ(damaged.exitStatus, 1);
  EXPECT_EQ(damaged.out, "");
  EXPECT_EQ(damaged.err,
            "quendral: " + (dir / "CURVE-46.DAT").string() + ": item 3 is not a positive number\n");
}

}  // namespace

// Fixes everything but the frequency and the number of elements, which are both required, so
// callers pass them in `options`. The units are left to their default, metric, and the mounting is
// given by its number. This matches the design {"432", "10", "metric", "4", "20", "3", ""} once
// those two are filled in.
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

TEST(YagiSweep, OneRowPerDesignGainRisingWithTheBoom) {
  Finished csv = sweep({"--frequency", "432", "--elements", "10:30"}, "csv");
  ASSERT_EQ(csv.exitStatus, 0) << csv.err;
  std::vector<std::map<std::string, std::string>> rows = csvRows(csv.out);
  ASSERT_EQ(rows.size(), 21u);
  // Starting from 0 makes the first row pass only with a positive length and gain. After that each
  // row must be strictly above the one before.
  float boom = 0, gain = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    std::map<std::string, std::string>& row = rows[i];
    EXPECT_EQ(row["frequency_mhz"], "432");
    EXPECT_EQ(row["elements"], std::to_string(10 + i));
    EXPECT_GT(std::stof(row["boom_length_mm"]), boom);
    EXPECT_GT(std::stof(row["gain_dbd"]), gain);
    boom = std::stof(row["boom_length_mm"]);
    gain = std::stof(row["gain_dbd"]);
  }

  // The row of a design is the figures of that design alone.
  Finished one = runPiped(yagiArgs({"432", "20", "metric", "4", "20", "3", ""}, "csv"), "");
  std::vector<std::map<std::string, std::string>> single = csvRows(one.out);
  ASSERT_EQ(single.size(), 1u);
  // The sweep starts at 10 elements, so row 10 is the design of 20. The whole rows are compared,
  // inputs and figures alike, which would show anything carried over from one design to the next.
  EXPECT_EQ(rows[10], single[0]);
}

TEST(YagiSweep, BothRangesGiveEveryPair) {
  Finished json = sweep({"--frequency", "144:148:0.5", "--elements", "10:12"}, "json");
  ASSERT_EQ(json.exitStatus, 0) << json.err;
  Json made = parsed(json.out);
  ASSERT_TRUE(made.is_array());
  std::vector<std::string> pairs;
  for (const Json& d : made)
    pairs.push_back(d["frequency_mhz"].dump() + "/" + d["elements"].dump());
  // 144 to 148 in steps of 0.5 is 9 frequencies, and with 3 numbers of elements that makes 27
  // pairs. The number of elements changes fastest, so index 3 is the first design at 144.5 MHz.
  // Whole frequencies are written without a fraction, "144" and not "144.0".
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
  // A step of 0.1 has no exact binary form, so a sum of steps can end just beside the last value
  // and lose or gain a design. The counts include both ends: 144:154:0.1 has 100 steps and 101
  // designs, and 902:902:0.1 has only the one value.
  const Case cases[] = {
      {"--frequency", "144:154:0.1", 101, "154"},   {"--frequency", "144:148:0.1", 41, "148"},
      {"--frequency", "420:450:0.1", 301, "450"},   {"--elements", "2:48", 47, "48"},
      {"--frequency", "144:144.9:0.3", 4, "144.9"}, {"--frequency", "50:1000:1", 951, "1000"},
      {"--frequency", "902:902:0.1", 1, "902"},     {"--elements", "2:48:2", 24, "48"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + " " + c.range);
    // The range under test goes to one option, and the other gets a single value, 432 MHz or 10
    // elements. The number of rows is then the number of values in the range.
    bool frequency = c.option == "--frequency";
    Finished csv = sweep(
        {"--frequency", frequency ? c.range : "432", "--elements", frequency ? "10" : c.range},
        "csv");
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    std::vector<std::map<std::string, std::string>> rows = csvRows(csv.out);
    ASSERT_EQ(rows.size(), c.designs);
    // Compared as text, so the last value must be written as it was typed, with no trace of
    // rounding.
    EXPECT_EQ(rows.back()[frequency ? "frequency_mhz" : "elements"], c.last);
  }
  // A range whose steps miss its last value is refused, saying where they end.
  Finished missed = sweep({"--frequency", "144:145:0.3", "--elements", "10"}, "csv");
  // The steps here are 144, 144.3, 144.6 and 144.9, and the next one, 145.2, is past the end. The
  // range is refused instead of being cut short at 144.9.
  EXPECT_EQ(missed.exitStatus, 2);
  EXPECT_EQ(missed.err,
            "quendral: --frequency 144:145:0.3: does not land on its last value: the steps end "
            "at 144.9\n");
}

// The elements of every design of a sweep, each row after the inputs of its design.
TEST(YagiSweep, TheElementTableOfASweep) {
  Finished csv =
      sweep({"--frequency", "144:146:2", "--elements", "3:4", "--table", "elements"}, "csv");
  ASSERT_EQ(csv.exitStatus, 0) << csv.err;
  std::vector<std::map<std::string, std::string>> rows = csvRows(csv.out);
  std::vector<std::string> made;
  for (auto& row : rows)
    made.push_back(row["frequency_mhz"] + "/" + row["elements"] + "/" + row["element"]);
  // The frequency changes slowest, then the number of elements, then the element itself. The two
  // frequencies each give 3 + 4 rows, 14 in all, and the element number starts again at 1 for
  // every design.
  EXPECT_EQ(made, (std::vector<std::string>{"144/3/1", "144/3/2", "144/3/3", "144/4/1", "144/4/2",
                                            "144/4/3", "144/4/4", "146/3/1", "146/3/2", "146/3/3",
                                            "146/4/1", "146/4/2", "146/4/3", "146/4/4"}));
}

// Each design is written as it is worked out: the largest sweep of reports never holds its
// 100 MB of text, so it runs in a small address space, and its first report comes out before
// the rest is made.
TEST(YagiSweep, TheLargestReportSweepIsWrittenAsItGoes) {
#if SUITE_SANITIZED
  // The sanitizers reserve large amounts of address space for themselves, so the limit set below
  // would stop the program before it had done anything.
  GTEST_SKIP() << "the sanitizers' own memory is not the program's";
#endif
  // As big as a sweep may be: 10000 designs, the most allowed, with 48 elements each. A sweep is
  // refused whole if a single value is, so the element and boom are thin enough to be accepted up
  // to 10000 MHz.
  std::string command = shellQuote(builtProgram("quendral").string()) +
                        " yagi --frequency 1:10000 --elements 48 --element-diameter 0.1"
                        " --boom-diameter 1 --mounting 3";
  // The frequencies below 50 MHz are designed with one warning.
  const std::string warning =
      "quendral: --frequency 1: is outside the 50 to 2304 MHz that the design's tables were made "
      "for\n";
  // The limit is in units of 1024 bytes and holds for everything the shell starts. The status is
  // that of wc, the last in the pipe, so it is the byte count, along with nothing but the warning
  // on standard error, that shows the program came through.
  Finished limited = runPiped({"sh", "-c", "ulimit -v 200000; " + command + " | wc -c"}, "");
  EXPECT_EQ(limited.exitStatus, 0);
  EXPECT_EQ(limited.err, warning);
  EXPECT_GT(std::stoll(limited.out), 100'000'000);

  // The pipe is opened close-on-exec so that the program does not inherit the reading end. If it
  // held one, closing ours below would leave the pipe with a reader, and the program would never
  // be told that nobody reads.
  int output[2];
  ASSERT_EQ(::pipe2(output, O_CLOEXEC), 0);
  int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  // Thanks to exec, `pid` is the program and not a shell around it, so both the memory read from
  // /proc and the signal it ends with are its own.
  int pid = spawn({"sh", "-c", "exec " + command}, null, output[1], null);
  ::close(output[1]);
  ::close(null);
  char first[10];
  // The read waits until the first output is there. As nothing more is read, the program soon
  // fills the pipe and stops in its write, so the memory looked up next is that of a program still
  // near its start.
  ASSERT_EQ(::read(output[0], first, sizeof first), static_cast<ssize_t>(sizeof first));
  // The most memory it has had by the time its first bytes came: a report or two, not all.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  // Stays at -1 if the status has no such line, and the check for a value above 0 then fails
  // instead of passing for a tiny peak.
  long peakKb = -1;
  // This is read while the program is still running, as the status of a process that has ended no
  // longer has memory figures. The label is 6 characters long, and stol skips the blanks after it
  // and stops before the unit.
  while (std::getline(status, line))
    if (line.starts_with("VmHWM:")) peakKb = std::stol(line.substr(6));
  ::close(output[0]);
  // The reading end has to be closed before this wait; otherwise the program would stay blocked on
  // the full pipe until the 60 seconds are over.
  std::optional<Finished> ended = waitEnded(pid, std::chrono::seconds(60));
  ASSERT_TRUE(ended);
  // It was still writing when the reader went (status 74 where SIGPIPE came in ignored).
  EXPECT_TRUE(ended->signal == SIGPIPE || ended->exitStatus == 74) << ended->exitStatus;
  EXPECT_GT(peakKb, 0);
  // The limit is about 32 MB, well below the 100 MB of text, so a program that gathered its
  // reports before writing them would go over it.
  EXPECT_LT(peakKb, 32'000);
}

TEST(YagiSweep, ReportsComeOneAfterTheOther) {
  Finished reports = sweep({"--frequency", "144:146:2", "--elements", "10"}, "report");
  ASSERT_EQ(reports.exitStatus, 0) << reports.err;
  std::string single144 =
      runPiped(yagiArgs({"144", "10", "metric", "4", "20", "3", ""}, "report"), "").out;
  std::string single146 =
      runPiped(yagiArgs({"146", "10", "metric", "4", "20", "3", ""}, "report"), "").out;
  // The reports follow each other with nothing in between, neither a separator nor a common
  // heading, so the sweep equals the two single runs joined.
  EXPECT_EQ(timeless(reports.out), timeless(single144 + single146));
}

TEST(YagiCommand, HelpNamesTheDesignsOfTheCommandLine) {
  // The names of the commands are looked for with the line break and two blanks before them and a
  // blank after, so each has to stand in the list of commands and not merely somewhere in the
  // text.
  const std::pair<const char*, std::vector<std::string>> programs[] = {
      {"quendral",
       {"quendral COMMAND [OPTION...]", "\n  yagi ", "\n  folded-dipole ", "\n  t-match ",
        "\n  balun ", "\n  wavelengths ", "first:last[:step]"}},
      {"orva", {"orva --frequency MHZ --height FT"}},
      {"nurik", {"nurik --frequency MHZ [--format FORMAT]"}},
  };
  for (const auto& [program, mentions] : programs) {
    Finished help = runPiped({builtProgram(program).string(), "--help"}, "");
    EXPECT_EQ(help.exitStatus, 0);
    for (const std::string& text : mentions)
      EXPECT_NE(help.out.find(text), std::string::npos) << program << ": " << text;
  }
}

// Each command's own help: only its options, with their units and defaults, in 79 columns.
TEST(QuendralCommands, EachHelpListsItsOwnOptions) {
  struct Case {
    std::string command;
    std::vector<std::string> options, mentions;
  };
  // The options are whole lines of the help, in the order they are printed, so a new option has to
  // be entered here at its place. The mentions may stand anywhere in the text.
  const Case cases[] = {
      {"yagi",
       {"--frequency MHZ",
        "--elements N",
        "--units metric|english",
        "--element-diameter D",
        "--boom-diameter D",
        "--mounting MOUNTING",
        "--bushing T",
        "--paper a4|letter",
        "--element-templates",
        "--plot",
        "--driven ELEMENT",
        "--limb-spacing WAVELENGTHS",
        "--simulate",
        "--span PERCENT",
        "--steps N",
        "--z0 OHM",
        "--jobs N",
        "--nec-engine PATH",
        "--per-frequency",
        "--format FORMAT",
        "--table NAME",
        "--output FILE",
        "-h, --help"},
       {"(default metric)", "(default report)", "(default a4)", "in MHz", "2 to 48", "in mm",
        "insulated-from-boom", "(or 3)", "first:last[:step]", "SOURCE_DATE_EPOCH"}},
      {"folded-dipole",
       {"--frequency MHZ", "--format FORMAT", "--output FILE", "-h, --help"},
       {"in MHz"}},
      {"t-match",
       {"--frequency MHZ", "--format FORMAT", "--output FILE", "-h, --help"},
       {"in MHz"}},
      {"balun",
       {"--frequency MHZ", "--coax NAME", "--velocity-factor VF", "--format FORMAT",
        "--output FILE", "-h, --help"},
       {"at most 1"}},
      {"wavelengths", {"--format FORMAT", "--output FILE", "-h, --help"}, {}},
  };
  for (const Case& c : cases)
    for (const char* help : {"--help", "-h"}) {
      SCOPED_TRACE(c.command + " " + help);
      Finished result = runPiped({builtProgram("quendral").string(), c.command, help}, "");
      EXPECT_EQ(result.exitStatus, 0);
      EXPECT_EQ(result.err, "");
      EXPECT_TRUE(result.out.starts_with("Usage: quendral " + c.command)) << result.out;
      std::vector<std::string> listed;
      for (const std::string& line : lines(result.out)) {
        EXPECT_LE(line.size(), 79u) << line;
        // Option lines are those with two blanks and a dash, which takes in "-h, --help" as well.
        // Only the indentation is cut off, so an explanation on the same line as the option would
        // fail the comparison.
        if (line.starts_with("  -")) listed.push_back(line.substr(2));
      }
      // Comparing the complete lists catches an option that belongs to another command as well as
      // one that is missing, which looking for single names would not.
      EXPECT_EQ(listed, c.options);
      for (const std::string& text : c.mentions)
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
    }
}
