// ORVA's and NURIK's designs from the command line: the report is what the printer or the
// page shows for the same answers, and CSV and JSON carry the same figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/format/format.hpp"
#include "tests/support/json_text.hpp"
#include "tests/support/process.hpp"

using namespace suite_test;

namespace {

Finished command(std::string_view program, std::vector<std::string> args) {
  args.insert(args.begin(), builtProgram(program).string());
  return runPiped(args, "");
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> result;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) result.push_back(field);
  return result;
}

// The figures of a line as free-format numbers show them.
std::vector<std::string> numbers(const std::string& text) {
  std::vector<std::string> found;
  std::regex number("-?[0-9]*\\.?[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

std::string freeFormatted(const std::string& value) {
  std::string text = console::freeFormat(std::stof(value));
  return text.substr(1, text.size() - 2);
}

TEST(OrvaCommand, TheReportIsThePrintedPageOfTheSameAnswers) {
  for (auto [frequency, height] : {std::pair{"7.2", "30"}, {"14.2", "35"}, {"450", "1000"}}) {
    SCOPED_TRACE(std::string(frequency) + " MHz at " + height + " ft");
    TempDir dir;
    // 3: print menu, 1: LPT1, then 4 ends.
    Finished pages = runPiped({builtProgram("orva").string()},
                              std::string(frequency) + "\n" + height + "\n3\n1\n4\n",
                              {{"LPT1", (dir / "paper").string()}, {"PATH", "/usr/bin:/bin"}});
    ASSERT_EQ(pages.exitStatus, 0) << pages.err;
    std::string paper = dir.read("paper").value_or("");
    std::erase(paper, '\r');
    std::erase(paper, '\f');
    Finished report = command("orva", {"--frequency", frequency, "--height", height});
    EXPECT_EQ(report.exitStatus, 0) << report.err;
    EXPECT_EQ(report.err, "");
    EXPECT_EQ(report.out, paper);
    EXPECT_NE(report.out.find("INVERTED VEE DESIGN PROGRAM"), std::string::npos);
  }
}

TEST(OrvaCommand, CsvAndJsonHaveTheReportsFigures) {
  Finished report = command("orva", {"--frequency", "14.2", "--height", "35"});
  Finished csv = command("orva", {"--frequency", "14.2", "--height", "35", "--format", "csv"});
  Finished json = command("orva", {"--frequency", "14.2", "--height", "35", "--format", "json"});
  ASSERT_EQ(csv.exitStatus, 0) << csv.err;
  ASSERT_EQ(json.exitStatus, 0) << json.err;
  EXPECT_EQ(jsonFault(json.out), "") << json.out;
  std::istringstream lines(csv.out);
  std::string header, row, extra;
  std::getline(lines, header);
  std::getline(lines, row);
  EXPECT_FALSE(std::getline(lines, extra)) << "one row";
  EXPECT_EQ(header,
            "frequency_mhz,height_ft,total_length_ft,total_length_in,leg_length_ft,"
            "leg_length_in,wavelength_ft,impedance_ohm,vswr");
  std::vector<std::string> f = fields(row);
  ASSERT_EQ(f.size(), 9u);
  // The report's figures in order: frequency, total ft and in, leg ft and in, ohms, VSWR
  // (then "TO 1", and the note's "90 to 120", "110").
  std::vector<std::string> shown = numbers(report.out);
  ASSERT_GE(shown.size(), 7u) << report.out;
  const size_t csvColumn[] = {0, 2, 3, 4, 5, 7, 8};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(freeFormatted(f[csvColumn[i]]), shown[i]) << header;
    std::string key = fields(header)[csvColumn[i]];
    EXPECT_TRUE(
        std::regex_search(json.out, std::regex("\"" + key + "\": " + f[csvColumn[i]] + "[,\n]")))
        << key << json.out;
  }
  EXPECT_EQ(f[2] + "/" + f[3] + "/" + f[7] + "/" + f[8], "32.9/394.8/65/1.3");
}

TEST(NurikCommand, TheReportIsThePagesTableAndCsvItsFigures) {
  Finished plain =
      runPiped({builtProgram("nurik").string()}, "146\nM\n", {{"PATH", "/usr/bin:/bin"}});
  std::vector<std::vector<std::string>> pages = plainPages(plain.out);
  ASSERT_GE(pages.size(), 2u);
  const std::vector<std::string>& page = pages[1];  // waiting for R or M
  auto first = std::find_if(page.begin(), page.end(),
                            [](const std::string& l) { return l.starts_with("DESIGN"); });
  ASSERT_NE(first, page.end());
  std::string table;
  for (auto line = first; line != page.begin() + 19; ++line) table += *line + "\n";

  Finished report = command("nurik", {"--frequency", "146"});
  EXPECT_EQ(report.exitStatus, 0) << report.err;
  EXPECT_EQ(report.out, table);

  Finished csv = command("nurik", {"--frequency", "146", "--format", "csv"});
  std::vector<std::string> row = fields(csv.out.substr(csv.out.find('\n') + 1));
  ASSERT_EQ(row.size(), 10u) << csv.out;
  std::vector<std::string> computed = numbers(page[13]), pvc = numbers(page[18]);
  EXPECT_EQ(computed, (std::vector<std::string>{freeFormatted(row[0]), freeFormatted(row[2]),
                                                freeFormatted(row[3]), freeFormatted(row[4]),
                                                freeFormatted(row[5])}));
  EXPECT_EQ(pvc, (std::vector<std::string>{freeFormatted(row[0]), freeFormatted(row[6]),
                                           freeFormatted(row[7]), freeFormatted(row[8]),
                                           freeFormatted(row[9])}));
  Finished json = command("nurik", {"--frequency", "146", "--format", "json"});
  EXPECT_EQ(jsonFault(json.out), "") << json.out;
  EXPECT_NE(json.out.find("\"radiator_in\": " + row[3] + ","), std::string::npos) << json.out;
}

TEST(DesignCommands, RefuseWhatTheQuestionsRefuse) {
  struct Case {
    std::string_view program;
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {"orva", {"--frequency", "1.79", "--height", "30"}, "--frequency 1.79: is not from 1.8"},
      {"orva", {"--frequency", "450.1", "--height", "30"}, "--frequency 450.1: is not from"},
      {"orva", {"--frequency", "7", "--height", "0.5"}, "--height 0.5: is not from 1 to 1000"},
      {"orva", {"--frequency", "7", "--height", "1001"}, "--height 1001: is not from 1 to"},
      {"orva", {"--frequency", "seven", "--height", "30"}, "--frequency seven: is not a number"},
      {"orva", {"--height", "30"}, "--frequency: is required"},
      {"orva", {"--frequency", "7"}, "--height: is required"},
      {"orva", {"--frequency", "7", "--height", "30", "--format", "pdf"}, "--format pdf: is not"},
      {"orva", {"--frequency", "7", "--height", "30", "--elements", "3"}, "unknown option"},
      {"nurik", {"--frequency", "0"}, "--frequency 0: gives the J-pole no dimensions"},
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
  const Case cases[] = {
      {{"--frequency", "1.79", "--height", "x"},
       "orva: --frequency 1.79: is not from 1.8 to 450 MHz\n"},
      {{"--height", "0", "--frequency", "0"}, "orva: --frequency 0: is not from 1.8 to 450 MHz\n"},
      {{"--frequency", "451"}, "orva: --frequency 451: is not from 1.8 to 450 MHz\n"},
      {{"--height", "1e39", "--frequency", "7"}, "orva: --height 1e39: is too large a number\n"},
      {{"--frequency", "7", "--height", "1001"}, "orva: --height 1001: is not from 1 to 1000 ft\n"},
  };
  for (const Case& c : cases) {
    Finished result = command("orva", c.args);
    EXPECT_EQ(result.exitStatus, 2) << c.error;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.error);
  }
}

// The report comes from the number read, however long the text that gives it (a question
// would take only the first 255 characters of it).
TEST(NurikCommand, TheReportOfALongFrequencyText) {
  Finished report = command("nurik", {"--frequency", "146"});
  ASSERT_EQ(report.exitStatus, 0) << report.err;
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
  const Case cases[] = {
      {{"folded-dipole", "--frequency", "144"}, "2\nY\n144\n"},
      {{"folded-dipole", "--frequency", "10"}, "2\nY\n10\n"},  // a "%" on the page
      {{"t-match", "--frequency", "2304"}, "4\nY\n2304\n"},
      {{"t-match", "--frequency", "100"}, "4\nY\n100\n"},  // in no band
      {{"balun", "--frequency", "432", "--coax", "RG-8/U", "--velocity-factor", ".66"},
       "3\nN\nY\n432\nRG-8/U\n.66\n"},
      {{"wavelengths"}, "6\n"},
  };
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
    EXPECT_GT(shown.size(), 300u);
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
  const std::string wrapping = std::string(240, '0') + "144";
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
  std::string row = dipole.out.substr(dipole.out.find('\n') + 1);
  std::vector<std::string> f = fields(row.substr(0, row.size() - 1));
  ASSERT_EQ(f.size(), 9u) << dipole.out;
  const char* const masks[] = {"####.##", "####.##", "###.###", "#####.##", "###.###",
                               "###.##",  "###.##",  "###.###", "###.###"};
  std::string shown;
  for (size_t i = 1; i < f.size(); ++i) shown += console::masked(masks[i], std::stof(f[i])) + "|";
  EXPECT_EQ(shown, "2081.89| 81.964|  984.73| 38.769| 41.64|208.19|  1.639|  8.196|");

  Finished tMatch = command("quendral", {"t-match", "--frequency", "144", "--format", "csv"});
  EXPECT_TRUE(tMatch.out.ends_with(
      "\n144,2081.892,81.96409,984.7349,38.769093,4.765 mm  or   0.187 ins,246,9,"
      "4.765 mm  or   0.187 ins\n"))
      << tMatch.out;
  Finished balun = command("quendral", {"balun", "--frequency", "144", "--coax", "\"A, B\"",
                                        "--velocity-factor", ".66", "--format", "json"});
  EXPECT_EQ(jsonFault(balun.out), "") << balun.out;
  EXPECT_NE(balun.out.find("\"coax\": \"A, B\""), std::string::npos) << balun.out;
  EXPECT_NE(balun.out.find("\"balun_length_mm\": 687,"), std::string::npos) << balun.out;
  EXPECT_NE(balun.out.find("\"balun_length_in\": 27\n"), std::string::npos) << balun.out;
  Finished bands = command("quendral", {"wavelengths", "--format", "csv"});
  EXPECT_EQ(std::count(bands.out.begin(), bands.out.end(), '\n'), 8) << bands.out;
  EXPECT_NE(bands.out.find("\n432,70 CM   Band,693.96405,27.321419\n"), std::string::npos)
      << bands.out;
}

TEST(CalculatorCommands, RefuseWhatTheQuestionsRefuse) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<std::string> balun = {"balun", "--coax", "RG-58/U"};
  auto with = [](std::vector<std::string> args, std::initializer_list<std::string> more) {
    args.insert(args.end(), more);
    return args;
  };
  const std::vector<std::string> coaxless = {"balun", "--frequency", "432", "--velocity-factor",
                                             ".66"};
  const Case cases[] = {
      {{"folded-dipole", "--frequency", "0"}, "--frequency 0: THE FREQUENCY MUST BE MORE THAN 0"},
      {{"t-match", "--frequency", "-3"}, "--frequency -3: THE FREQUENCY MUST BE MORE THAN 0"},
      {{"folded-dipole", "--frequency", "1e-38"}, "--frequency 1e-38: THE FREQUENCY IS TOO SMALL"},
      {{"t-match", "--frequency", "x"}, "--frequency x: is not a number"},
      {{"t-match"}, "--frequency: is required"},
      {{"folded-dipole", "--frequency", "144", "--format", "txt"}, "--format txt: is not"},
      {with(balun, {"--frequency", "144"}), "--velocity-factor: is required"},
      {with(balun, {"--frequency", "144", "--velocity-factor", "1e38"}),
       "--velocity-factor 1e38: THE VELOCITY FACTOR IS OUT OF RANGE"},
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
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}
