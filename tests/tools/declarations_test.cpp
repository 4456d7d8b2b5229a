// The declarations the formats manual is made from: every key has its meaning and every
// option its help; and the manual that the build made lists every key in order.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/command_lines.hpp"
#include "tools/formats_manual.hpp"

namespace cli = console::cli;

namespace {

// Gives "tavik zepp" for a named command and plain "orva" where the name is empty, with no stray
// space. The test of the built page also looks for this text as a section's title.
std::string shown(const cli::Program& p, const cli::CommandEntry& c) {
  return std::string(p.name) + (c.name.empty() ? "" : " ") + std::string(c.name);
}

TEST(Declarations, EveryKeyHasAMeaningAndEveryOptionAHelp) {
  // Lowercase words joined by single underscores, the first starting with a letter: `height_ft`
  // passes, while `Height`, `_ft` and `height__ft` do not.
  std::regex key("[a-z][a-z0-9]*(_[a-z0-9]+)*");
  for (const cli::Program& p : suite_tools::commandLines())
    for (const cli::CommandEntry& c : p.commands) {
      SCOPED_TRACE(shown(p, c));
      EXPECT_NE(c.summary, "");
      EXPECT_NE(c.about, "");
      for (const cli::Option& o : c.options) EXPECT_NE(o.help, "") << "--" << o.name;
      // The keys of a design's object: its own, then its tables'.
      std::set<std::string_view> objectKeys;
      // The set spans all the tables of one command, and the nameless table has to come first: its
      // field keys go in unchecked, and the key of a later table is then tested against them.
      for (const cli::TableSchema& t : c.schema) {
        SCOPED_TRACE(t.name.empty() ? "the design's rows" : "table " + std::string(t.name));
        if (!t.key.empty()) {
          EXPECT_TRUE(objectKeys.insert(t.key).second) << t.key << ": a key of the design too";
        }
        // New for each table, so two tables may share a key, but one table may not hold it twice.
        std::set<std::string_view> keys;
        for (const cli::Field& f : t.fields) {
          EXPECT_TRUE(std::regex_match(std::string(f.key), key)) << f.key;
          EXPECT_TRUE(keys.insert(f.key).second) << f.key << " twice";
          if (t.name.empty()) objectKeys.insert(f.key);
          EXPECT_NE(f.meaning, "") << f.key;
        }
      }
    }
}

// A line end at the close of the text adds no empty line: "a\nb\n" gives two lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  return all;
}

TEST(FormatsManual, TheBuiltPageListsEveryKeyOfEveryCommandInOrder) {
  std::vector<cli::Program> programs = suite_tools::commandLines();
  // A page that cannot be opened leaves `built` empty, and the comparison below then fails.
  std::ifstream file(SUITE_FORMATS_MANUAL);
  std::stringstream built;
  built << file.rdbuf();
  ASSERT_EQ(built.str(), suite_tools::formatsManual(programs, SUITE_VERSION))
      << "the built page is not the declarations' own";

  std::vector<std::string> page = lines(built.str());
  size_t at = 0;
  // Searches forward from the last line found and stays on it, so a key out of order is missed and
  // `page[at + 1]` is the line after the match. A miss runs `at` to the end, where later searches
  // fail too.
  auto next = [&](const std::string& line) {
    while (at < page.size() && page[at] != line) ++at;
    return at < page.size();
  };
  for (const cli::Program& p : programs)
    for (const cli::CommandEntry& c : p.commands) {
      SCOPED_TRACE(shown(p, c));
      ASSERT_TRUE(next(".SS \"" + suite_tools::roffText(shown(p, c)) + "\""));
      for (const cli::Option& o : c.options) {
        std::string name = suite_tools::roffText("--" + std::string(o.name));
        std::string value = suite_tools::valueName(o);
        // The same two forms that optionItem writes: the name alone, or the name and its value as
        // a quoted argument with a leading space.
        EXPECT_TRUE(next(value.empty()
                             ? ".B " + name
                             : ".BI " + name + " \" " + suite_tools::roffText(value) + "\""))
            << "--" << o.name;
      }
      for (const cli::TableSchema& t : c.schema)
        for (const cli::Field& f : t.fields) {
          ASSERT_TRUE(next(".B " + std::string(f.key))) << f.key;
          // Keeps the read of the following line within the page when the key is its last line.
          ASSERT_LT(at + 1, page.size());
          EXPECT_EQ(page[at + 1], suite_tools::roffText(f.meaning)) << f.key;
        }
    }
}

TEST(FormatsManual, RoffTextEscapesWhatRoffWouldRead) {
  struct Case {
    std::string_view text, roff;
  };
  const Case cases[] = {
      {"insulated-through-boom", "insulated\\-through\\-boom"},
      {"a \\ b", "a \\e b"},
      {".5 in", "\\&.5 in"},
      {"'quoted'", "\\&'quoted'"},
      {"impedance in \xCE\xA9, 2 \xC2\xB5H", "impedance in \\[u03A9], 2 \\[u00B5]H"},
  };
  for (const Case& c : cases) EXPECT_EQ(suite_tools::roffText(c.text), c.roff) << c.text;
}

}  // namespace
