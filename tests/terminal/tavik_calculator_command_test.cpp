// Tavik's calculators from the command line against its screens in plain mode, for the same
// answers: the report is the screen's page of results, CSV holds the figures the page shows,
// and what a question refuses the command refuses in one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "console/format/format.hpp"
#include "tests/support/process.hpp"

using namespace suite_test;

namespace {

// The screens and the commands both run under this one environment, so their output can be
// compared byte for byte. The expected lines hold µ and Ω as UTF-8, which is the character set the
// locale names.
const std::map<std::string, std::string> environment = {{"PATH", "/usr/bin:/bin"},
                                                        {"LC_ALL", "C.UTF-8"}};

// The program's path goes in front of the arguments and standard input is empty, so a command has
// to work from its options alone. The list is taken by value: the insertion leaves the caller's
// case as it was, ready for a second run with more options.
Finished tavik(std::vector<std::string> args) {
  args.insert(args.begin(), builtProgram("tavik").string());
  return runPiped(args, "", environment);
}

// Both lists are copies, so a shared base such as the options of a place can be extended again and
// again without one case leaking into the next.
std::vector<std::string> with(std::vector<std::string> args, std::vector<std::string> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The last page of a plain run typed past the title page: the one its input ended on.
std::string lastPage(const std::string& typed) {
  // The leading newline is the answer to the title page, so what is typed begins at the main menu:
  // "15\n40\n75\n172\n" picks entry 15 and then gives three answers.
  Finished run = runPiped({builtProgram("tavik").string()}, "\n" + typed, environment);
  // An EXPECT and not an ASSERT, because GoogleTest's ASSERT macros return without a value and so
  // cannot stand in a function that returns one.
  EXPECT_EQ(run.exitStatus, 1) << run.err;  // the input ends at the screen's closing question
  std::vector<std::vector<std::string>> pages = plainPages(run.out);
  std::string page;
  // With no pages there is no last one, and back() on an empty vector is undefined. The empty
  // string returned instead makes the callers' searches for a non-empty text fail.
  if (pages.empty()) return page;
  // Each line gets its newline back, so callers can look for several lines in a row, or for one
  // whole line between two newlines.
  for (const std::string& line : pages.back()) page += line + "\n";
  return page;
}

// Splits at every comma and knows nothing of quotes, so it suits only a CSV whose values hold no
// commas themselves.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> result;
  // The added comma ends the last field. Without it getline would drop an empty field at the end:
  // "a,b," would give two fields, and with it gives "a", "b" and an empty third.
  std::istringstream in(line + ",");
  for (std::string field; std::getline(in, field, ',');) result.push_back(field);
  return result;
}

// The rows of a CSV, each field by its key.
std::vector<std::map<std::string, std::string>> csvRows(const std::string& csv) {
  std::istringstream lines(csv);
  std::string header;
  std::getline(lines, header);
  std::vector<std::string> keys = fields(header);
  std::vector<std::map<std::string, std::string>> rows;
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> values = fields(line);
    // A row of the wrong length is reported here but still returned, as the function has a value
    // to return. The loop below stops at the shorter of the two lists, so a short row lacks its
    // last keys and a long one loses its surplus.
    EXPECT_EQ(values.size(), keys.size()) << line;
    auto& row = rows.emplace_back();
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) row[keys[i]] = values[i];
  }
  return rows;
}

// A line of the page with a row's figures in it: {key:w:d} is the figure as the page writes
// a real, w:d; {key:hhmm} a time of whole minutes as the page writes it, 931 for 09:31.
std::string shownLine(std::string_view line, const std::map<std::string, std::string>& row) {
  std::string shown;
  for (size_t at = 0; at < line.size();) {
    size_t open = line.find('{', at);
    // No placeholder is left, so the rest of the line is literal. A line without any, such as the
    // one saying that no sunrise exists, comes through whole.
    if (open == std::string_view::npos) {
      shown += line.substr(at);
      break;
    }
    shown += line.substr(at, open - at);
    // Each opening brace in a template needs its closing one, since the next search starts right
    // after the place found here.
    size_t close = line.find('}', open);
    // The text between the braces splits at its colons: "frequency_khz:6:3" gives the key, 6 and
    // 3. For "sunrise_utc_min:hhmm" the third read finds nothing and decimals stays empty, which
    // does no harm because that branch never reads it.
    std::istringstream placeholder(std::string(line.substr(open + 1, close - open - 1)));
    std::string key, width, decimals;
    std::getline(placeholder, key, ':');
    std::getline(placeholder, width, ':');
    std::getline(placeholder, decimals, ':');
    // A key the row lacks becomes "?" and its name, which std::stol and std::stod both reject by
    // throwing std::invalid_argument. A renamed column therefore fails the test and cannot pass as
    // a figure.
    std::string value = row.count(key) ? row.at(key) : "?" + key;
    if (width == "hhmm") {
      long minutes = std::stol(value);
      // Whole hours move up two decimal places and the minutes fill them: 571 is 9 hours and 31
      // minutes, so 9 * 100 + 31 = 931. The division must come first, as it drops the minutes.
      // Nothing is padded, so 32 minutes past midnight stays 32.
      shown += std::to_string(minutes / 60 * 100 + minutes % 60);
    } else {
      // The CSV's figure is read back as a double and only then rounded as the page rounds it, so
      // the CSV may carry more digits than the page but must agree once rounded.
      shown += console::fixedReal(std::stod(value), std::stoi(width), std::stoi(decimals));
    }
    at = close + 1;
  }
  return shown + "\n";
}

// Each case runs the program three times: through the screens, as a report and as CSV. The page
// from the screens is the reference, and the other two are checked against it, so no expected
// figure is written down here.
TEST(TavikCalculatorCommands, TheFiguresAreTheScreens) {
  // The arguments are a command followed by pairs of option and value. The checks below rely on
  // that shape: the trace reads the first value at index 2, and the echo loop steps through the
  // pairs from index 1.
  struct Case {
    std::vector<std::string> args;
    std::string typed;               // from the main menu to the last answer
    std::vector<std::string> lines;  // of the page, with the row's figures in them
  };
  const std::vector<std::string> sunTimes = {" SunRise = {sunrise_utc_min:hhmm} UTC",
                                             " SunSet  = {sunset_utc_min:hhmm} UTC"};
  // The order here is inductance, capacitance, frequency, and the cases pick lines by index. Each
  // page shows the two given values first and the result last, so the inductance case takes 2, 1,
  // 0 reversed into capacitance, frequency, inductance.
  const std::vector<std::string> lcfLines = {" Inductance  <L> = {inductance_uh:6:6} µH",
                                             " Capacitance <C> = {capacitance_pf:6:6} pF",
                                             " Frequency   <F> = {frequency_khz:6:3} kHz"};
  // The lines that quarter-wave and half-wave pages share; each case appends its own line for the
  // length.
  const std::vector<std::string> lengthLines = {" Frequency  = {frequency_mhz:3:3} mhz",
                                                " Lambda     = {wavelength_m:3:3} meters",
                                                " Vel Factor = {velocity_factor:1:2}"};
  std::vector<std::string> spacings;
  // One line a gauge, with the gauge built into the keys: for 10 they are spacing_awg10_in and
  // spacing_awg10_cm. The order matters, since the lines are later searched for as one block.
  for (std::string gauge : {"10", "12", "14", "16", "18", "20"})
    spacings.push_back("  #" + gauge + "  =  {spacing_awg" + gauge + "_in:2:2} in  <{spacing_awg" +
                       gauge + "_cm:2:2} cm>");
  // Sunrise and sunset share menu entry 15, whose page shows both times. Negative values check
  // that a leading minus after an option is read as a number, and day 0.5 that a fraction below 1
  // is taken.
  const Case cases[] = {
      {{"sunrise", "--latitude", "40", "--longitude", "75", "--day", "172"},
       "15\n40\n75\n172\n",
       sunTimes},
      {{"sunset", "--latitude", "-34", "--longitude", "-151", "--day", "172"},
       "15\n-34\n-151\n172\n",
       sunTimes},
      {{"sunrise", "--latitude", "52.5", "--longitude", "-13.4", "--day", "0.5"},
       "15\n52.5\n-13.4\n0.5\n",
       sunTimes},
      {{"sunrise", "--latitude", "70", "--longitude", "0", "--day", "172"},
       "15\n70\n0\n172\n",
       {" No sunrise/sunset exist for data entered!"}},
      // The ends of each range are taken.
      {{"sunrise", "--latitude", "-90", "--longitude", "-180", "--day", "365"},
       "15\n-90\n-180\n365\n",
       {" No sunrise/sunset exist for data entered!"}},
      {{"sunrise", "--latitude", "0", "--longitude", "180", "--day", "1"},
       "15\n0\n180\n1\n",
       sunTimes},
      {{"matching-section", "--load", "50", "--source", "75"},
       "16\n50\n75\n",
       {" Source <Zo> = {source_ohm:4:2} Ω", " Load   <Zl> = {load_ohm:4:2} Ω",
        " Xfmr   <Zt> = {section_impedance_ohm:4:2} Ω"}},
      {{"sunspot-number", "--solar-flux", "150"},
       "17\n1\n150\n",
       {" Solar Flux     = {solar_flux_sfu:3:2}", " Sunspot Number = {sunspot_number:3:2}"}},
      {{"solar-flux", "--sunspot-number", "1e2"},
       "17\n2\n1e2\n",
       {" Sunspot Number = {sunspot_number:3:2}", " Solar Flux     = {solar_flux_sfu:3:2}"}},
      {{"lcf-frequency", "--inductance", "10", "--capacitance", "100"},
       "18\n3\n10\n100\n",
       lcfLines},
      {{"lcf-inductance", "--capacitance", "100", "--frequency", "7000"},
       "18\n1\n100\n7000\n",
       {lcfLines[2], lcfLines[1], lcfLines[0]}},
      {{"lcf-capacitance", "--inductance", "0.000001", "--frequency", "7000"},
       "18\n2\n0.000001\n7000\n",
       {lcfLines[0], lcfLines[2], lcfLines[1]}},
      {{"open-wire", "--impedance", "450"}, "19\n1\n450\n", spacings},
      {{"quarter-wave-line", "--frequency", "14.2", "--velocity-factor", "0.66"},
       "19\n2\n14.2\n0.66\n",
       with(lengthLines, {" 1/4 Wave   = {length_ft:3:3} ft  <{length_m:3:3} m>"})},
      {{"half-wave-line", "--frequency", "29.999", "--velocity-factor", "1"},
       "19\n3\n29.999\n1\n",
       with(lengthLines, {" Half Wave  = {length_ft:3:3} ft  <{length_m:3:3} m>"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[2]);
    std::string page = lastPage(c.typed);
    Finished report = tavik(c.args);
    // A failed ASSERT leaves the whole test, so the cases after this one do not run. The checks
    // that follow would mean little without a report.
    ASSERT_EQ(report.exitStatus, 0) << report.err;
    EXPECT_EQ(report.err, "");
    // This also shows that the report is not empty; an empty text would be found on any page by
    // the search below.
    EXPECT_TRUE(report.out.starts_with(" Tavik v1.7\n")) << report.out;
    // The report must stand on the page as one unbroken run of lines, while the page may hold more
    // around it, such as its closing question.
    EXPECT_NE(page.find(report.out), std::string::npos)
        << report.out << "--- is not on the page ---\n"
        << page;

    Finished csv = tavik(with(c.args, {"--format", "csv"}));
    ASSERT_EQ(csv.exitStatus, 0) << csv.err;
    std::vector<std::map<std::string, std::string>> rows = csvRows(csv.out);
    // The row is indexed from here on, so there must be exactly one; a single design gives a
    // single row.
    ASSERT_EQ(rows.size(), 1u) << csv.out;
    std::string results;
    for (const std::string& line : c.lines) results += shownLine(line, rows[0]);
    // The lines are joined before the search, so they must follow one another on the page in this
    // order with nothing between them.
    EXPECT_NE(page.find(results), std::string::npos) << results << "--- is not on the page ---\n"
                                                     << page;
    // Every option comes back as it was given.
    for (size_t i = 1; i + 1 < c.args.size(); i += 2) {
      // The option turns into the start of a column's name: "--velocity-factor" loses its two
      // dashes and becomes "velocity_factor".
      std::string option = c.args[i].substr(2);
      std::replace(option.begin(), option.end(), '-', '_');
      // Columns add a unit to the option's name, as load_ohm does for load, so a match on the
      // beginning is enough. The map is searched in the order of its keys, and the first match
      // counts.
      auto echoed = std::find_if(rows[0].begin(), rows[0].end(),
                                 [&](const auto& f) { return f.first.starts_with(option); });
      // This column begins with "west_", so the search by beginning cannot find it and it is
      // looked up by its full name.
      if (option == "longitude") echoed = rows[0].find("west_longitude_deg");
      ASSERT_NE(echoed, rows[0].end()) << option << csv.out;
      // Compared as numbers, because the spelling may change on the way: 1e2 and 100 are the same
      // answer. The equality is exact, so the CSV must not round what was given.
      EXPECT_EQ(std::stod(echoed->second), std::stod(c.args[i + 1])) << option;
    }
  }
}

TEST(TavikCalculatorCommands, WithoutSunriseTheTimesAreNull) {
  Finished json =
      tavik({"sunrise", "--latitude", "90", "--longitude", "0", "--day", "1", "--format", "json"});
  ASSERT_EQ(json.exitStatus, 0) << json.err;
  // The closing brace is part of the text, so these three must be the object's last members, in
  // this order.
  EXPECT_NE(json.out.find("\"sun\": \"none\",\n  \"sunrise_utc_min\": null,\n  "
                          "\"sunset_utc_min\": null\n}"),
            std::string::npos)
      << json.out;
  Finished rises = tavik(
      {"sunrise", "--latitude", "40", "--longitude", "75", "--day", "172", "--format", "json"});
  // A sunset smaller than the sunrise is right here: at 75 degrees west the sun sets after
  // midnight UTC, at minute 32, which is 00:32, while it rises at minute 571, 09:31.
  EXPECT_NE(rises.out.find("\"sun\": \"rises-and-sets\",\n  \"sunrise_utc_min\": 571,\n  "
                           "\"sunset_utc_min\": 32\n}"),
            std::string::npos)
      << rises.out;
}

// What a question refuses, with its message on the screen, the command refuses in one line
// with the reason that goes with that message; the first answer asked is the first refused.
TEST(TavikCalculatorCommands, RefuseWhatTheScreensRefuse) {
  struct Case {
    std::vector<std::string> args;
    std::string typed;    // from the main menu to the refused answer
    std::string message;  // the screen's
    std::string error;    // the command's, after "tavik: "
  };
  const std::vector<std::string> sun = {"sunrise", "--latitude", "40", "--longitude", "75"};
  // The two wordings of a refusal need not name the same bound: for day 0 the screen says ">= 1"
  // and the command "above 0". Each is therefore written out in full, and neither is derived from
  // the other.
  const Case cases[] = {
      {{"sunrise", "--latitude", "90.5", "--longitude", "0", "--day", "1"},
       "15\n90.5\n",
       " Entry error!  Must be <= 90",
       "--latitude 90.5: must be 90 degrees at most"},
      {{"sunrise", "--latitude", "-90.01", "--longitude", "0", "--day", "1"},
       "15\n-90.01\n",
       " Entry error!  Must be > -90",
       "--latitude -90.01: must be -90 degrees at least"},
      {{"sunrise", "--latitude", "40", "--longitude", "-181", "--day", "1"},
       "15\n40\n-181\n",
       " Entry error!  Must be > -180",
       "--longitude -181: must be -180 degrees at least"},
      {{"sunset", "--latitude", "40", "--longitude", "180.5", "--day", "1"},
       "15\n40\n180.5\n",
       " Entry error!  Must be <= 180",
       "--longitude 180.5: must be 180 degrees at most"},
      {with(sun, {"--day", "366"}), "15\n40\n75\n366\n", " Entry error!  Must be <= 365",
       "--day 366: must be 365 at most"},
      {with(sun, {"--day", "0"}), "15\n40\n75\n0\n", " Entry error!  Must be >= 1",
       "--day 0: must be above 0"},
      // Both wrong: the latitude is asked first.
      {{"sunrise", "--day", "0", "--longitude", "0", "--latitude", "91"},
       "15\n91\n",
       " Entry error!  Must be <= 90",
       "--latitude 91: must be 90 degrees at most"},
      {{"matching-section", "--load", "-50", "--source", "50"},
       "16\n-50\n",
       " Entry error!  Must be > 0",
       "--load -50: must be above 0 ohms"},
      {{"matching-section", "--load", "50", "--source", "0"},
       "16\n50\n0\n",
       " Entry error!  Must be > 0",
       "--source 0: must be above 0 ohms"},
      {{"matching-section", "--load", "1e300", "--source", "1e300"},
       "16\n1e300\n1e300\n",
       " Entry error!  Too large",
       "--source 1e300: is so large that the section's impedance would not fit a number"},
      {{"sunspot-number", "--solar-flux", "64.9"},
       "17\n1\n64.9\n",
       " Entry error!  Must be >= 65",
       "--solar-flux 64.9: must be 65 at least"},
      {{"sunspot-number", "--solar-flux", "-5"},
       "17\n1\n-5\n",
       " Entry error!  Must be >= 65",
       "--solar-flux -5: must be 65 at least"},
      {{"solar-flux", "--sunspot-number", "-1"},
       "17\n2\n-1\n",
       " Entry error!  Must be >= 1",
       "--sunspot-number -1: must be 1 at least"},
      {{"solar-flux", "--sunspot-number", "1e200"},
       "17\n2\n1e200\n",
       " Entry error!  Too large",
       "--sunspot-number 1e200: is so large that the solar flux would not fit a number"},
      {{"lcf-frequency", "--inductance", "0", "--capacitance", "100"},
       "18\n3\n0\n",
       " Entry error!  Must be > 0",
       "--inductance 0: must be above 0 µH"},
      {{"lcf-frequency", "--inductance", "10", "--capacitance", "-1"},
       "18\n3\n10\n-1\n",
       " Entry error!  Must be > 0",
       "--capacitance -1: must be above 0 pF"},
      {{"lcf-frequency", "--inductance", "1e-320", "--capacitance", "100"},
       "18\n3\n1e-320\n",
       " Entry error!  Too small",
       "--inductance 1e-320: is too small for the figures to fit a number"},
      {{"lcf-frequency", "--inductance", "1e-200", "--capacitance", "1e-200"},
       "18\n3\n1e-200\n1e-200\n",
       " Entry error!  Too small",
       "--capacitance 1e-200: is too small for the figures to fit a number"},
      {{"lcf-inductance", "--capacitance", "100", "--frequency", "1e306"},
       "18\n1\n100\n1e306\n",
       " Entry error!  Too large",
       "--frequency 1e306: is too large for the figures to fit a number"},
      {{"lcf-capacitance", "--inductance", "10", "--frequency", "-7000"},
       "18\n2\n10\n-7000\n",
       " Entry error!  Must be > 0",
       "--frequency -7000: must be above 0 kHz"},
      {{"open-wire", "--impedance", "0"},
       "19\n1\n0\n",
       " Entry error!  Must be > 0",
       "--impedance 0: must be above 0 ohms"},
      {{"open-wire", "--impedance", "1e6"},
       "19\n1\n1e6\n",
       " Entry error!  Too large",
       "--impedance 1e6: is so large that the spacings would not fit a number"},
      {{"quarter-wave-line", "--frequency", "30", "--velocity-factor", "0.66"},
       "19\n2\n30\n",
       " Entry error!  Must be < 30",
       "--frequency 30: must be below 30 MHz"},
      {{"half-wave-line", "--frequency", "-7", "--velocity-factor", "0.66"},
       "19\n3\n-7\n",
       " Entry error!  Must be > 0",
       "--frequency -7: must be above 0 MHz"},
      {{"quarter-wave-line", "--frequency", "14.2", "--velocity-factor", "1.01"},
       "19\n2\n14.2\n1.01\n",
       " Entry error!  Must be <= 1.0",
       "--velocity-factor 1.01: must be 1.0 at most"},
      {{"half-wave-line", "--frequency", "14.2", "--velocity-factor", "0.09"},
       "19\n3\n14.2\n0.09\n",
       " Entry error!  Must be >= 0.1",
       "--velocity-factor 0.09: must be 0.1 at least"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::string page = lastPage(c.typed);
    // The newlines on both sides demand the message as a line of its own, so "Must be > 0" cannot
    // be found inside a longer line.
    EXPECT_NE(page.find("\n" + c.message + "\n"), std::string::npos) << page;
    Finished refused = tavik(c.args);
    // Status 2 marks a refused command line, apart from the 1 with which a screen run ends when
    // its input runs out.
    EXPECT_EQ(refused.exitStatus, 2);
    EXPECT_EQ(refused.out, "");
    // Equality, not a search: one line on standard error and nothing else, with the option and the
    // value as they were typed.
    EXPECT_EQ(refused.err, "tavik: " + c.error + "\n");
  }
}

// What the screens take otherwise (0 to leave, a fraction of a sunspot to go back to the
// menu) or a command line alone can get wrong.
TEST(TavikCalculatorCommands, RefuseWhatOnlyACommandLineGives) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<std::string> sun = {"sunrise", "--latitude", "40", "--longitude", "75"};
  // In "1:366" the end of a sweep is out of range, and the error names that value alone. The sweep
  // from 1e305 to 1e306 in steps of 9e305 already fails at its first value, which is written back
  // as 1e+305. A value of 1e309 is beyond a double, so it is refused as a number before any
  // figures come into it.
  const Case cases[] = {
      {{"matching-section", "--load", "0", "--source", "50"}, "--load 0: must be above 0 ohms"},
      {{"sunspot-number", "--solar-flux", "0"}, "--solar-flux 0: must be 65 at least"},
      {{"solar-flux", "--sunspot-number", "0.5"}, "--sunspot-number 0.5: must be 1 at least"},
      {{"solar-flux", "--sunspot-number", "0"}, "--sunspot-number 0: must be 1 at least"},
      {sun, "--day: is required (or --date)"},
      {with(sun, {"--day", "3", "--date", "2026-01-03"}),
       "--date 2026-01-03: is given with --day: give one of the two"},
      {with(sun, {"--date", "2026-02-29"}),
       "--date 2026-02-29: is not a date of the calendar as YYYY-MM-DD"},
      {with(sun, {"--date", "2026-13-01"}),
       "--date 2026-13-01: is not a date of the calendar as YYYY-MM-DD"},
      {with(sun, {"--date", "2026-1-1"}),
       "--date 2026-1-1: is not a date of the calendar as YYYY-MM-DD"},
      {with(sun, {"--date", "21.12.2026"}),
       "--date 21.12.2026: is not a date of the calendar as YYYY-MM-DD"},
      {with(sun, {"--date", "2024-12-31"}),
       "--date 2024-12-31: is day 366 of its year, and the day must be 365 at most"},
      {with(sun, {"--day", "1:366"}), "--day 366: must be 365 at most"},
      {with(sun, {"--day", "June"}), "--day June: is not a number"},
      {{"lcf-inductance", "--capacitance", "100", "--frequency", "1e309"},
       "--frequency 1e309: is too large a number"},
      // A sweep's values are read as the questions read them, beyond a float's range too.
      {{"lcf-inductance", "--capacitance", "100", "--frequency", "1e305:1e306:9e305"},
       "--frequency 1e+305: is too small for the figures to fit a number"},
      {{"lcf-inductance", "--capacitance", "100", "--frequency", "7 kHz"},
       "--frequency 7 kHz: is not a number"},
      {{"open-wire"}, "--impedance: is required"},
      {{"open-wire", "--impedance", "300", "--table", "wires"}, "--table wires: is not gauges"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    Finished refused = tavik(c.args);
    EXPECT_EQ(refused.exitStatus, 2);
    // Nothing may reach standard output, even from a sweep whose first values are good, as in
    // "1:366".
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "tavik: " + c.error + "\n");
  }
}

TEST(TavikCalculatorCommands, TheDateGivesItsDayOfTheYear) {
  struct Case {
    std::string date, day;
  };
  // The pairs turn on leap years. March 1 is 31 + 28 + 1 = 60 in 2026 but 61 in 2024. 1900 has no
  // leap day, being divisible by 100 and not by 400, so it gives 60 too. 2000 has one, which makes
  // December 30 day 365, the last day the command takes.
  const Case cases[] = {{"2026-01-01", "1"},   {"2026-03-01", "60"},  {"2024-03-01", "61"},
                        {"2024-02-29", "60"},  {"2026-12-21", "355"}, {"2026-12-31", "365"},
                        {"2000-12-30", "365"}, {"1900-03-01", "60"}};
  const std::vector<std::string> place = {"sunrise", "--latitude", "52.5", "--longitude", "-13.4"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    Finished byDate = tavik(with(place, {"--date", c.date}));
    Finished byDay = tavik(with(place, {"--day", c.day}));
    ASSERT_EQ(byDate.exitStatus, 0) << byDate.err;
    // The reports must be the same to the byte, so the report itself cannot tell whether a date or
    // a day was given.
    EXPECT_EQ(byDate.out, byDay.out);
    std::vector<std::map<std::string, std::string>> dated =
        csvRows(tavik(with(place, {"--date", c.date, "--format", "csv"})).out);
    std::vector<std::map<std::string, std::string>> numbered =
        csvRows(tavik(with(place, {"--day", c.day, "--format", "csv"})).out);
    ASSERT_EQ(dated.size(), 1u);
    ASSERT_EQ(numbered.size(), 1u);
    // Only the CSV keeps the difference: its date column holds the date as given, and is empty
    // when the day was given by number.
    EXPECT_EQ(dated[0]["date"], c.date);
    EXPECT_EQ(numbered[0]["date"], "");
    // With that one column removed from both rows, all the rest must match, the times and the
    // echoed options included.
    dated[0].erase("date");
    numbered[0].erase("date");
    EXPECT_EQ(dated[0], numbered[0]);
  }
}

// A sweep gives one row a value, each the row of that value given alone.
TEST(TavikCalculatorCommands, ASweepIsTheDesignsOfItsValues) {
  // The values must be whole numbers at even steps, as the sweep's step is worked out from the
  // first two alone.
  struct Case {
    std::vector<std::string> args;
    std::string option;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {{"lcf-frequency", "--inductance", "10"}, "--capacitance", {"50", "75", "100"}},
      {{"sunrise", "--latitude", "52.5", "--longitude", "-13.4"}, "--day", {"1", "92", "183"}},
      {{"open-wire"}, "--impedance", {"300", "450", "600"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    // A sweep is written first:last:step, so 50, 75, 100 becomes "50:100:25", and days 1, 92, 183
    // become "1:183:91".
    std::string range = c.values.front() + ":" + c.values.back() + ":" +
                        std::to_string(std::stoi(c.values[1]) - std::stoi(c.values[0]));
    Finished swept = tavik(with(c.args, {c.option, range, "--format", "csv"}));
    ASSERT_EQ(swept.exitStatus, 0) << swept.err;
    std::string alone;
    for (size_t i = 0; i < c.values.size(); ++i) {
      std::string csv = tavik(with(c.args, {c.option, c.values[i], "--format", "csv"})).out;
      // The header is kept from the first run only; from later ones everything up to the first
      // newline is cut, which leaves the bare row to append.
      alone += i == 0 ? csv : csv.substr(csv.find('\n') + 1);
    }
    // Comparing the text itself also holds the sweep to the same header, the same order of rows
    // and the same digits as the single runs.
    EXPECT_EQ(swept.out, alone);
  }
  // The spacings' table: a row a gauge of each impedance, after the impedance.
  Finished gauges =
      tavik({"open-wire", "--impedance", "450:600:150", "--table", "gauges", "--format", "csv"});
  std::vector<std::map<std::string, std::string>> rows = csvRows(gauges.out);
  // Two impedances, 450 and 600, times six gauges make 12 rows. The checks below index rows 0 and
  // 6, so the count has to hold first.
  ASSERT_EQ(rows.size(), 12u) << gauges.out;
  // The first row pins the order, impedance before gauge, and a spacing with all its digits, which
  // the page would round to two decimals.
  EXPECT_EQ(rows[0]["impedance_ohm"] + " #" + rows[0]["gauge_awg"] + " " + rows[0]["spacing_in"],
            "450 #10 2.260936596142552");
  // Row 6 is the first after the six gauges of 450 ohms, so it belongs to 600 ohms. It is rounded
  // with the width and decimals the page uses for spacings.
  EXPECT_EQ(console::fixedReal(std::stod(rows[6]["spacing_cm"]), 2, 2), "20.32");
}

// Each command's own help, its usage lines too, fits an 80-column terminal, and says which
// sign the longitude takes.
TEST(TavikCalculatorCommands, EachHelpFitsAnEightyColumnTerminal) {
  for (std::string name :
       {"sunrise", "sunset", "matching-section", "sunspot-number", "solar-flux", "lcf-frequency",
        "lcf-inductance", "lcf-capacitance", "open-wire", "quarter-wave-line", "half-wave-line"}) {
    SCOPED_TRACE(name);
    Finished help = tavik({name, "--help"});
    ASSERT_EQ(help.exitStatus, 0) << help.err;
    // The usage line must go on straight to an option, so a command's help cannot be the program's
    // general one.
    EXPECT_TRUE(help.out.starts_with("Usage: tavik " + name + " --")) << help.out;
    std::istringstream text(help.out);
    for (std::string line; std::getline(text, line);) {
      // Counts characters, not bytes, by skipping UTF-8 continuation bytes, whose top two bits are
      // 10. µ is 0xc2 0xb5: the first byte counts, and 0xb5 & 0xc0 is 0x80, so the second does
      // not. This equals columns as long as each character is one column wide.
      auto columns = std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
      });
      // The limit is 79, which keeps the last of the 80 columns free.
      EXPECT_LE(columns, 79) << line;
    }
    // The prefix picks out sunrise and sunset, but sunspot-number starts the same way and takes no
    // longitude, so it is left out by name.
    if (name.starts_with("sun") && name != "sunspot-number") {
      EXPECT_NE(help.out.find("WEST positive (east negative)"), std::string::npos) << help.out;
    }
  }
}

}  // namespace
