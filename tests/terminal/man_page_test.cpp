// antenna-suite(7) lists each program's questions in the order they come, and says which
// take a line and which a single key. Each program is walked through those lists in plain
// mode, answering as the page says, and must ask exactly those questions, in that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/process.hpp"

using namespace suite_test;

namespace {

// walk() compares `text` with the end of a page's row and uses `key` to decide whether the answer
// gets a line end, so a wrong value in either shows up as a failed walk.
struct Question {
  std::string text;  // as the row of the page ends
  bool key = false;  // a single key, without a line end
};

// program -> subsection -> its questions, from the page's source.
using Protocol = std::map<std::string, std::map<std::string, std::vector<Question>>>;

// Takes off one outer pair of quotes and leaves other text unchanged. The size test matters for a
// lone quote, which is both front and back and would make size() - 2 wrap round.
std::string unquoted(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  return text;
}

// The question as the page shows it: the page's source writes the two characters of Tavik's
// prompts that are not ASCII as roff escapes.
std::string rendered(std::string text) {
  // In the source file each backslash is doubled, so the text searched for is the four characters
  // \(*W or \(mc.
  const std::pair<std::string, std::string> escapes[] = {{"\\(*W", "Ω"}, {"\\(mc", "µ"}};
  // The search starts again from the beginning after each replacement. It ends because no
  // replacement character contains an escape.
  for (const auto& [escape, character] : escapes)
    for (size_t at; (at = text.find(escape)) != std::string::npos;)
      text.replace(at, escape.size(), character);
  return text;
}

// Goes through the page once, carrying the current section and subsection along, and files each
// question under both. The order of the questions in a list is the order on the page, which is
// what the indexes in the walks count on.
Protocol readProtocol() {
  std::ifstream page(SUITE_SOURCE_DIR "/man/antenna-suite.7");
  // An ASSERT cannot be used in a function that returns a value. If the file is missing the
  // protocol comes back empty, and walk() stops at its section check.
  EXPECT_TRUE(page.good()) << "no antenna-suite.7";
  std::vector<std::string> lines;
  // All lines are read first because recognising a question means looking two lines ahead.
  for (std::string line; std::getline(page, line);) lines.push_back(line);
  Protocol protocol;
  std::string section, subsection;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // The macro and its blank take four characters, so .SS "Start" and .SS Start both give Start.
    if (line.starts_with(".SH ")) section = unquoted(line.substr(4));
    if (line.starts_with(".SS ")) subsection = unquoted(line.substr(4));
    // A question is three lines: .TP, then .B with a quoted text, then its kind. The bound keeps
    // both look-ahead lines in range. A .TP item whose .B text is not quoted is passed over, which
    // shifts the indexes of the questions after it.
    if (line == ".TP" && i + 2 < lines.size() && lines[i + 1].starts_with(".B \"")) {
      std::string kind = lines[i + 2];
      // A kind that is neither fails the test but is still recorded, as a line, so the questions
      // after it keep their indexes.
      EXPECT_TRUE(kind.starts_with("Line") || kind.starts_with("Key"))
          << "neither a line nor a key: " << lines[i + 1];
      // The entry for a section is created by its first question, so a heading without questions
      // counts as no section in walk().
      protocol[section][subsection].push_back(
          {rendered(unquoted(lines[i + 1].substr(3))), kind.starts_with("Key")});
    }
  }
  return protocol;
}

// A stretch of a walk: answers to the questions of one subsection, from its item `first`.
struct Stretch {
  std::string subsection;
  // Counted from 0: {"Start", 1, {"2"}} passes over the first question of Start and answers the
  // second with 2.
  size_t first;
  // Written without line ends; walk() adds them where the page asks for a line.
  std::vector<std::string> answers;
};

// Only leading blanks go. A blank or empty row has no start, and substr would throw on npos.
std::string trimmed(const std::string& row) {
  size_t start = row.find_first_not_of(' ');
  return start == std::string::npos ? "" : row.substr(start);
}

// First turns the stretches into the expected questions and one input string, then runs the
// program once and compares page k with question k. All the input is there from the start, so one
// surplus or lacking answer puts every later page out of step.
void walk(const std::string& program, const std::vector<Stretch>& stretches,
          const std::map<std::string, std::string>& environment = {}) {
  SCOPED_TRACE(program);
  Protocol protocol = readProtocol();
  std::string section = program;
  // Sections are looked up in capitals: "tavik" finds TAVIK.
  std::transform(section.begin(), section.end(), section.begin(), ::toupper);
  ASSERT_TRUE(protocol.count(section)) << "no section " << section;
  std::vector<std::string> asked;
  std::string input;
  for (const Stretch& s : stretches) {
    // A subsection name that the page does not have yields an empty list here, and so is reported
    // as too few questions by the next check.
    const std::vector<Question>& questions = protocol[section][s.subsection];
    ASSERT_LE(s.first + s.answers.size(), questions.size()) << "too few in " << s.subsection;
    for (size_t i = 0; i < s.answers.size(); ++i) {
      const Question& q = questions[s.first + i];
      asked.push_back(q.text);
      // "432" for a line adds 432 and a line end, "Y" for a key adds the one character.
      input += s.answers[i] + (q.key ? "" : "\n");
    }
  }
  TempDir dir;
  std::map<std::string, std::string> env = environment;
  // Set after the caller's variables, so it wins. Nothing is written to this folder, so no MENU is
  // found to take the program's place.
  env["PATH"] = (dir / "bin").string();
  Finished result = runPiped({builtProgram(program).string()}, input, env);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  std::vector<std::vector<std::string>> pages = plainPages(result.out);
  // A page for each question, and the last page at the end.
  ASSERT_EQ(pages.size(), asked.size() + 1) << result.out;
  for (size_t k = 0; k < asked.size(); ++k) {
    // The question may stand on any row, with other text before it but nothing after it.
    bool found = std::any_of(pages[k].begin(), pages[k].end(), [&](const std::string& row) {
      return trimmed(row).ends_with(asked[k]);
    });
    EXPECT_TRUE(found) << "page " << k << " does not ask \"" << asked[k] << "\"";
  }
}

// The first question of Start is answered once; each menu item then leads back to the second, the
// menu itself. The 44 answers must give 45 pages.
TEST(ManPageProtocol, Quendral) {
  walk("quendral",
       {
           {"Start", 0, {"y", "1"}},
           {"Yagi design (menu 1)",
            0,
            {"432", "10", "M", "4", "20", "1", "Y", "N", "Y", "Y", "M", "3", "Y", "Y", "Y"}},
           {"Start", 1, {"2"}},
           {"Folded dipole (menu 2)", 0, {"Y", "1296", "N", "Y", "Y"}},
           {"Start", 1, {"3"}},
           {"Coax balun (menu 3)", 0, {"Y", "Y", "144", "RG-8", "0.66", "N"}},
           {"Start", 1, {"4"}},
           {"T-match (menu 4)", 0, {"Y", "432", "Y"}},
           {"Start", 1, {"5"}},
           {"Check-out procedure (menu 5)", 0, {"Y"}},
           {"Start", 1, {"6"}},
           {"Wavelength table (menu 6)", 0, {"Y"}},
           {"Start", 1, {"7"}},
           {"Sources of materials (menu 7)", 0, {"Y", "Y", "Y"}},
           {"Start", 1, {"8"}},
           {"End (menu 8)", 0, {"Y"}},
       });
}

// Two refusals: the answer 49 in the design, left with Y, and a hard copy that cannot be written,
// left with A. Both lead back to the menu.
TEST(ManPageProtocol, QuendralRefusals) {
  // Only the folder above is created; no-such-folder inside it is not, so the report's file cannot
  // be opened.
  TempDir printer;
  walk("quendral",
       {
           {"Start", 0, {"y", "1"}},
           {"Yagi design (menu 1)", 0, {"432", "49"}},
           {"When something is refused", 0, {"Y"}},
           {"Start", 1, {"1"}},
           {"Yagi design (menu 1)", 0, {"432", "10", "M", "4", "20", "3", "Y", "Y"}},
           {"When something is refused", 3, {"A"}},
           {"Start", 1, {"8"}},
           {"End (menu 8)", 0, {"Y"}},
       },
       {{"LPT1", (printer / "no-such-folder/lpt1.txt").string()}});
}

// Every screen of the menu, each sub-menu's every calculation and the ways back from them.
TEST(ManPageProtocol, Tavik) {
  // These must match the page's .SS headings letter for letter, as they are the keys of the
  // lookup.
  const std::string menu = "Start and menu", arrays = "Wire arrays (selections 0 to 8)",
                    yagis = "Wire Yagis (selections 10 and 11)",
                    sun = "Sunrise and sunset (selection 15)",
                    match = "Quarter-wave matching section (selection 16)",
                    flux = "Solar flux and sunspot number (selection 17)",
                    lcf = "L-C-F calculations (selection 18)",
                    lines = "Transmission lines (selection 19)", other = "The other screens";
  // Jumps in the index are branches. In L-C-F, item 0 picks the calculation: 1 goes on at item 1,
  // 2 at item 3, 3 at item 5. All three close with item 7, where 1 returns to the choice, 0
  // repeats the same calculation and 9 goes back to the main menu.
  walk("tavik", {
                    {menu, 0, {"", "0"}},
                    {arrays, 0, {"14.2"}},
                    {arrays, 2, {""}},
                    {menu, 1, {"1"}},
                    {arrays, 0, {"14.2", "", ""}},
                    {menu, 1, {"2"}},
                    {arrays, 0, {"14.2", "", ""}},
                    {menu, 1, {"3"}},
                    {arrays, 0, {"14.2", "", ""}},
                    {menu, 1, {"4"}},
                    {arrays, 0, {"14.2", "", ""}},
                    {menu, 1, {"5"}},
                    {arrays, 0, {"14.2", "", ""}},
                    {menu, 1, {"6"}},
                    {arrays, 0, {"14.2", "", ""}},
                    {menu, 1, {"7"}},
                    {arrays, 0, {"14.2", "", ""}},
                    {menu, 1, {"8"}},
                    {arrays, 0, {"21.2"}},
                    {arrays, 2, {""}},
                    {menu, 1, {"9"}},
                    {"Log-periodic Yagi (selection 9)", 0, {"14", "21.4", "", ""}},
                    {menu, 1, {"10"}},
                    {yagis, 0, {"14.2", "", ""}},
                    {menu, 1, {"11"}},
                    {yagis, 1, {"", ""}},
                    {menu, 1, {"12"}},
                    {"Rhombic (selection 12)", 0, {"14.2", "20", ""}},
                    {menu, 1, {"13"}},
                    {"Linear-loaded vertical (selection 13)", 0, {"14.2", "", ""}},
                    {menu, 1, {"14"}},
                    {other, 0, {""}},
                    {menu, 1, {"15"}},
                    {sun, 0, {"40", "75", "172", "0"}},
                    {sun, 0, {"70", "0", "172", "9"}},
                    {menu, 1, {"16"}},
                    {match, 0, {"50", "75", "0"}},
                    {match, 0, {"0"}},
                    {menu, 1, {"17"}},
                    {flux, 0, {"1"}},
                    {flux, 1, {"150", ""}},
                    {flux, 1, {"0"}},
                    {flux, 0, {"2"}},
                    {flux, 3, {"100", ""}},
                    {flux, 3, {"0"}},
                    {flux, 0, {"3"}},
                    {flux, 5, {""}},
                    {flux, 0, {"2"}},
                    {flux, 3, {"0.5"}},
                    {menu, 1, {"18"}},
                    {lcf, 0, {"1"}},
                    {lcf, 1, {"100", "7000"}},
                    {lcf, 7, {"1"}},
                    {lcf, 0, {"2"}},
                    {lcf, 3, {"10", "7000"}},
                    {lcf, 7, {"1"}},
                    {lcf, 0, {"3"}},
                    {lcf, 5, {"10", "100"}},
                    {lcf, 7, {"0"}},
                    {lcf, 5, {"10", "100"}},
                    {lcf, 7, {"9"}},
                    {menu, 1, {"19"}},
                    {lines, 0, {"1"}},
                    {lines, 1, {"450"}},
                    {lines, 4, {"1"}},
                    {lines, 0, {"2"}},
                    {lines, 2, {"14.2", "0.66"}},
                    {lines, 4, {"0"}},
                    {lines, 2, {"14.2", "0.66"}},
                    {lines, 4, {"1"}},
                    {lines, 0, {"3"}},
                    {lines, 2, {"14.2", "0.66"}},
                    {lines, 4, {"9"}},
                    {menu, 1, {"666"}},
                    {other, 1, {""}},
                    {menu, 1, {"99"}},
                });
}

// Esc gives up the printer that cannot be opened, and the question at index 2 comes again, where 4
// ends the program. Six answers, so seven pages.
TEST(ManPageProtocol, Orva) {
  walk("orva",
       {
           {"Questions", 0, {"7.2", "30", "3", "4"}},
           {"When the printer fails", 0, {"\x1b"}},
           {"Questions", 2, {"4"}},
       },
       {{"COM2", "/nonexistent/folder/com2.txt"}});
}

// The answer r starts again at the first question, and m ends the program.
TEST(ManPageProtocol, Nurik) {
  walk("nurik", {
                    {"Questions", 0, {"146", "r"}},
                    {"Questions", 0, {"146", "m"}},
                });
}

}  // namespace
