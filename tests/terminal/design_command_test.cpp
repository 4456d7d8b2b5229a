// ORVA's and NURIK's designs from the command line: the report is what the printer or the
// page shows for the same answers, and CSV and JSON carry the same figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/format.hpp"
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
  EXPECT_EQ(runPiped({"python3", "-m", "json.tool"}, json.out).exitStatus, 0) << json.out;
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
  EXPECT_EQ(runPiped({"python3", "-m", "json.tool"}, json.out).exitStatus, 0) << json.out;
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

}  // namespace
