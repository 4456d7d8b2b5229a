// The built program on a real terminal (tmux, 80 x 25): colours, keys as a terminal sends
// them (a lone Esc among them), the printer message and the hand-over to MENU.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/process.hpp"
#include "tests/terminal/tmux_session.hpp"

using namespace suite_test;

namespace {

constexpr int ansiBlue = 4, ansiBrightCyan = 14;

const std::string choiceQuestion = "       Please Enter Your Choice (1 - 4) ?";
const std::string printerMessage =
    "          ** Please Check Printer.. Then Press Any Key To Continue **";

TEST(OrvaTerminal, PrintsThroughThePrinterMessageAndHandsOverToMenu) {
  TempDir dir;
  dir.write("bin/MENU",
            "#!/bin/sh\necho started > " + shellQuote((dir / "menu-ran").string()) + "\n", true);
  // Neither printer's folder is there yet.
  std::string environment = "PATH=" + shellQuote((dir / "bin").string()) + ":/usr/bin:/bin" +
                            " LPT1=" + shellQuote((dir / "spool" / "lpt1").string()) +
                            " LPT2=" + shellQuote((dir / "gone" / "lpt2").string());
  TmuxSession tmux(dir, recordedRun(dir, builtProgram("orva"), environment));

  ASSERT_TRUE(tmux.waitFor("ANTENNA FREQUENCY (1.8 - 450 MHZ) ? ")) << tmux.screen();
  EXPECT_EQ(tmux.line(4), "                           *      Inverted Vee      *");
  EXPECT_EQ(tmux.cursor(), std::make_pair(45, 16));
  std::string coloured = tmux.screenWithColours();
  EXPECT_EQ(styleOf(coloured, "Inverted Vee"), (Style{ansiBrightCyan, ansiBlue}));
  EXPECT_EQ(styleOf(coloured, "ANTENNA FREQUENCY"), (Style{ansiBrightCyan, ansiBlue}));
  tmux.type("7.2");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor("HEIGHT OF FEED POINT (FT) ? ")) << tmux.screen();
  tmux.type("30");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor(choiceQuestion)) << tmux.screen();
  EXPECT_EQ(tmux.line(9), "        FEED POINT IMPEDANCE:   70 OHMS  ( VSWR = 1.4 TO 1 )");

  // LPT1: the message until the printer is there; then any key, and the page goes out.
  tmux.type("3");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor("PRINT MENU")) << tmux.screen();
  tmux.type("1");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor(printerMessage)) << tmux.screen();
  EXPECT_EQ(tmux.line(12), printerMessage);
  std::filesystem::create_directories(dir / "spool");
  tmux.press("Space");
  ASSERT_TRUE(tmux.waitFor("   Printout Complete...")) << tmux.screen();
  EXPECT_EQ(tmux.line(12), "");
  EXPECT_NE(dir.read("spool/lpt1").value_or("").find("TYPICAL INVERTED VEE"), std::string::npos);

  // LPT2 never comes: Esc gives up and the results menu is back without the notice.
  tmux.type("3");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor("PRINT MENU")) << tmux.screen();
  tmux.type("2");
  tmux.press("Enter");
  ASSERT_TRUE(tmux.waitFor(printerMessage)) << tmux.screen();
  tmux.press("Escape");
  ASSERT_TRUE(tmux.waitForScreen([](const std::string& page) {
    return page.find("Printer..") == std::string::npos &&
           page.find("Please Enter Your Choice") != std::string::npos;
  })) << tmux.screen();
  EXPECT_EQ(tmux.screen().find("Printout Complete"), std::string::npos) << tmux.screen();
  EXPECT_EQ(tmux.line(3), "       1 - Restart Program.");

  tmux.type("4");
  tmux.press("Enter");
  EXPECT_TRUE(waitUntil([&] { return dir.read("status").has_value(); })) << tmux.screen();
  EXPECT_EQ(dir.read("status"), "0\n");  // MENU's
  EXPECT_EQ(dir.read("menu-ran"), "started\n");
  EXPECT_EQ(dir.read("stty-after"), dir.read("stty-before"));
  EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

}  // namespace
