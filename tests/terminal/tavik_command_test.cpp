// Tavik's designs from the command line against its screens: for the same answers the report
// is the pages the screen shows, CSV and JSON carry the figures those pages show, what a
// question refuses the command refuses, and a sweep gives a row for each value.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/format/format.hpp"
#include "tests/support/process.hpp"

using namespace suite_test;

namespace {

// Runs the built tavik program as a child process, feeding the same answers once to its menu and
// once as command-line options, and compares what comes out. One table, cases(), drives the screen
// comparison, the sweeps and the help checks; the refused sweeps have a small table of their own.
// In the main test the piped session is cut into pages, the result pages are joined into the text
// the report must equal, and the CSV's figures are rounded and looked for in that text. JSON is
// then checked against the CSV. Callers copy a case's arguments before adding to them, because the
// table is shared.
Finished tavik(std::vector<std::string> args) {
  args.insert(args.begin(), builtProgram("tavik").string());
  return runPiped(args, "", {{"LC_ALL", "C.UTF-8"}});
}

// Reading with getline drops an empty last part: "a\n" gives one line, "a,b," gives two fields,
// and empty text gives no parts at all. Empty parts in the middle are kept.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// The rows of a page without the closing prompt and the blank rows around them: the blank
// first row of the rhombic's page has scrolled away under its prompt.
std::string pageRows(std::vector<std::string> page) {
  while (!page.empty() && page.back().empty()) page.pop_back();
  // The prompt has to go between the two loops: the first one brings it to the back, the second
  // strips the blank rows that stood above it. The check covers a page of blank rows, where
  // nothing is left to remove.
  if (!page.empty()) page.pop_back();  // "<enter> for ..."
  while (!page.empty() && page.back().empty()) page.pop_back();
  // Skips leading blank rows but keeps those between rows of text, so the report must have the
  // same inner spacing. A page left empty gives an empty string.
  auto first = std::find_if(page.begin(), page.end(), [](auto& row) { return !row.empty(); });
  std::string text;
  for (auto row = first; row != page.end(); ++row) text += *row + "\n";
  return text;
}

// Tells result pages from the rest by their last row with text, which must match one of the two
// prompts exactly. The title page, ending in "<enter> to continue...", and pages ending in a
// question do not pass, nor does a page of blank rows.
bool endsWithPrompt(const std::vector<std::string>& page) {
  auto last = std::find_if(page.rbegin(), page.rend(), [](auto& row) { return !row.empty(); });
  return last != page.rend() &&
         (*last == " <enter> for more data..." || *last == " <enter> for Main Menu...");
}

// Whether `wanted` are numbers of `text` in this order, others between them.
bool inOrder(const std::string& text, const std::vector<std::string>& wanted) {
  // Digits inside words count as numbers too, and a hyphen right before a digit is read as a minus
  // sign: "HB9CV" yields 9 and "7-8" yields 7 and -8. Such extras do no harm, as unwanted numbers
  // are passed over.
  std::regex number("-?[0-9]+(\\.[0-9]+)?");
  // One pass is enough, since taking the earliest match for each wanted number leaves the most
  // text for those after it. The comparison is of text, not value: 14.2 does not match a wanted
  // 14.200.
  auto want = wanted.begin();
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator() && want != wanted.end(); ++it)
    if (it->str() == *want) ++want;
  // True once each wanted number has been used up, and so also for an empty list.
  return want == wanted.end();
}

// The CSV's one record of figures by key; and the keys of its header.
std::map<std::string, std::string> csvRecord(const std::string& csv) {
  std::vector<std::string> lines = split(csv, '\n');
  // This check lets the function go on after a failure, so the size test below is still needed to
  // keep lines[1] in range.
  EXPECT_EQ(lines.size(), 2u) << csv;
  std::map<std::string, std::string> record;
  if (lines.size() < 2) return record;
  // The added comma keeps an empty last field, which split would drop: for three keys the record
  // "1,2," becomes "1,2,," and yields "1", "2" and "". A full record "1,2" becomes "1,2," and
  // still yields two. Fields are cut at each comma, with no regard for quotes.
  std::vector<std::string> keys = split(lines[0], ','), values = split(lines[1] + ",", ',');
  EXPECT_EQ(keys.size(), values.size()) << csv;
  for (size_t i = 0; i < keys.size() && i < values.size(); ++i) record[keys[i]] = values[i];
  return record;
}

// A refused answer: what the screen shows for it, and the command line with it.
struct Refused {
  // Compared with a whole row of a page, so the leading space and the two spaces after "error!"
  // matter.
  std::string screenLine;
  // A complete command that carries the refused value along with any answers accepted before it,
  // as in --low 14 with --high 10.
  std::vector<std::string> args;
  // Without its newline, which the test adds before comparing all of stderr.
  std::string error;
};

// One design of the menu. The accepted answers in typed and the values in args must be the same,
// or the report and the pages would show different designs.
struct Case {
  std::string menu;
  std::vector<std::string> typed;  // every answer, the refused ones among them
  std::vector<Refused> refused;
  // The first element is the command's name, which the tests also use for their traces and for
  // asking for help.
  std::vector<std::string> args;  // the same answers as options
  // The figures as the pages show them, in the order they show them: a key and its decimals.
  std::vector<std::pair<std::string, int>> shown;
  // Written without the leading dashes; empty for a design that takes no frequency, which the
  // sweep test then skips.
  std::string swept;  // the option a sweep of 7 to 7.3 MHz is given to
};

// Built on the first call and shared from then on. The typed lists follow the program's questions,
// where a refused answer is followed by another try at the same question. For log-periodic, 30 is
// refused as the low frequency and 14 taken; then 10 is refused for not being above 14, 30 for not
// being below 30, and 21.45 is taken. A new design needs a menu number, and the help test's count
// of 14 has to change with it.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"0",
       {"30", "0", "14.2"},
       {{" Entry error!  Must be < 30",
         {"zepp", "--frequency", "30"},
         "tavik: --frequency 30: must be below 30 MHz"},
        {" Entry error!  Must be > 0",
         {"zepp", "--frequency", "0"},
         "tavik: --frequency 0: must be above 0 MHz"}},
       {"zepp", "--frequency", "14.2"},
       {{"frequency_mhz", 3}, {"wavelength_m", 3}, {"a_ft", 2}, {"a_m", 2}},
       "frequency"},
      {"1",
       {"-7", "7.1"},
       {{" Entry error!  Must be > 0",
         {"collinear", "--frequency", "-7"},
         "tavik: --frequency -7: must be above 0 MHz"}},
       {"collinear", "--frequency", "7.1"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"a_ft", 2},
        {"a_m", 2},
        {"b_ft", 2},
        {"b_m", 2},
        {"c_ft", 2},
        {"c_m", 2}},
       "frequency"},
      {"2",
       {"45", "14.2"},
       {{" Entry error!  Must be < 30",
         {"lazy-h", "--frequency", "45"},
         "tavik: --frequency 45: must be below 30 MHz"}},
       {"lazy-h", "--frequency", "14.2"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"a_ft", 2},
        {"a_m", 2},
        {"b_ft", 2},
        {"b_m", 2}},
       "frequency"},
      {"3",
       {"14.2"},
       {},
       {"zl-special", "--frequency", "14.2"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"a_ft", 2},
        {"a_m", 2},
        {"b_ft", 2},
        {"b_m", 2},
        {"c_ft", 2},
        {"c_m", 2}},
       "frequency"},
      {"4",
       {"7.1"},
       {},
       {"bobtail", "--frequency", "7.1"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"a_ft", 2},
        {"a_m", 2},
        {"b_ft", 2},
        {"b_m", 2}},
       "frequency"},
      {"5",
       {"3.8"},
       {},
       {"bruce", "--frequency", "3.8"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"a_ft", 2},
        {"a_m", 2},
        {"b_ft", 2},
        {"b_m", 2}},
       "frequency"},
      {"6",
       {"14.2"},
       {},
       {"sterba", "--frequency", "14.2"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"a_ft", 2},
        {"a_m", 2},
        {"b_ft", 2},
        {"b_m", 2},
        {"c_ft", 2},
        {"c_m", 2}},
       "frequency"},
      {"7",
       {"14.2"},
       {},
       {"dipole-curtain", "--frequency", "14.2"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"a_ft", 2},
        {"a_m", 2},
        {"vertical_spacing_ft", 2},
        {"vertical_spacing_m", 2}},
       "frequency"},
      {"8",
       {"21.2"},
       {},
       {"quad", "--frequency", "21.2"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"a_side_ft", 2},
        {"a_side_m", 2},
        {"b_side_ft", 2},
        {"b_side_m", 2},
        {"spacing_ft", 2},
        {"spacing_m", 2}},
       "frequency"},
      {"9",
       {"30", "14", "10", "30", "21.45"},
       {{" Entry error!  Must be < 30",
         {"log-periodic", "--low", "30", "--high", "21.45"},
         "tavik: --low 30: must be below 30 MHz"},
        {" Entry error!  Must be > 14.00",
         {"log-periodic", "--low", "14", "--high", "10"},
         "tavik: --high 10: must be above the lowest frequency (14.00 MHz)"},
        {" Entry error!  Must be < 30",
         {"log-periodic", "--low", "14", "--high", "30"},
         "tavik: --high 30: must be below 30 MHz"}},
       {"log-periodic", "--low", "14", "--high", "21.45"},
       {{"a_side_ft", 2},
        {"a_side_m", 2},
        {"s1_ft", 2},
        {"s1_m", 2},
        {"b_side_ft", 2},
        {"b_side_m", 2},
        {"s2_ft", 2},
        {"s2_m", 2},
        {"c_side_ft", 2},
        {"c_side_m", 2},
        {"s3_ft", 2},
        {"s3_m", 2},
        {"d_side_ft", 2},
        {"d_side_m", 2},
        {"s4_ft", 2},
        {"s4_m", 2},
        {"e_side_ft", 2},
        {"e_side_m", 2},
        {"tau", 2},
        {"sigma", 2},
        {"operating_bandwidth", 2},
        {"structure_bandwidth", 2},
        {"array_bandwidth", 2},
        {"array_length_ft", 2},
        {"array_length_m", 2},
        {"phasing_line_impedance_ohm", 2},
        {"phasing_line_spacing_in", 2},
        {"phasing_line_spacing_cm", 2}},
       "low"},
      {"10",
       {"14.2"},
       {},
       {"wire-yagi", "--frequency", "14.2"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"director_ft", 2},
        {"director_m", 2},
        {"driven_element_ft", 2},
        {"driven_element_m", 2},
        {"reflector_ft", 2},
        {"reflector_m", 2},
        {"spacing_ft", 2},
        {"spacing_m", 2}},
       "frequency"},
      {"11",
       {},
       {},
       {"short-yagi"},
       {{"boom_length_min_ft", 0},
        {"boom_length_max_ft", 0},
        {"element_support_ft", 0},
        {"coil_from_end_ft", 1},
        {"driven_element_ft", 0},
        {"element_spacing_wavelengths", 2}},
       ""},
      {"12",
       {"14.2", "0", "90.5", "20"},
       {{" Entry error!  Must be > 0",
         {"rhombic", "--frequency", "14.2", "--wave-angle", "0"},
         "tavik: --wave-angle 0: must be above 0 degrees"},
        {" Entry error!  Must be <= 90",
         {"rhombic", "--frequency", "14.2", "--wave-angle", "90.5"},
         "tavik: --wave-angle 90.5: must be 90 degrees at most"}},
       {"rhombic", "--frequency", "14.2", "--wave-angle", "20"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"leg_length_ft", 3},
        {"leg_length_m", 3},
        {"angle_a_deg", 1},
        {"angle_b_deg", 1},
        {"term_resistor_ohm", 0},
        {"height_ft", 3},
        {"height_m", 3}},
       "frequency"},
      {"13",
       {"14.2"},
       {},
       {"vertical", "--frequency", "14.2"},
       {{"frequency_mhz", 3},
        {"wavelength_m", 3},
        {"radiator_height_deg", 0},
        {"a_ft", 3},
        {"a_m", 3},
        {"b_ft", 3},
        {"b_m", 3},
        {"hairpin_height_deg", 1},
        {"c_ft", 3},
        {"c_m", 3},
        {"hairpin_spacing_in", 1},
        {"hairpin_spacing_cm", 1},
        {"effective_height_deg", 2},
        {"radiation_resistance_ohm", 2}},
       "frequency"},
  };
  return all;
}

// One plain-mode session of the screen and the commands of the same answers.
TEST(TavikCommands, GiveTheFiguresAndRefusalsOfTheirScreens) {
  for (const Case& c : cases()) {
    SCOPED_TRACE("tavik " + c.args[0]);
    // The first Enter leaves the title page; the menu number is the next line read.
    std::string typed = "\n" + c.menu + "\n";
    for (const std::string& answer : c.typed) typed += answer + "\n";
    // Enter for each page, then the exit; the menu passes over blank lines.
    typed += "\n\n\n99\n";
    Finished session = runPiped({builtProgram("tavik").string()}, typed,
                                {{"PATH", "/usr/bin:/bin"}, {"LC_ALL", "C.UTF-8"}});
    // Stops here on failure, since the pages of a session that broke off would only bring
    // misleading differences further down.
    ASSERT_EQ(session.exitStatus, 0) << session.err;
    std::vector<std::vector<std::string>> pages = plainPages(session.out);

    std::string shownPages;
    // Result pages are joined in the order shown, each after one blank line, which is therefore
    // also how the report must begin. Title, menu, question and error pages are left out by their
    // last row.
    for (const std::vector<std::string>& page : pages)
      if (endsWithPrompt(page)) shownPages += "\n" + pageRows(page);
    Finished report = tavik(c.args);
    EXPECT_EQ(report.exitStatus, 0) << report.err;
    EXPECT_EQ(report.err, "");
    EXPECT_EQ(report.out, shownPages);

    std::vector<std::string> args = c.args;
    // The format's value has to stay the last argument: the JSON run further down reuses this list
    // and replaces just its back element.
    args.insert(args.end(), {"--format", "csv"});
    Finished csv = tavik(args);
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    std::map<std::string, std::string> figures = csvRecord(csv.out);
    std::vector<std::string> wanted;
    for (const auto& [key, decimals] : c.shown) {
      // Must stop the test when a key is missing: figures[key] would otherwise insert an empty
      // string, and std::stod throws on that.
      ASSERT_TRUE(figures.count(key)) << key << "\n" << csv.out;
      // The CSV may hold more digits than the page, so the figure is first brought to the page's
      // decimals: a frequency of 14.2 with 3 decimals is looked for as 14.200.
      wanted.push_back(console::fixedReal(std::stod(figures[key]), 1, decimals));
    }
    EXPECT_TRUE(inOrder(shownPages, wanted)) << ::testing::PrintToString(wanted) << shownPages;

    // The JSON has the CSV's keys in their order and the same numbers.
    args.back() = "json";
    Finished json = tavik(args);
    ASSERT_EQ(json.exitStatus, 0) << json.err;
    // An ordered object keeps the keys as they were written; the library's default type would sort
    // them and hide a wrong order.
    nlohmann::ordered_json object = nlohmann::ordered_json::parse(json.out);
    // Taken from the CSV text again because the map in figures is sorted by key and has lost the
    // order of the columns.
    std::vector<std::string> header = split(csv.out.substr(0, csv.out.find('\n')), ',');
    // Equal sizes keep header[i++] within range in the loop below.
    ASSERT_EQ(object.size(), header.size()) << json.out;
    size_t i = 0;
    for (const auto& [key, value] : object.items()) {
      EXPECT_EQ(key, header[i++]);
      ASSERT_TRUE(value.is_number()) << key;
      // Compared exactly, with no tolerance: both formats have to write enough digits to read back
      // as the same double.
      EXPECT_EQ(value.get<double>(), std::stod(figures[key])) << key;
    }

    for (const Refused& r : c.refused) {
      SCOPED_TRACE(r.screenLine);
      // Looks through all pages of the session, including those that were left out of the report
      // text.
      bool shown = std::any_of(pages.begin(), pages.end(), [&](auto& page) {
        return std::find(page.begin(), page.end(), r.screenLine) != page.end();
      });
      EXPECT_TRUE(shown) << session.out;
      Finished refused = tavik(r.args);
      // A refusal is status 2 with nothing on stdout, so a caller that redirects the output gets
      // no partial design.
      EXPECT_EQ(refused.exitStatus, 2);
      EXPECT_EQ(refused.out, "");
      EXPECT_EQ(refused.err, r.error + "\n");
    }
  }
}

// Seven frequencies from 7 to 7.3 MHz: a row, or an object, for each, with the keys of a
// single design.
TEST(TavikCommands, SweepARowForEachFrequency) {
  // The sweep 7:7.3:0.05 takes six steps of 0.05 and includes both ends, hence seven values. They
  // are compared as text, so a sum that drifted to something like 7.299999 would fail, and so
  // would 7.0 for 7.
  const std::vector<std::string> frequencies = {"7", "7.05", "7.1", "7.15", "7.2", "7.25", "7.3"};
  for (const Case& c : cases()) {
    if (c.swept.empty()) continue;
    SCOPED_TRACE("tavik " + c.args[0]);
    // The value after the swept option is overwritten in this copy. The option named in swept must
    // occur in args with a value behind it, or the write would go past the end. For log-periodic
    // --low is swept while --high stays at 21.45, above the whole range.
    std::vector<std::string> args = c.args;
    *(std::find(args.begin(), args.end(), "--" + c.swept) + 1) = "7:7.3:0.05";
    args.insert(args.end(), {"--format", "csv"});
    Finished csv = tavik(args);
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    std::vector<std::string> lines = split(csv.out, '\n');
    // One header and seven rows make eight lines; stopping here keeps lines[i + 1] valid below.
    ASSERT_EQ(lines.size(), frequencies.size() + 1) << csv.out;
    std::vector<std::string> single = c.args;
    single.insert(single.end(), {"--format", "csv"});
    // A sweep must not add, drop or rename columns, so its header is compared with that of the
    // unswept command.
    EXPECT_EQ(lines[0], split(tavik(single).out, '\n').at(0));
    std::vector<std::string> keys = split(lines[0], ',');
    // Log-periodic has its swept value under low_mhz, the others under frequency_mhz. If the key
    // were absent, column would equal keys.size() and the at() below would throw, which fails the
    // test.
    size_t column =
        std::find(keys.begin(), keys.end(), c.swept == "low" ? "low_mhz" : "frequency_mhz") -
        keys.begin();
    for (size_t i = 0; i < frequencies.size(); ++i)
      EXPECT_EQ(split(lines[i + 1], ',').at(column), frequencies[i]);

    // Replaces "csv", still the last argument. A sweep gives an array here, where a single design
    // gives one object.
    args.back() = "json";
    Finished json = tavik(args);
    ASSERT_EQ(json.exitStatus, 0) << json.err;
    nlohmann::ordered_json designs = nlohmann::ordered_json::parse(json.out);
    ASSERT_TRUE(designs.is_array());
    EXPECT_EQ(designs.size(), frequencies.size());
  }
}

// Each design of the menu, 0 to 13, has a command whose help is its own: its usage first,
// every option with its unit, every line within 79 columns.
TEST(TavikCommands, EachHasItsOwnHelp) {
  ASSERT_EQ(cases().size(), 14u);
  for (const Case& c : cases()) {
    const std::string& name = c.args[0];
    SCOPED_TRACE(name);
    Finished help = tavik({name, "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    // The space after the name keeps a longer command that merely begins with this name from
    // passing.
    EXPECT_TRUE(help.out.starts_with("Usage: tavik " + name + " ")) << help.out;
    for (const std::string& line : split(help.out, '\n')) {
      // Counts characters instead of bytes by leaving out UTF-8 continuation bytes, which have the
      // form 10xxxxxx. The letter µ is C2 B5: C2 counts, B5 does not, so it takes one column.
      size_t columns = std::count_if(line.begin(), line.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
      });
      EXPECT_LE(columns, 79u) << line;
    }
    for (const std::string& arg : c.args)
      if (arg.starts_with("--")) {
        // The wave angle is the one option in the table that is not a frequency.
        std::string unit = arg == "--wave-angle" ? " DEG" : " MHZ";
        // The newlines on both sides require the option and its unit to stand alone on a line,
        // indented by two spaces. Short-yagi has no options, so nothing is looked for there.
        EXPECT_NE(help.out.find("\n  " + arg + unit + "\n"), std::string::npos) << arg;
      }
  }
}

// What the screens cannot refuse because they ask again: refused as a whole, before anything
// is written, at the first design that is wrong.
TEST(TavikCommands, RefuseASweepAtItsFirstWrongDesign) {
  struct Sweep {
    std::vector<std::string> args;
    std::string error;
  };
  // The errors name the design that fails, not the range: 28:32 is refused at 30, though 28 is
  // allowed, and a low sweep of 20:22 under a high of 21.5 fails at 22. The range -1:1 shows that
  // a value may begin with a minus sign. The tiny values 1e-300 and 1e-320 are above 0, so they
  // pass that limit and need a refusal of their own.
  const Sweep sweeps[] = {
      {{"zepp", "--frequency", "28:32"}, "tavik: --frequency 30: must be below 30 MHz"},
      {{"vertical", "--frequency", "-1:1"}, "tavik: --frequency -1: must be above 0 MHz"},
      {{"log-periodic", "--low", "14", "--high", "13:15:0.5"},
       "tavik: --high 13: must be above the lowest frequency (14.00 MHz)"},
      {{"log-periodic", "--low", "20:22", "--high", "21.5", "--format", "csv"},
       "tavik: --high 21.5: must be above the lowest frequency (22.00 MHz)"},
      {{"rhombic", "--frequency", "14.2", "--wave-angle", "1e-300"},
       "tavik: --wave-angle 1e-300: is so near 0 degrees that the lengths would not fit a number"},
      {{"wire-yagi", "--frequency", "1e-320"},
       "tavik: --frequency 1e-320: is so near 0 MHz that the lengths would not fit a number"},
      {{"short-yagi", "--frequency", "14.2"}, "tavik: unknown option '--frequency'"},
  };
  for (const Sweep& s : sweeps) {
    SCOPED_TRACE(s.error);
    Finished result = tavik(s.args);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(result.out, "");
    // Only the start is compared, which leaves room for more words on the line; the newline count
    // then holds the message to one line.
    EXPECT_TRUE(result.err.starts_with(s.error)) << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

}  // namespace
