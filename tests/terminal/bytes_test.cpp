// What the terminal host sends, byte for byte, through a pseudo-terminal: a slow line pays
// for every byte, so a page goes out once, blanks that look the same are not sent again, and
// no attribute reset stands between cells drawn alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen/screen.hpp"
#include "tests/support/process.hpp"
#include "tests/support/pty_program.hpp"
#include "tests/support/terminal_model.hpp"
#include "tests/terminal/changing_pages.hpp"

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
  model.feed(nurik.readUntilWaiting().bytes);
  ASSERT_EQ(model.rowText(7), "Please enter the design frequency in mHz?");
  // No page (a blank one, say) before the program's own: each cell is printed just once.
  EXPECT_EQ(*std::max_element(model.prints().begin(), model.prints().end()), 1);
  EXPECT_EQ(model.idleResets(), 0);

  nurik.type("146\r");
  model.feed(nurik.readUntilWaiting().bytes);
  nurik.type("m\r");
  std::string end;
  for (PtyProgram::Burst burst; !burst.ended;) {
    burst = nurik.readUntilWaiting();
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
  model.feed(quendral.readUntilWaiting().bytes);
  ASSERT_EQ(model.rowText(23), "                     Do you wish to continue  (Y/Q)  ?");
  TerminalModel::Page title = model.shown();
  model.clearCounts();
  quendral.type("y\r");
  model.feed(quendral.readUntilWaiting().bytes);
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
      std::string bytes = program.readUntilWaiting().bytes;
      for (const std::string& keys : c.typed) {
        program.type(keys);
        bytes += program.readUntilWaiting().bytes;
      }
      for (PtyProgram::Burst burst; !burst.ended;) {
        burst = program.readUntilWaiting();
        bytes += burst.bytes;
        if (burst.bytes.empty()) break;
      }
      ASSERT_NE(bytes.find("\x1b[?1049l"), std::string::npos);  // it ended on the normal screen
      EXPECT_EQ(colourParameters(bytes).empty(), *setting != '\0');
    }
  }
}

// What a cell of the page shows on a terminal of `colours`, as the model reads it back.
ShownCell shownAs(const console::Cell& cell, int colours) {
  static constexpr int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // DOS numbers blue first
  bool bright = cell.fg >= 8;
  ShownCell shown;
  shown.ch = cell.ch;
  shown.fg = ansi[cell.fg & 7] + (bright && colours >= 16 ? 8 : 0);
  shown.bg = ansi[cell.bg & 7];
  shown.bold = bright && colours < 16;
  shown.blink = cell.blink;
  return shown;
}

// The cells where the terminal shows otherwise than the page, as "row,column" from 1.
std::string cellsShownOtherwise(const TerminalModel& model, const console::Screen& page,
                                int colours) {
  std::string wrong;
  for (int row = 1; row <= console::Screen::height; ++row)
    for (int column = 1; column <= console::Screen::width; ++column)
      if (!showsSame(model.at(row - 1, column - 1), shownAs(page.at(row, column), colours)))
        wrong += " " + std::to_string(row) + "," + std::to_string(column);
  return wrong;
}

struct Terminal {
  const char* term;
  int colours;
};
void PrintTo(const Terminal& terminal, std::ostream* out) {
  *out << terminal.term;
}

class ChangingPages : public ::testing::TestWithParam<Terminal> {};

PtyProgram changingPages(const std::vector<int>& pages, const char* term = "tmux-256color") {
  std::vector<std::string> argv{builtProgram("changing_pages").string()};
  for (int page : pages) argv.push_back(std::to_string(page));
  return PtyProgram(argv, {{"PATH", "/usr/bin:/bin"}, {"TERM", term}});
}

// Only what changed goes out, yet every page shows whole: after each change, after a page
// that goes back to what it was two pages before, after Ctrl-L has drawn it all afresh, and
// after the same page again, which sends no cell at all.
TEST_P(ChangingPages, EveryPageShowsWholeAndTheSamePageAgainSendsNoCell) {
  const std::vector<int> pages{0, 1, 0, 2, 3, 0, 0};
  constexpr size_t redrawBefore = 5;  // Ctrl-L just before this one
  PtyProgram program = changingPages(pages, GetParam().term);
  TerminalModel model;
  auto expectShows = [&](int shown) {
    console::Screen page;
    changing_pages::draw(page, shown);
    EXPECT_EQ(cellsShownOtherwise(model, page, GetParam().colours), "");
    EXPECT_EQ(model.cursorRow(), page.row() - 1);
    EXPECT_EQ(model.cursorColumn(), page.column() - 1);
  };
  for (size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i + 1) + " of the run");
    if (i == redrawBefore) {
      program.type("\x0c");
      model.feed(program.readUntilWaiting().bytes);
      expectShows(pages[i - 1]);
    }
    if (i > 0) program.type("n");
    model.clearCounts();
    model.feed(program.readUntilWaiting().bytes);
    expectShows(pages[i]);
    if (i > 0 && pages[i] == pages[i - 1]) {
      EXPECT_EQ(std::accumulate(model.prints().begin(), model.prints().end(), 0), 0);
    }
  }
  program.type("n");
  EXPECT_EQ(program.wait().status, 0);
  EXPECT_EQ(model.unknownSequences(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terminals, ChangingPages,
                         ::testing::Values(Terminal{"tmux-256color", 256}, Terminal{"screen", 8}),
                         [](const auto& test) {
                           return test.param.colours >= 16 ? std::string("SixteenColours")
                                                           : std::string("EightColours");
                         });

// The bytes of a redraw (Ctrl-L) once the pages have been shown in turn.
std::string redrawAfter(const std::vector<int>& pages) {
  PtyProgram program = changingPages(pages);
  program.readUntilWaiting();
  for (size_t i = 1; i < pages.size(); ++i) {
    program.type("n");
    program.readUntilWaiting();
  }
  program.type("\x0c");
  return program.readUntilWaiting().bytes;
}

// Whatever pages came before, curses holds just what a fresh start on the same page gives
// it, the colours and attributes of blanks included (tmux-256color cannot erase in colour,
// so each blank is sent with them): a redraw sends the very same bytes.
TEST(BytesOnAPty, ARedrawAfterAnyPagesSendsWhatItSendsRightAfterAStart) {
  for (const std::vector<int>& pages :
       std::vector<std::vector<int>>{{0, 1}, {0, 1, 0}, {1, 0, 1}, {0, 2, 3}, {2, 3, 0, 1}}) {
    std::string run;
    for (int page : pages) run += std::to_string(page) + " ";
    SCOPED_TRACE("pages " + run);
    std::string fresh = redrawAfter({pages.back()});
    ASSERT_FALSE(fresh.empty());
    EXPECT_EQ(redrawAfter(pages), fresh);
  }
}

}  // namespace
