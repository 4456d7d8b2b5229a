// The built program through a pipe: plain pages, the printer device, MENU and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/orva/plain_run.hpp"

namespace {

TEST(OrvaPipe, SessionToTheHandOver) {
  TempFolder folder;
  PlainRun run = runPlain("orva", "7.2\n30\n4\n", folder.path);
  EXPECT_EQ(run.status, 0);
  // A page at each question (frequency, height, results menu) and one at the end.
  ASSERT_EQ(run.frames.size(), 4u);
  for (const auto& frame : run.frames) EXPECT_EQ(frame.size(), 25u);
  EXPECT_EQ(run.frames[0][3], "                           *      Inverted Vee      *");
  EXPECT_EQ(run.frames[0][15], "        ANTENNA FREQUENCY (1.8 - 450 MHZ) ?");
  EXPECT_EQ(run.frames[1][17], "        HEIGHT OF FEED POINT (FT) ?");
  EXPECT_EQ(run.frames[2][1], "        FOR A FREQUENCY OF  7.2  MHz:");
  EXPECT_EQ(run.frames[2][8], "        FEED POINT IMPEDANCE:   70 OHMS  ( VSWR = 1.4 TO 1 )");
  EXPECT_EQ(run.frames[2][21], "       Please Enter Your Choice (1 - 4) ?");
  EXPECT_EQ(run.frames[3][5], std::string(35, ' ') + "YERNT!");
  EXPECT_NE(run.errors.find("MENU"), std::string::npos) << run.errors;
  EXPECT_EQ(run.output.find('\x1b'), std::string::npos);
}

TEST(OrvaPipe, HandsOverToMenu) {
  TempFolder folder;
  std::filesystem::path menu = folder.path / "MENU";
  std::ofstream(menu) << "#!/bin/sh\necho started > \"" << (folder.path / "menu-ran").string()
                      << "\"\n";
  std::filesystem::permissions(menu, std::filesystem::perms::owner_all);
  PlainRun run = runPlain("orva", "7.2\n30\n4\n", folder.path, "", folder.path);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(readFile(folder.path / "menu-ran"), "started\n");
  EXPECT_EQ(run.errors, "");
}

TEST(OrvaPipe, PrintsThroughTheDeviceSetting) {
  TempFolder folder;
  std::string printer = (folder.path / "com2.txt").string();
  PlainRun run = runPlain("orva", "14.2\n35\n3\n4\n4\n", folder.path, "COM2='" + printer + "'");
  EXPECT_EQ(run.status, 0);
  ASSERT_EQ(run.frames.size(), 6u);
  EXPECT_EQ(run.frames[4][3], "   Printout Complete...");
  std::string page = readFile(printer);
  std::string heading = "\r\n                          INVERTED VEE DESIGN PROGRAM\r\n";
  EXPECT_EQ(page.substr(0, heading.size()), heading);
  EXPECT_NE(page.find("\r\n        FEED POINT IMPEDANCE:   65 OHMS  ( VSWR = 1.3 TO 1 )\r\n"),
            std::string::npos);
  EXPECT_EQ(page.substr(page.size() - 5), "**\r\n\f");
}

TEST(OrvaPipe, InputEndingEarly) {
  TempFolder folder;
  PlainRun run = runPlain("orva", "7.2\n", folder.path);
  EXPECT_EQ(run.status, 1);
  // The page at each question and the page as the program ended.
  EXPECT_EQ(run.frames.size(), 3u);
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

}  // namespace
