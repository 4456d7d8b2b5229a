// ORVA's and NURIK's designs from the command line: the report is what the printer or the
// page shows for the same answers, and CSV and JSON carry the same figures.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

// Runs a built program with `args` and empty standard input, so an answer the options leave out
// can't be typed in later. `args` is a copy: putting the program's path in front leaves the
// caller's list as it was, and a test can pass the same list again.
Finished command(std::string_view program, std::vector<std::string> args) {
  args.insert(args.begin(), builtProgram(program).string());
  return runPiped(args, "");
}

// Splits at each comma and knows nothing of quotes, so a quoted value with a comma in it would
// come out as two fields. A final empty field is lost: "a,b," gives "a" and "b", because getline
// finds nothing after the last comma. csvRows works round that.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) result.push_back(field);
  return result;
}

// The figures of a line as free-format numbers show them.
std::vector<std::string> numbers(const std::string& text) {
  std::vector<std::string> found;
  // Digits before the point are optional, so ".66" is one figure. A hyphen right before a digit is
  // taken as a minus sign ("RG-8" would give "-8"), and an exponent splits off as a figure of its
  // own ("1.44e2" gives "1.44" and "2").
  std::regex number("-?[0-9]*\\.?[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

// Gives a CSV figure the form it has on the page, ready to compare with what numbers() finds
// there. std::stof throws on an empty text, so a key missing from a row, which the map's [] turns
// into "", fails the test with an exception instead of comparing blanks.
std::string freeFormatted(const std::string& value) {
  std::string text = console::freeFormat(std::stof(value));
  // Drops the first and last characters of the free-format text, the places around the digits,
  // since numbers() picks up the figure without blanks.
  return text.substr(1, text.size() - 2);
}

TEST(OrvaCommand, TheReportIsThePrintedPageOfTheSameAnswers) {
  // The first pair is spelled out because the type of the list is deduced from it; the bare braces
  // after it then convert to the same pair of C strings.
  for (auto [frequency, height] : {std::pair{"7.2", "30"}, {"14.2", "35"}, {"450", "1000"}}) {
    SCOPED_TRACE(std::string(frequency) + " MHz at " + height + " ft");
    // A new folder for each pass, so the "paper" of one design can't be appended to or mistaken
    // for that of the next.
    TempDir dir;
    // 3: print menu, 1: LPT1, then 4 ends.
    Finished pages = runPiped({builtProgram("orva").string()},
                              std::string(frequency) + "\n" + height + "\n3\n1\n4\n",
                              {{"LPT1", (dir / "paper").string()}, {"PATH", "/usr/bin:/bin"}});
    ASSERT_EQ(pages.exitStatus, 0) << pages.err;
    // Paper that was not printed reads as "", which then fails the comparison with the report
    // instead of ending the test on an empty optional.
    std::string paper = dir.read("paper").value_or("");
    // Carriage returns and form feeds steer the printer and are no part of the text. The report is
    // expected to have line feeds alone, so both are taken out before the exact comparison.
    std::erase(paper, '\r');
    std::erase(paper, '\f');
    Finished report = command("orva", {"--frequency", frequency, "--height", height});
    EXPECT_EQ(report.exitStatus, 0) << report.err;
    EXPECT_EQ(report.err, "");
    EXPECT_EQ(report.out, paper);
    EXPECT_NE(report.out.find("INVERTED VEE DESIGN PROGRAM"), std::string::npos);
  }
}

// A CSV of a header and rows: each row's fields by their key.
std::vector<std::map<std::string, std::string>> csvRows(const std::string& csv) {
  // Splits the first line as keys and pairs every later line with them by position. Rows keep the
  // order of the output; within a row the map sorts by key, so the order of the columns has to be
  // checked on the header line itself.
  std::istringstream lines(csv);
  std::string header;
  std::getline(lines, header);
  std::vector<std::map<std::string, std::string>> rows;
  for (std::string line; std::getline(lines, line);) {
    // The added comma saves an empty last value: "100," would split into one field, but "100,,"
    // splits into "100" and "". The header gets none, as its last key is not empty.
    std::vector<std::string> keys = fields(header), values = fields(line + ",");
    // A wrong count is reported but does not stop the function, which is why the loop below is
    // bounded by both lists.
    EXPECT_EQ(values.size(), keys.size()) << line;
    auto& row = rows.emplace_back();
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) row[keys[i]] = values[i];
  }
  return rows;
}

TEST(OrvaCommand, CsvAndJsonHaveTheReportsFigures) {
  Finished report = command("orva", {"--frequency", "14.2", "--height", "35"});
  Finished csv = command("orva", {"--frequency", "14.2", "--height", "35", "--format", "csv"});
  Finished json = command("orva", {"--frequency", "14.2", "--height", "35", "--format", "json"});
  ASSERT_EQ(csv.exitStatus, 0) << csv.err;
  ASSERT_EQ(json.exitStatus, 0) << json.err;
  EXPECT_EQ(jsonFault(json.out), "") << json.out;
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
            "frequency_mhz,height_ft,height_m,total_length_ft,total_length_in,total_length_m,"
            "leg_length_ft,leg_length_in,leg_length_m,wavelength_ft,wavelength_m,impedance_ohm,"
            "vswr");
  std::vector<std::map<std::string, std::string>> rows = csvRows(csv.out);
  // Fatal, because rows[0] below would be out of range if the program wrote a header and nothing
  // else.
  ASSERT_EQ(rows.size(), 1u) << csv.out;
  std::map<std::string, std::string>& f = rows[0];
  // The report's figures in order: frequency, total ft and in, leg ft and in, ohms, VSWR
  // (then "TO 1", and the note's "90 to 120", "110").
  std::vector<std::string> shown = numbers(report.out);
  // The loop reads shown[0] to shown[6], so fewer than seven figures must stop the test here. More
  // are expected, from the words after the VSWR.
  ASSERT_GE(shown.size(), 7u) << report.out;
  const char* const keys[] = {"frequency_mhz", "total_length_ft", "total_length_in",
                              "leg_length_ft", "leg_length_in",   "impedance_ohm",
                              "vswr"};
  for (size_t i = 0; i < 7; ++i) {
    // The CSV may carry more digits than the report, so its value first goes through the same free
    // format. The order of `keys` has to follow the order of the figures in the report's text.
    EXPECT_EQ(freeFormatted(f[keys[i]]), shown[i]) << keys[i];
    // The comma or line end after the value makes this a match of the whole figure: "16.4" would
    // not be found in "16.45". The last key of an object has no comma, hence the line end as the
    // other choice.
    EXPECT_TRUE(std::regex_search(
        json.out, std::regex(std::string("\"") + keys[i] + "\": " + f[keys[i]] + "[,\n]")))
        << keys[i] << json.out;
  }
  // Joined into one text so that a failure shows all four together. They also agree with each
  // other: a leg of 16.45 ft times 12 is 197.4 in.
  EXPECT_EQ(
      f["leg_length_ft"] + "/" + f["leg_length_in"] + "/" + f["impedance_ohm"] + "/" + f["vswr"],
      "16.45/197.4/65/1.3");
  // The metric figures are the feet's, and the height is the one given.
  EXPECT_EQ(f["height_ft"] + "/" + f["height_m"] + "/" + f["total_length_m"],
            "35/10.668/10.027921");
}

TEST(NurikCommand, TheReportIsThePagesTableAndCsvItsFigures) {
  Finished plain =
      runPiped({builtProgram("nurik").string()}, "146\nM\n", {{"PATH", "/usr/bin:/bin"}});
  // Plain mode writes its pages one after the other. The second has the results, so at least two
  // are required before pages[1] is used.
  std::vector<std::vector<std::string>> pages = plainPages(plain.out);
  ASSERT_GE(pages.size(), 2u);
  const std::vector<std::string>& page = pages[1];  // waiting for R or M
  auto first = std::find_if(page.begin(), page.end(),
                            [](const std::string& l) { return l.starts_with("DESIGN"); });
  ASSERT_NE(first, page.end());
  std::string table;
  // Takes the lines from the heading up to index 18, the row with the PVC figures read further
  // down. The page must have at least 19 lines and the heading must come before that point, since
  // the loop ends when it meets the position exactly.
  for (auto line = first; line != page.begin() + 19; ++line) table += *line + "\n";

  Finished report = command("nurik", {"--frequency", "146"});
  EXPECT_EQ(report.exitStatus, 0) << report.err;
  EXPECT_EQ(report.out, table);

  Finished csv = command("nurik", {"--frequency", "146", "--format", "csv"});
  std::vector<std::map<std::string, std::string>> rows = csvRows(csv.out);
  ASSERT_EQ(rows.size(), 1u) << csv.out;
  std::map<std::string, std::string>& row = rows[0];
  // Rows are counted from 0. Each of these two holds a frequency and four lengths, and comparing
  // whole lists also fails if the page shows one figure more or less than the keys name.
  std::vector<std::string> computed = numbers(page[13]), pvc = numbers(page[18]);
  // Looks up the keys in the order given, which must be the order of the figures along the page's
  // row, and puts each value in the page's number format.
  auto shown = [&row](std::vector<std::string> keys) {
    std::vector<std::string> figures;
    for (const std::string& key : keys) figures.push_back(freeFormatted(row[key]));
    return figures;
  };
  EXPECT_EQ(computed, shown({"frequency_mhz", "quarter_wave_in", "radiator_in", "tap_distance_in",
                             "gap_in"}));
  EXPECT_EQ(pvc, shown({"frequency_mhz", "pvc_quarter_wave_in", "pvc_radiator_in",
                        "pvc_tap_distance_in", "pvc_gap_in"}));
  // A quarter of an inch: 0.25 times 25.4 is 6.35 mm.
  EXPECT_EQ(row["gap_mm"], "6.35");
  Finished json = command("nurik", {"--frequency", "146", "--format", "json"});
  EXPECT_EQ(jsonFault(json.out), "") << json.out;
  // The comma after the value keeps a longer figure that merely starts with the same digits from
  // matching.
  EXPECT_NE(json.out.find("\"radiator_in\": " + row["radiator_in"] + ","), std::string::npos)
      << json.out;
}

// Each case must end with status 2, nothing on standard output and one line of error. The cases
// cover values just outside a range, text that is no number, options missing or unknown, and
// sweeps.
TEST(DesignCommands, RefuseWhatTheQuestionsRefuse) {
  struct Case {
    std::string_view program;
    std::vector<std::string> args;
    // The beginning of the message after "program: ". The rest of the line is left open, so its
    // wording can grow without touching the table.
    std::string error;
  };
  // The sweeps show two kinds of refusal. 140:150:3 goes 140, 143, 146, 149 and then 152, past its
  // last value, so the sweep as a whole is named. 0:40:10 is well formed, but its first height is
  // out of range, so the message names that value, 0. The 1e-38 case is above 0 and so passes the
  // range check, yet is refused for the design it would give.
  const Case cases[] = {
      {"orva", {"--frequency", "1.79", "--height", "30"}, "--frequency 1.79: is not from 1.8"},
      {"orva", {"--frequency", "450.1", "--height", "30"}, "--frequency 450.1: is not from"},
      {"orva", {"--frequency", "7", "--height", "0.5"}, "--height 0.5: is not from 1 to 1000"},
      {"orva", {"--frequency", "7", "--height", "1001"}, "--height 1001: is not from 1 to"},
      {"orva", {"--frequency", "seven", "--height", "30"}, "--frequency seven: is not a number"},
      {"orva", {"--height", "30"}, "--frequency: is required"},
      {"orva", {"--frequency", "7"}, "--height: is required"},
      {"orva", {"--frequency", "7", "--height", "30", "--format", "xml"}, "--format xml: is not"},
      {"orva", {"--frequency", "7", "--height", "30", "--elements", "3"}, "unknown option"},
      {"nurik", {"--frequency", "0"}, "--frequency 0: is not above 0 MHz"},
      {"nurik", {"--frequency", "-146"}, "--frequency -146: is not above 0 MHz"},
      {"nurik", {"--frequency", "140:150:3"}, "--frequency 140:150:3: does not land on its last"},
      {"orva", {"--frequency", "7:8", "--height", "0:40:10"}, "--height 0: is not from 1 to 1000"},
      {"nurik", {"--frequency", "1e-38"}, "--frequency 1e-38: gives the J-pole no dimensions"},
      {"nurik", {"--frequency", ""}, "--frequency: needs a number"},
      {"nurik", {"--format", "csv"}, "--frequency: is required"},
      {"nurik", {"--frequency", "146", "yagi"}, "unexpected argument 'yagi'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.args[0] + " " + c.args.back());
    Finished result = command(c.program, c.args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with(std::string(c.program) + ": " + c.error)) << result.err;
    // Exactly one line end: the message is a single finished line with no usage text after it.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

// An answer is refused before the options after it are read, as its question is before the
// next is asked, whatever order the options are given in.
TEST(OrvaCommand, RefusesTheFirstAnswerAsAsked) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // With --height 0 given before --frequency 0, the message is still about the frequency, as that
  // is the first question. 1e39 is beyond the largest float, about 3.4e38, so it counts among the
  // texts that can't be read as a number and is refused before any range is checked. The last case
  // has a good frequency, which lets the height be the one refused.
  const Case cases[] = {
      {{"--frequency", "1.79", "--height", "1001"},
       "orva: --frequency 1.79: is not from 1.8 to 450 MHz\n"},
      // What is no number at all is refused before any answer is looked at.
      {{"--frequency", "1.79", "--height", "x"}, "orva: --height x: is not a number\n"},
      {{"--height", "0", "--frequency", "0"}, "orva: --frequency 0: is not from 1.8 to 450 MHz\n"},
      {{"--frequency", "451"}, "orva: --frequency 451: is not from 1.8 to 450 MHz\n"},
      {{"--height", "1e39", "--frequency", "7"}, "orva: --height 1e39: is too large a number\n"},
      {{"--frequency", "7", "--height", "1001"}, "orva: --height 1001: is not from 1 to 1000 ft\n"},
  };
  for (const Case& c : cases) {
    Finished result = command("orva", c.args);
    EXPECT_EQ(result.exitStatus, 2) << c.error;
    EXPECT_EQ(result.out, "");
    // Compared in full, line end included, so a second complaint about the other option would fail
    // here.
    EXPECT_EQ(result.err, c.error);
  }
}

// The report comes from the number read, however long the text that gives it (a question
// would take only the first 255 characters of it).
TEST(NurikCommand, TheReportOfALongFrequencyText) {
  Finished report = command("nurik", {"--frequency", "146"});
  ASSERT_EQ(report.exitStatus, 0) << report.err;
  // Both texts are 303 characters, well over 255. Cut to that length they would hold zeros or
  // blanks and no 146, so an equal report shows that the whole text was read.
  for (std::string text : {std::string(300, '0') + "146", std::string(300, ' ') + "146"}) {
    Finished longer = command("nurik", {"--frequency", text});
    EXPECT_EQ(longer.exitStatus, 0) << longer.err;
    EXPECT_EQ(longer.out, report.out);
  }
}

}  // namespace

// QUENDRAL's calculators: the report is the block of results on the page that the same
// answers bring up in plain mode (the answers end at the screen's closing question).
TEST(CalculatorCommands, TheReportIsThePageOfResults) {
  struct Case {
    std::vector<std::string> args;
    std::string typed;  // after the title's "y"
  };
  // The first line typed is the calculator's number on the menu, and the later ones answer its
  // questions. The values must be those in `args`, or the two outputs describe different designs.
  const Case cases[] = {
      {{"folded-dipole", "--frequency", "144"}, "2\nY\n144\n"},
      {{"folded-dipole", "--frequency", "10"}, "2\nY\n10\n"},  // a "%" on the page
      {{"t-match", "--frequency", "2304"}, "4\nY\n2304\n"},
      {{"t-match", "--frequency", "100"}, "4\nY\n100\n"},  // in no band
      {{"balun", "--frequency", "432", "--coax", "RG-8/U", "--velocity-factor", ".66"},
       "3\nN\nY\n432\nRG-8/U\n.66\n"},
      {{"wavelengths"}, "6\n"},
  };
  // The page and the report come from two runs, and the clock may move on between them. Both
  // stamps are replaced by the same "-" before the texts are compared.
  static const std::regex stamp("Date: [0-9-]+ +Time: +[0-9:]+");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.typed);
    Finished report = command("quendral", c.args);
    ASSERT_EQ(report.exitStatus, 0) << report.err;
    Finished plain = runPiped({builtProgram("quendral").string()}, "y\n" + c.typed);
    std::vector<std::vector<std::string>> pages = plainPages(plain.out);
    ASSERT_FALSE(pages.empty());
    std::string page;
    for (const std::string& line : pages.back()) page += line + "\n";
    std::string shown = std::regex_replace(report.out, stamp, "-");
    // Searching for an empty text succeeds at position 0, so an empty report would pass the check
    // below. The least length rules that out.
    EXPECT_GT(shown.size(), 300u);
    // Looked for inside the page rather than compared with it, because the page has more than the
    // results, such as the closing question.
    EXPECT_NE(std::regex_replace(page, stamp, "-").find(shown), std::string::npos)
        << shown << "\n--- not on the page ---\n"
        << page;
  }
}

// The frequency's row shows the option as the question shows the same answer typed: its
// blanks, exponent and zeros as given, and an answer long enough to wrap scrolls the page.
TEST(CalculatorCommands, TheReportShowsTheFrequencyAsGiven) {
  struct Case {
    std::string frequency, echoed;
  };
  // 243 characters: long enough to wrap on the page, yet under the 255 a question takes, so the
  // typed answer and the option stay the same text.
  const std::string wrapping = std::string(240, '0') + "144";
  // Leading blanks stay, so " 144" shows two blanks after the question mark, but trailing ones go.
  // The wrapped answer is looked for by its first ten zeros, as a line end comes somewhere inside
  // it.
  const Case cases[] = {
      {" 144", "?  144\n"},       {"1.44e2", "? 1.44e2\n"}, {"144   ", "? 144\n"},
      {"+0144.0", "? +0144.0\n"}, {"1D2", "? 1D2\n"},       {wrapping, "? 0000000000"},
  };
  static const std::regex stamp("Date: [0-9-]+ +Time: +[0-9:]+");
  for (std::string_view calculator : {"folded-dipole", "t-match"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(calculator) + " '" + c.frequency + "'");
      Finished report = command("quendral", {std::string(calculator), "--frequency", c.frequency});
      ASSERT_EQ(report.exitStatus, 0) << report.err;
      EXPECT_NE(report.out.find(c.echoed), std::string::npos) << report.out;
      // The same menu numbers as in the test above: the page must come from the calculator named
      // on the command line.
      std::string item = calculator == "folded-dipole" ? "2" : "4";
      Finished plain = runPiped({builtProgram("quendral").string()},
                                "y\n" + item + "\nY\n" + c.frequency + "\n");
      std::vector<std::vector<std::string>> pages = plainPages(plain.out);
      ASSERT_FALSE(pages.empty());
      std::string page;
      for (const std::string& line : pages.back()) page += line + "\n";
      std::string shown = std::regex_replace(report.out, stamp, "-");
      EXPECT_NE(std::regex_replace(page, stamp, "-").find(shown), std::string::npos)
          << shown << "\n--- not on the page ---\n"
          << page;
    }
  }
  // The folded dipole's page is full: the wrapped answer pushes its program line off the top.
  Finished scrolled = command("quendral", {"folded-dipole", "--frequency", wrapping});
  EXPECT_TRUE(scrolled.out.starts_with("      What is the center freq")) << scrolled.out;
}

TEST(CalculatorCommands, CsvAndJsonHaveThePagesFigures) {
  Finished dipole = command("quendral", {"folded-dipole", "--frequency", "144", "--format", "csv"});
  std::vector<std::map<std::string, std::string>> rows = csvRows(dipole.out);
  ASSERT_EQ(rows.size(), 1u) << dipole.out;
  // Each figure with the page's own mask for it, in the order of the expected text below. The CSV
  // has more digits than the page, so masking brings both to the same width and rounding.
  const std::pair<const char*, const char*> masked[] = {{"wavelength_mm", "####.##"},
                                                        {"wavelength_in", "###.###"},
                                                        {"length_mm", "#####.##"},
                                                        {"length_in", "###.###"},
                                                        {"limb_separation_min_mm", "###.##"},
                                                        {"limb_separation_max_mm", "###.##"},
                                                        {"limb_separation_min_in", "###.###"},
                                                        {"limb_separation_max_in", "###.###"}};
  std::string shown;
  for (auto [key, mask] : masked) shown += console::masked(mask, std::stof(rows[0][key])) + "|";
  // The bars keep the padding in view: 81.964 fills six of the seven places of "###.###" and gets
  // a blank in front. The limb separations are 2% and 10% of the wavelength: 2081.89 mm gives
  // 41.64 and 208.19.
  EXPECT_EQ(shown, "2081.89| 81.964|  984.73| 38.769| 41.64|208.19|  1.639|  8.196|");
  EXPECT_EQ(rows[0]["frequency_mhz"], "144");

  // The arm in whole mm and inches on the page, as worked out in the data; the band's
  // diameters as numbers.
  Finished tMatch = command("quendral", {"t-match", "--frequency", "144", "--format", "csv"});
  // The whole output, so a change in keys, their order or any digit shows up. The arm is a quarter
  // of the dipole: 984.7349 / 4 is 246.18373 mm.
  EXPECT_EQ(tMatch.out,
            "frequency_mhz,wavelength_mm,wavelength_in,dipole_length_mm,dipole_length_in,"
            "dipole_diameter_mm,dipole_diameter_in,arm_length_mm,arm_length_in,arm_diameter_mm,"
            "arm_diameter_in\n"
            "144,2081.892,81.96409,984.7349,38.769093,4.765,0.187,246.18373,9.692273,4.765,"
            "0.187\n");
  Finished page = command("quendral", {"t-match", "--frequency", "144"});
  // The page cuts the fraction off instead of rounding: 9.692273 in shows as 9, not 10.
  EXPECT_NE(page.out.find(" 246  mm  or   9  ins\n"), std::string::npos) << page.out;
  Finished noBand = command("quendral", {"t-match", "--frequency", "100", "--format", "json"});
  // 100 MHz lies in no band of the table, so there is no diameter to recommend and the four keys
  // are null. The lengths depend on the frequency alone and are still given.
  nlohmann::json outside = nlohmann::json::parse(noBand.out);
  for (const char* key :
       {"dipole_diameter_mm", "dipole_diameter_in", "arm_diameter_mm", "arm_diameter_in"})
    EXPECT_TRUE(outside[key].is_null()) << key;
  // Read back as a float because that is the precision of the figure; the same digits taken as a
  // double would not equal the float constant.
  EXPECT_EQ(outside["arm_length_mm"].get<float>(), 354.50458f);

  // The quotes are part of the argument. They let the name contain a comma, and the value in the
  // JSON comes without them.
  Finished balun = command("quendral", {"balun", "--frequency", "144", "--coax", "\"A, B\"",
                                        "--velocity-factor", ".66", "--format", "json"});
  nlohmann::json b = nlohmann::json::parse(balun.out);
  EXPECT_EQ(b["coax"], "A, B");
  // dump() gives the shortest text for the number parsed, so this checks the digits written. A
  // float widened to double before writing would show stray digits after 0.66.
  EXPECT_EQ(b["velocity_factor"].dump(), "0.66");
  // Half a wavelength times the velocity factor: 2081.892 / 2 x 0.66 is 687.0244 mm.
  EXPECT_EQ(b["balun_length_mm"].dump(), "687.0244");   // 687 on the page
  EXPECT_EQ(b["balun_length_in"].dump(), "27.048151");  // 27

  Finished bands = command("quendral", {"wavelengths", "--format", "csv"});
  std::vector<std::map<std::string, std::string>> table = csvRows(bands.out);
  // Must hold before table[3] and table[0] are read.
  ASSERT_EQ(table.size(), 7u) << bands.out;
  std::string codes;
  for (auto& band : table) codes += band["band"] + " ";
  EXPECT_EQ(codes, "6m 2m 1.25m 70cm 33cm 23cm 13cm ");
  // The fourth band, counted from 0. Its wavelength is the speed of light over the frequency:
  // 299792.458 / 432 is 693.964 mm.
  EXPECT_EQ(table[3]["band_name"] + "/" + table[3]["frequency_mhz"] + "/" +
                table[3]["wavelength_mm"] + "/" + table[3]["wavelength_in"],
            "70 CM Band/432/693.96405/27.321419");
  EXPECT_EQ(table[0]["band_name"], "6 M BAND");
}

// The same keys for every run, in the same order in CSV and JSON, with numbers (or null)
// for values, a sweep included.
// The recommended diameters are the page's, for every band of its table.
TEST(CalculatorCommands, TheTMatchDiametersAreThePagesInEveryBand) {
  // One frequency for each of the seven bands listed by `wavelengths`; a new band needs an entry
  // here to be covered.
  for (const char* frequency : {"52", "146", "223", "435", "915", "1296", "2304"}) {
    SCOPED_TRACE(frequency);
    Finished page = command("quendral", {"t-match", "--frequency", frequency});
    Finished json = command("quendral", {"t-match", "--frequency", frequency, "--format", "json"});
    nlohmann::json figures = nlohmann::json::parse(json.out);
    for (const char* part : {"dipole", "arm"}) {
      std::string label = std::string(part) == "dipole" ? "DIPOLE DIAMETER" : "ARM DIAMETER";
      size_t at = page.out.find(label);
      ASSERT_NE(at, std::string::npos) << page.out;
      // Only the rest of the label's own line is searched, so figures from the rows below can't
      // slip in. It must hold exactly two: millimetres, then inches.
      std::vector<std::string> shown = numbers(page.out.substr(at, page.out.find('\n', at) - at));
      ASSERT_EQ(shown.size(), 2u) << label;
      std::string key = std::string(part) + "_diameter_";
      // Both sides are parsed from decimal text into doubles, so exact equality is sound here, and
      // ".187" on the page equals 0.187 in the JSON.
      EXPECT_EQ(figures[key + "mm"].get<double>(), std::stod(shown[0])) << label;
      EXPECT_EQ(figures[key + "in"].get<double>(), std::stod(shown[1])) << label;
    }
  }
}

TEST(CalculatorCommands, TheSameKeysForEveryRun) {
  struct Case {
    std::vector<std::vector<std::string>> runs;
    std::vector<std::string> texts;  // the keys of text values
  };
  // Ends with an option still waiting for its value, so the first word that with() adds must be
  // the velocity factor.
  const std::vector<std::string> balun = {"balun", "--coax", "RG-8/U", "--velocity-factor"};
  auto with = [](std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
  };
  // The runs of a case are chosen to differ where keys might come and go: a frequency in a band
  // and in none, a single value and a sweep.
  const Case cases[] = {
      {{{"folded-dipole", "--frequency", "144"},
        {"folded-dipole", "--frequency", "10"},
        {"folded-dipole", "--frequency", "430:440:5"}},
       {}},
      {{{"t-match", "--frequency", "2304"},
        {"t-match", "--frequency", "100"},
        {"t-match", "--frequency", "50:150:50"}},
       {}},
      {{with(balun, {".66", "--frequency", "432"}), with(balun, {"1", "--frequency", "0.5"})},
       {"coax"}},
      {{{"wavelengths"}}, {"band", "band_name"}},
  };
  for (const Case& c : cases) {
    // Set by the first object of the first run, then the measure for all later objects and runs of
    // the same case.
    std::optional<std::vector<std::string>> keys;
    for (std::vector<std::string> args : c.runs) {
      SCOPED_TRACE(args[0] + " " + args.back());
      args.insert(args.end(), {"--format", "json"});
      Finished json = command("quendral", args);
      ASSERT_EQ(json.exitStatus, 0) << json.err;
      // ordered_json keeps the keys as written. The plain json type sorts them by name, and a
      // change of order would go unseen.
      nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json.out);
      // A sweep gives an array and a single run a bare object. Wrapping the object lets one loop
      // check both.
      if (!parsed.is_array()) parsed = nlohmann::ordered_json::array({parsed});
      for (const auto& object : parsed) {
        std::vector<std::string> found;
        for (const auto& [key, value] : object.items()) {
          found.push_back(key);
          bool text = std::find(c.texts.begin(), c.texts.end(), key) != c.texts.end();
          // Null is allowed for any key, but a number written as a text, or the other way round,
          // is not.
          EXPECT_TRUE(value.is_null() || (text ? value.is_string() : value.is_number()))
              << key << ": " << value;
        }
        if (!keys) keys = found;
        EXPECT_EQ(found, *keys);
      }
      // The last argument is the "json" added above, so this changes the format and leaves the
      // rest of the run alone.
      args.back() = "csv";
      Finished csv = command("quendral", args);
      // A comma is put after the CSV header because the joined keys have one after each key, the
      // last included. `keys` must be set by now, which takes at least one object in the JSON.
      EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')) + ",", [&] {
        std::string header;
        for (const std::string& key : *keys) header += key + ",";
        return header;
      }());
    }
  }
}

TEST(CalculatorCommands, AFrequencySweepGivesARowForEachValue) {
  for (const char* calculator : {"folded-dipole", "t-match"}) {
    SCOPED_TRACE(calculator);
    Finished csv =
        command("quendral", {calculator, "--frequency", "144:148:0.5", "--format", "csv"});
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    std::vector<std::map<std::string, std::string>> rows = csvRows(csv.out);
    // Both ends count: (148 - 144) / 0.5 + 1 is 9 rows, and rows[1] is 144.5.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[1]["frequency_mhz"], "144.5");
    Finished single = command("quendral", {calculator, "--frequency", "144.5", "--format", "csv"});
    // All columns of the row must equal those of a run with that one frequency, so a value of a
    // sweep is computed just as it is alone.
    EXPECT_EQ(csvRows(single.out)[0], rows[1]);
    // The reports one after the other, each frequency on its question's row.
    Finished reports = command("quendral", {calculator, "--frequency", "144:145"});
    EXPECT_NE(reports.out.find("? 144\n"), std::string::npos);
    EXPECT_NE(reports.out.find("? 145\n"), std::string::npos);
  }
}

TEST(CalculatorCommands, SourceDateEpochDatesThePages) {
  for (std::vector<std::string> args :
       {std::vector<std::string>{"t-match", "--frequency", "144"}, {"wavelengths"}}) {
    // runPiped is called directly, as command() has no way to pass environment variables.
    args.insert(args.begin(), builtProgram("quendral").string());
    Finished first = runPiped(args, "", {{"SOURCE_DATE_EPOCH", "86400"}});
    Finished again = runPiped(args, "", {{"SOURCE_DATE_EPOCH", "86400"}});
    EXPECT_EQ(first.out, again.out);
    // 86400 seconds is one day after the start of 1970 in UTC, shown month first. A local time
    // behind UTC would still be on 01-01. That the two runs above are equal shows the time of day
    // is fixed along with the date.
    EXPECT_NE(first.out.find("Date: 01-02-1970"), std::string::npos) << first.out;
  }
}

TEST(CalculatorCommands, RefuseWhatTheQuestionsRefuse) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Without a frequency or velocity factor, so each case adds the ones it is about.
  const std::vector<std::string> balun = {"balun", "--coax", "RG-58/U"};
  auto with = [](std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
  };
  // Everything but the cable's name, for the cases where the name itself is refused.
  const std::vector<std::string> coaxless = {"balun", "--frequency", "432", "--velocity-factor",
                                             ".66"};
  // The balun takes a single frequency, so 144:145, a sweep elsewhere, is no number to it. A
  // velocity factor of 1e38 fits in a float and is refused by its range. The name of 256 letters
  // is one more than a question would take. In "-1:10" the first value is the one named, while
  // "144:0" is refused as a sweep that runs downwards.
  const Case cases[] = {
      {{"folded-dipole", "--frequency", "0"}, "--frequency 0: THE FREQUENCY MUST BE MORE THAN 0"},
      {{"folded-dipole", "--frequency", "-1"}, "--frequency -1: THE FREQUENCY MUST BE MORE THAN"},
      {{"t-match", "--frequency", "0"}, "--frequency 0: THE FREQUENCY MUST BE MORE THAN 0"},
      {with(balun, {"--frequency", "0", "--velocity-factor", ".66"}),
       "--frequency 0: THE FREQUENCY MUST BE MORE THAN 0"},
      {with(balun, {"--frequency", "-1", "--velocity-factor", ".66"}),
       "--frequency -1: THE FREQUENCY MUST BE MORE THAN 0"},
      {{"t-match", "--frequency", "-1:10"}, "--frequency -1: THE FREQUENCY MUST BE MORE THAN 0"},
      {{"folded-dipole", "--frequency", "144:0"}, "--frequency 144:0: needs a last value not"},
      {{"t-match", "--frequency", "-3"}, "--frequency -3: THE FREQUENCY MUST BE MORE THAN 0"},
      {{"folded-dipole", "--frequency", "1e-38"}, "--frequency 1e-38: THE FREQUENCY IS TOO SMALL"},
      {{"t-match", "--frequency", "x"}, "--frequency x: is not a number"},
      {{"t-match"}, "--frequency: is required"},
      {{"folded-dipole", "--frequency", "144", "--format", "txt"}, "--format txt: is not"},
      {with(balun, {"--frequency", "144"}), "--velocity-factor: is required"},
      {with(balun, {"--frequency", "144", "--velocity-factor", "1.5"}),
       "--velocity-factor 1.5: is not above 0 and at most 1"},
      {with(balun, {"--frequency", "144", "--velocity-factor", "0"}),
       "--velocity-factor 0: is not above 0 and at most 1"},
      {with(balun, {"--frequency", "144", "--velocity-factor", "-0.66"}),
       "--velocity-factor -0.66: is not above 0 and at most 1"},
      {with(balun, {"--frequency", "144", "--velocity-factor", "1e38"}),
       "--velocity-factor 1e38: is not above 0 and at most 1"},
      {with(balun, {"--frequency", "144:145", "--velocity-factor", ".66"}),
       "--frequency 144:145: is not a number"},
      {with(balun, {"--frequency", "144", "--velocity-factor", "fast"}),
       "--velocity-factor fast: is not a number"},
      {{"balun", "--frequency", "144", "--velocity-factor", ".66"}, "--coax: is required"},
      {{"balun", "--frequency", "144", "--velocity-factor", ".66", "--coax", "RG,8"},
       "--coax RG,8: has a comma outside quotes"},
      // A line end would answer the questions after the name; shown escaped, never as it is.
      {with(coaxless, {"--coax", "RG8\n0.99\nN"}),
       "--coax RG8\\x0a0.99\\x0aN: holds a control character"},
      {with(coaxless, {"--coax", "RG\x1b[2J"}), "--coax RG\\x1b[2J: holds a control character"},
      {with(coaxless, {"--coax", "RG\xff"}),
       "--coax RG\\xff: holds a control character or is not UTF-8"},
      {with(coaxless, {"--coax", std::string(256, 'R')}),
       "--coax " + std::string(256, 'R') + ": is longer than the 255 characters"},
      {{"t-match", "--frequency", "146", "--frequency", "50"},
       "option '--frequency' is given more than once"},
      {{"wavelengths", "--frequency", "144"}, "unknown option '--frequency'"},
      {{"wave"}, "unknown subcommand 'wave'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args.back());
    Finished result = command("quendral", c.args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("quendral: " + c.error)) << result.err;
    // This also holds for the cable name with line ends in it: they are shown as \x0a, so the
    // message stays on one line.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

// --output writes what standard output would have had; a refused design makes no file, and a
// file that cannot be written is one line and status 74.
TEST(DesignCommands, OutputGoesToTheFileGiven) {
  TempDir dir;
  const std::vector<std::string> design = {"--frequency", "7.2:7.3:0.1", "--height",
                                           "30",          "--format",    "csv"};
  // The same design without --output, as the text the file must hold: a header and the rows for
  // 7.2 and 7.3.
  Finished out = command("orva", design);
  std::vector<std::string> toFile = design;
  toFile.insert(toFile.end(), {"--output", (dir / "vee.csv").string()});
  Finished written = command("orva", toFile);
  EXPECT_EQ(written.exitStatus, 0) << written.err;
  EXPECT_EQ(written.out, "");
  // read() gives an empty optional for a file that isn't there, which is unequal to any text, so a
  // missing file fails here too.
  EXPECT_EQ(dir.read("vee.csv"), out.out);

  Finished refused =
      command("orva", {"--frequency", "7", "--height", "0", "--output", (dir / "no").string()});
  EXPECT_EQ(refused.exitStatus, 2);
  // A missing file, not an empty one: the answers have to be checked before the output file is
  // opened.
  EXPECT_EQ(dir.read("no"), std::nullopt);

  // /dev/full opens normally and fails each write for lack of space, so the error appears only
  // once the text is written out. The program must check that the write went through, not just
  // that the file opened.
  Finished lost = command("nurik", {"--frequency", "146", "--output", "/dev/full"});
  EXPECT_EQ(lost.exitStatus, 74);
  EXPECT_EQ(lost.err, "nurik: cannot write the design to /dev/full: No space left on device\n");
}
