// What the terminal host sends, byte for byte, through a pseudo-terminal: a slow line pays
// for every byte, so a page goes out once, blanks that look the same are not sent again, and
// no attribute reset stands between cells drawn alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/process.hpp"
#include "tests/support/pty_program.hpp"
#include "tests/support/terminal_model.hpp"

using namespace suite_test;

namespace {

const std::map<std::string, std::string> noMenu{{"PATH", "/usr/bin:/bin"}};

int printsInRow(const TerminalModel& model, int row) {
  auto begin = model.prints().begin() + row * model.columns();
  return std::accumulate(begin, begin + model.columns(), 0);
}

TEST(BytesOnAPty, TheFirstPageGoesOutOnceAndTheLastWithoutResetsBetweenLikeCells) {
  PtyProgram nurik({builtProgram("nurik").string()}, noMenu);
  TerminalModel model;
  model.feed(nurik.readUntilQuiet().bytes);
  ASSERT_EQ(model.rowText(7), "Please enter the design frequency in mHz?");
  // No page (a blank one, say) before the program's own: each cell is printed just once.
  EXPECT_EQ(*std::max_element(model.prints().begin(), model.prints().end()), 1);
  EXPECT_EQ(model.idleResets(), 0);

  nurik.type("146\r");
  model.feed(nurik.readUntilQuiet().bytes);
  nurik.type("m\r");
  std::string end;
  for (PtyProgram::Burst burst; !burst.ended;) {
    burst = nurik.readUntilQuiet();
    end += burst.bytes;
    if (burst.bytes.empty()) break;
  }
  // The last page drawn again on the normal screen, once left the alternate one.
  size_t leave = end.find("\x1b[?1049l");
  ASSERT_NE(leave, std::string::npos);
  model.feed(end.substr(0, leave));
  model.clearCounts();
  model.feed(end.substr(leave));
  ASSERT_FALSE(model.onAlternate());
  EXPECT_EQ(model.rowText(22),
            "         PLEASE PRESS 'R' TO RESTART PROGRAM OR 'M' FOR MAIN MENU? m");
  EXPECT_EQ(model.idleResets(), 0);
  for (int row = 0; row < 24; ++row) EXPECT_EQ(printsInRow(model, row), 80) << row;
  EXPECT_EQ(printsInRow(model, 24), 0);  // NURIK's soft-key row stays the terminal's
  EXPECT_EQ(model.unknownSequences(), 0);
}

// QUENDRAL's title is yellow on blue and its menu bright white on blue: the blanks of a row
// that looks the same on both cost nothing.
TEST(BytesOnAPty, ARowThatLooksTheSameOnTheNextPageIsNotSentAgain) {
  PtyProgram quendral({builtProgram("quendral").string()}, noMenu);
  TerminalModel model;
  model.feed(quendral.readUntilQuiet().bytes);
  ASSERT_EQ(model.rowText(23), "                     Do you wish to continue  (Y/Q)  ?");
  TerminalModel::Page title = model.shown();
  model.clearCounts();
  quendral.type("y\r");
  model.feed(quendral.readUntilQuiet().bytes);
  ASSERT_EQ(model.rowText(1), "                     ***** PROGRAM'S MAIN MENU *****");

  int alike = 0;
  for (int row = 0; row < model.rows(); ++row) {
    auto begin = title.begin() + row * model.columns();
    if (!std::equal(begin, begin + model.columns(), model.shown().begin() + row * model.columns(),
                    showsSame))
      continue;
    ++alike;
    EXPECT_EQ(printsInRow(model, row), 0) << "row " << row + 1;
  }
  EXPECT_GT(alike, 0);
  EXPECT_EQ(model.unknownSequences(), 0);
}

// The colour parameters (30 to 49, 90 to 107) of every SGR sequence in `bytes`.
std::vector<int> colourParameters(std::string_view bytes) {
  std::vector<int> found;
  for (size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 1)) {
    size_t end = bytes.find_first_not_of("0123456789;:", at + 2);
    if (end == std::string_view::npos || bytes[end] != 'm') continue;
    std::string parameters(bytes.substr(at + 2, end - at - 2));
    for (size_t start = 0; start <= parameters.size();) {
      size_t stop = std::min(parameters.find_first_of(";:", start), parameters.size());
      int code = stop > start ? std::stoi(parameters.substr(start, stop - start)) : 0;
      if ((code >= 30 && code <= 49) || (code >= 90 && code <= 107)) found.push_back(code);
      start = stop + 1;
    }
  }
  return found;
}

// What the terminal shows hides the resets to its own colours; the bytes show them too. A
// whole run, from the first page to the last one left on the normal screen.
TEST(BytesOnAPty, NoColourSequenceAtAllUnderNoColor) {
  struct Case {
    const char* program;
    std::vector<std::string> typed;
  };
  for (const Case& c : {Case{"nurik", {"146\r", "m\r"}}, Case{"tavik", {"\r", "99\r"}}}) {
    for (const char* setting : {"1", ""}) {
      SCOPED_TRACE(std::string(c.program) + " NO_COLOR=" + setting);
      PtyProgram program({builtProgram(c.program).string()},
                         {{"PATH", "/usr/bin:/bin"}, {"NO_COLOR", setting}});
      std::string bytes = program.readUntilQuiet().bytes;
      for (const std::string& keys : c.typed) {
        program.type(keys);
        bytes += program.readUntilQuiet().bytes;
      }
      for (PtyProgram::Burst burst; !burst.ended;) {
        burst = program.readUntilQuiet();
        bytes += burst.bytes;
        if (burst.bytes.empty()) break;
      }
      ASSERT_NE(bytes.find("\x1b[?1049l"), std::string::npos);  // it ended on the normal screen
      EXPECT_EQ(colourParameters(bytes).empty(), *setting != '\0');
    }
  }
}

}  // namespace
