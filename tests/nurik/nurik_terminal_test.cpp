// The built program on a real terminal (tmux, 80 x 25): colours, the table as typed answers
// leave it, and the hand-over to MENU.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/process.hpp"
#include "tests/terminal/tmux_session.hpp"

using namespace suite_test;

namespace {

// These are ANSI colour numbers, which swap the red and blue bits of the PC numbers used by the
// session tests: 11 (1011) becomes 14 (1110) and 1 (001) becomes 4 (100).
constexpr int ansiBlue = 4, ansiBrightCyan = 14;

const std::string lastQuestion =
    "         PLEASE PRESS 'R' TO RESTART PROGRAM OR 'M' FOR MAIN MENU? ";

TEST(NurikTerminal, TableInLightCyanOnBlueThenMenu) {
  TempDir dir;
  dir.write("bin/MENU",
            "#!/bin/sh\necho started > " + shellQuote((dir / "menu-ran").string()) + "\n", true);
  std::string environment = "PATH=" + shellQuote((dir / "bin").string()) + ":/usr/bin:/bin";
  TmuxSession tmux(dir, recordedRun(dir, builtProgram("nurik"), environment));

  ASSERT_TRUE(tmux.waitFor("Please enter the design frequency in mHz? ")) << tmux.screen();
  EXPECT_EQ(tmux.cursor(), std::make_pair(43, 8));
  // 0 has no wavelength: asked again in place.
  tmux.type("0");
  tmux.press("Enter");
  // The question is on screen before and after the refusal, so waiting for it would succeed at
  // once. The typed 0 vanishing shows that the program is ready for 146.
  ASSERT_TRUE(tmux.waitForScreen([](const std::string& page) {
    return page.find("mHz? 0") == std::string::npos;
  })) << tmux.screen();
  tmux.type("146");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor(lastQuestion)) << tmux.screen();
  EXPECT_EQ(tmux.line(8), "Please enter the design frequency in mHz? 146");
  EXPECT_EQ(tmux.line(14), " 146           16.78618      39.03293      1.100203      .25");
  EXPECT_EQ(tmux.line(19), " 146           15.94687      37.08128      1.045193      .25");
  // Column then row, both counted from 1: the question fills 66 columns and a space follows, which
  // leaves the cursor at 68.
  EXPECT_EQ(tmux.cursor(), std::make_pair(68, 23));
  std::string coloured = tmux.screenWithColours();
  EXPECT_EQ(styleOf(coloured, "DESIGN"), (Style{ansiBrightCyan, ansiBlue}));
  EXPECT_EQ(styleOf(coloured, "PLEASE PRESS"), (Style{ansiBrightCyan, ansiBlue}));

  tmux.type("m");
  tmux.press("Enter");
  EXPECT_TRUE(waitUntil([&] { return dir.read("status").has_value(); })) << tmux.screen();
  EXPECT_EQ(dir.read("status"), "0\n");  // MENU's
  EXPECT_EQ(dir.read("menu-ran"), "started\n");
  EXPECT_EQ(dir.read("stty-after"), dir.read("stty-before"));
}

}  // namespace
