// Each program on a real terminal, walked through a few of its pages three times: in its
// colours, with NO_COLOR set (no colour at all, the same characters in the same places) and
// with NO_COLOR empty (colours again). Each walk ends the program, and the shell goes on below
// the last page's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/process.hpp"
#include "tests/terminal/on_terminal.hpp"
#include "tests/terminal/tmux_session.hpp"

using namespace suite_test;

namespace {

constexpr int own = -1;  // the terminal's own colour
constexpr int ansiBlack = 0, ansiRed = 1;

struct Page {
  const char* typed;  // the line that brings the page; nothing for the first
  const char* shows;  // what it shows, in `style` when in colour
  Style style;
};

struct Walk {
  const char* program;
  std::vector<Page> pages;  // the last answer of the last page ends the program
  const char* ending;       // typed at the last page
  // The last page's text as the terminal shows it after the end, and the style of the first
  // of them. The shell goes on on the row below the text where the page is black below it,
  // else below the whole page, on the terminal's last row (a 25-row page scrolls up by one).
  std::vector<std::pair<int, std::string>> lastRows;
  int shellRow;
  Style lastStyle;
  bool ownForeground;  // Tavik: no foreground of its own on any page
};

void PrintTo(const Walk& walk, std::ostream* out) {
  *out << walk.program;
}

const Style yellow{ansiBrightYellow, ansiBlue}, white{ansiBrightWhite, ansiBlue},
    cyan{ansiBrightCyan, ansiBlue};

const Walk walks[] = {
    {"quendral",
     {{nullptr, "YAGI ANTENNA DESIGN PROGRAM", yellow},
      {"y", "8 - END THE PROGRAM", yellow},
      {"1", "What is the CENTER FREQUENCY", yellow},
      {"432", "How many ELEMENTS", yellow},
      {"49", "***** TO MANY ELEMENTS *****", {ansiBrightWhite, ansiBlue, false, true}},
      {"Q", "DO YOU REALLY WANT TO TERMINATE", white}},
     "Y",
     {{11, "            DO YOU REALLY WANT TO TERMINATE THE PROGRAM  <Y/N> ? Y"}},
     25,
     white,
     false},
    {"tavik",
     {{nullptr, "TAVIK v1.7", {own, ansiBlue}},
      {"", "<99> Exit to DOS", {own, ansiBlue}},
      {"0", "Enter design frequency", {own, ansiBlue}},
      {"14.2", "Dimensions: A = 44.35 ft", {own, ansiBlue}},
      {"", "Selection:", {own, ansiBlue}},
      {"666", "GOTCHA !!!", {own, ansiRed}},
      {"", "Selection:", {own, ansiBlue}}},
     "99",
     {{2, " Thank you for choosing Tavik..."},
      {4, " Tavik is part of the Antenna Suite, for radio amateurs who build."},
      {5, " May all your wires come out at resonance.  73!"}},
     6,
     {own, ansiBlack},
     true},
    {"orva",
     {{nullptr, "Inverted Vee", cyan},
      {"7.2", "HEIGHT OF FEED POINT", cyan},
      {"30", "TOTAL LENGTH OF ANTENNA", cyan}},
     "4",
     {{6, "                                   YERNT!"}},
     25,
     cyan,
     false},
    {"nurik",
     {{nullptr, "These calculations", cyan}, {"146", "16.78618", cyan}},
     "m",
     {{23, "         PLEASE PRESS 'R' TO RESTART PROGRAM OR 'M' FOR MAIN MENU? m"}},
     25,
     cyan,
     false},
};

// Without colour a bright foreground may still show as bold, and blink stays.
Style withoutColour(const Style& coloured) {
  return {own, own, coloured.fg >= 8, coloured.blink};
}

// The page and the cursor once the program waits for the next key with the page all drawn,
// so that no page is taken half drawn.
std::string settled(const TmuxSession& tmux, const TempDir& dir) {
  EXPECT_TRUE(waitUntil([&] { return dir.read("pid").has_value(); }));
  int pid = std::stoi(dir.read("pid").value_or("0"));
  EXPECT_TRUE(tmux.waitUntilWaiting(pid)) << tmux.screen();
  auto [column, row] = tmux.cursor();
  return tmux.screen() + std::to_string(column) + "," + std::to_string(row);
}

class ColoursAndEnd : public ::testing::TestWithParam<Walk> {};

TEST_P(ColoursAndEnd, PagesInTheirColoursOrNoneUnderNoColorAndTheShellBelowTheLastText) {
  const Walk& walk = GetParam();
  std::vector<std::string> pages;  // as the first run shows them
  for (const char* setting : {"", "NO_COLOR=1", "NO_COLOR="}) {
    SCOPED_TRACE(setting);
    bool colour = std::string_view(setting) != "NO_COLOR=1";
    TempDir dir;
    std::filesystem::create_directories(dir / "bin");  // and no MENU in it
    TmuxSession tmux(dir, recordedRun(dir, builtProgram(walk.program),
                                      "PATH=" + (dir / "bin").string() + ":/usr/bin:/bin " +
                                          "LC_ALL=C.UTF-8 " + setting));
    auto expectColours = [&](const char* text, const Style& style) {
      std::string coloured = tmux.screenWithColours();
      EXPECT_EQ(styleOf(coloured, text), colour ? style : withoutColour(style)) << text;
      for (const Style& shown : stylesShown(coloured)) {
        if (!colour) {
          EXPECT_EQ(std::make_pair(shown.fg, shown.bg), std::make_pair(own, own)) << coloured;
        }
        if (walk.ownForeground) {
          EXPECT_EQ(shown.fg, own) << coloured;
        }
      }
    };

    for (size_t i = 0; i < walk.pages.size(); ++i) {
      const Page& page = walk.pages[i];
      if (page.typed) {
        tmux.type(page.typed);
        tmux.press("Enter");
      }
      ASSERT_TRUE(tmux.waitFor(page.shows)) << tmux.screen();
      std::string shown = settled(tmux, dir);
      expectColours(page.shows, page.style);
      if (pages.size() == i) pages.push_back(shown);
      EXPECT_EQ(shown, pages[i]) << "not as in colour";
    }

    tmux.type(walk.ending);
    tmux.press("Enter");
    ASSERT_TRUE(tmux.waitFor("shell> ")) << tmux.screen();
    EXPECT_EQ(dir.read("status"), "0\n");
    EXPECT_EQ(dir.read("stty-after"), dir.read("stty-before"));
    EXPECT_FALSE(tmux.alternateScreen());
    for (const auto& [row, text] : walk.lastRows) EXPECT_EQ(tmux.line(row), text) << row;
    EXPECT_EQ(tmux.line(walk.shellRow), "shell>") << tmux.screen();
    EXPECT_EQ(tmux.cursor(), std::make_pair(8, walk.shellRow));
    const std::string& first = walk.lastRows.front().second;
    expectColours(first.c_str() + first.find_first_not_of(' '), walk.lastStyle);
  }
}

INSTANTIATE_TEST_SUITE_P(EachProgram, ColoursAndEnd, ::testing::ValuesIn(walks),
                         [](const auto& test) { return std::string(test.param.program); });

}  // namespace
