// The built program through a pipe: plain pages, the printer device, MENU and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/process.hpp"

using namespace suite_test;

namespace {

struct OrvaPipe : ::testing::Test {
  // PATH holds MENU only when a test puts one in the test's folder.
  Finished run(std::string_view input, std::map<std::string, std::string> environment = {}) {
    environment["PATH"] = dir.path().string();
    Finished result = runPiped({builtProgram("orva").string()}, input, environment);
    pages = plainPages(result.out);
    return result;
  }

  TempDir dir;
  std::vector<std::vector<std::string>> pages;
};

TEST_F(OrvaPipe, SessionToTheHandOver) {
  Finished result = run("7.2\n30\n4\n");
  EXPECT_EQ(result.exitStatus, 0);
  // A page at each question (frequency, height, results menu) and one at the end.
  ASSERT_EQ(pages.size(), 4u);
  for (const auto& page : pages) EXPECT_EQ(page.size(), 25u);
  EXPECT_EQ(pages[0][3], "                           *      Inverted Vee      *");
  EXPECT_EQ(pages[0][15], "        ANTENNA FREQUENCY (1.8 - 450 MHZ) ?");
  EXPECT_EQ(pages[1][17], "        HEIGHT OF FEED POINT (FT) ?");
  EXPECT_EQ(pages[2][1], "        FOR A FREQUENCY OF  7.2  MHz:");
  EXPECT_EQ(pages[2][8], "        FEED POINT IMPEDANCE:   70 OHMS  ( VSWR = 1.4 TO 1 )");
  EXPECT_EQ(pages[2][21], "       Please Enter Your Choice (1 - 4) ?");
  EXPECT_EQ(pages[3][5], std::string(35, ' ') + "YERNT!");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
}

TEST_F(OrvaPipe, HandsOverToMenu) {
  dir.write("MENU", "#!/bin/sh\necho started > " + shellQuote((dir / "menu-ran").string()) + "\n",
            true);
  Finished result = run("7.2\n30\n4\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(dir.read("menu-ran"), "started\n");
  EXPECT_EQ(result.err, "");
}

TEST_F(OrvaPipe, PrintsThroughTheDeviceSetting) {
  std::string printer = (dir / "com2.txt").string();
  Finished result = run("14.2\n35\n3\n4\n4\n", {{"COM2", printer}});
  EXPECT_EQ(result.exitStatus, 0);
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_EQ(pages[4][3], "   Printout Complete...");
  std::string page = dir.read("com2.txt").value_or("");
  std::string heading = "\r\n                          INVERTED VEE DESIGN PROGRAM\r\n";
  EXPECT_EQ(page.substr(0, heading.size()), heading);
  EXPECT_NE(page.find("\r\n        FEED POINT IMPEDANCE:   65 OHMS  ( VSWR = 1.3 TO 1 )\r\n"),
            std::string::npos);
  EXPECT_EQ(page.substr(page.size() - 5), "**\r\n\f");
}

TEST_F(OrvaPipe, InputEndingEarly) {
  Finished result = run("7.2\n");
  EXPECT_EQ(result.exitStatus, 1);
  // The page at each question and the page as the program ended.
  EXPECT_EQ(pages.size(), 3u);
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

}  // namespace
