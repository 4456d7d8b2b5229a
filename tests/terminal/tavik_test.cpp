// Tavik on a real terminal and through a pipe: its frames, a design, and the black exit page
// left on a terminal given back as it was found.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/process.hpp"
#include "tests/terminal/on_terminal.hpp"
#include "tests/terminal/tmux_session.hpp"

using namespace suite_test;

namespace {

constexpr std::string_view selection = "          Selection: ";

void answer(TmuxSession& tmux, std::string_view text) {
  tmux.type(text);
  tmux.press("Enter");
}

size_t columns(const std::string& line) {
  size_t count = 0;
  for (unsigned char c : line) count += (c & 0xC0) != 0x80;
  return count;
}

TEST_F(ProgramOnTerminal, TavikDrawsItsFramesShowsADesignAndEndsOnItsExitPage) {
  TmuxSession& tmux = start("tavik", "LC_ALL=C.UTF-8");
  ASSERT_TRUE(tmux.waitFor("<enter> to continue...")) << tmux.screen();
  EXPECT_EQ(tmux.line(7), "          ╔" + [] {
    std::string border;
    for (int i = 0; i < 52; ++i) border += "═";
    return border;
  }() + "╗");
  EXPECT_EQ(columns(tmux.paintedLine(25)), 80u);  // the whole page is blue, row 25 too
  for (int row = 7; row <= 15; ++row) EXPECT_EQ(columns(tmux.line(row)), 64u) << row;
  EXPECT_EQ(styleOf(tmux.screenWithColours(), "TAVIK v1.7")->bg, ansiBlue);

  answer(tmux, "");
  ASSERT_TRUE(tmux.waitFor(selection)) << tmux.screen();
  for (int row = 5; row <= 20; ++row) EXPECT_EQ(columns(tmux.line(row)), 71u) << row;
  EXPECT_EQ(tmux.line(12), "          ║ <4> Bobtail Curtain         ╟─────────────────────────────╢");
  EXPECT_EQ(tmux.cursor(), std::make_pair(22, 22));

  answer(tmux, "0");
  ASSERT_TRUE(tmux.waitFor(" Enter design frequency <mhz>: ")) << tmux.screen();
  answer(tmux, "14.2");
  ASSERT_TRUE(tmux.waitFor(" <enter> for Main Menu...")) << tmux.screen();
  EXPECT_EQ(tmux.line(6), " freq  : 14.200 mhz");
  EXPECT_EQ(tmux.line(7), " lambda: 21.127 meters");
  EXPECT_EQ(tmux.line(14), " Dimensions: A = 44.35 ft  <13.52 m>");
  answer(tmux, "");
  ASSERT_TRUE(tmux.waitFor(selection)) << tmux.screen();

  answer(tmux, "99");
  EXPECT_EQ(status(), "0\n");
  expectTerminalAsFound();
  EXPECT_EQ(dir.read("stderr"), "");  // Tavik starts nothing after it
  // The black page stays above the shell's next words.
  std::string screen = tmux.screen();
  EXPECT_NE(screen.find(" Thank you for choosing Tavik..."), std::string::npos) << screen;
  EXPECT_EQ(styleOf(tmux.screenWithColours(), "Thank you")->bg, 0);
  expectTerminalUsable();
}

TEST(TavikThroughAPipe, PagesAtEachPromptAndTheExitPageLast) {
  Finished result = runPiped({builtProgram("tavik").string()}, "\n0\n14.2\n\n99\n",
                             {{"PATH", "/usr/bin:/bin"}, {"LC_ALL", "C.UTF-8"}});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
  std::vector<std::vector<std::string>> pages = plainPages(result.out);
  // Title, menu, frequency, result, menu, and the exit page at the end.
  ASSERT_EQ(pages.size(), 6u) << result.out;
  EXPECT_EQ(pages[0][16], "                          <enter> to continue...");
  EXPECT_EQ(pages[3][13], " Dimensions: A = 44.35 ft  <13.52 m>");
  EXPECT_EQ(pages[5][1], " Thank you for choosing Tavik...");

  result = runPiped({builtProgram("tavik").string()}, "\n0\n14.2\n",
                    {{"PATH", "/usr/bin:/bin"}});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.err, "tavik: input ended before the program did\n");
}

}  // namespace
