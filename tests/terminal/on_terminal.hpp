// A built program on a terminal of its own (tmux at 80 x 25, unless a test says otherwise),
// with a PATH that holds MENU only when a test puts it there; what the run leaves behind is
// recorded in the test's directory (recordedRun).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/process.hpp"
#include "tests/terminal/tmux_session.hpp"

namespace suite_test {

// ANSI colour numbers as the terminal shows them.
constexpr int ansiBlue = 4, ansiBrightCyan = 14, ansiBrightYellow = 11, ansiBrightWhite = 15;

class ProgramOnTerminal : public ::testing::Test {
 protected:
  std::string searchPath() const { return "PATH=" + (dir / "bin").string() + ":/usr/bin:/bin"; }

  // A MENU that notes that it ran, and how it found the terminal.
  void installMenu() const {
    dir.write("bin/MENU",
              "#!/bin/sh\nstty -g > " + shellQuote((dir / "menu-stty").string()) +
                  "\necho started > " + shellQuote((dir / "menu-ran").string()) + "\n",
              true);
  }

  TmuxSession& start(std::string_view program, const std::string& environment = "",
                     int columns = 80, int rows = 25) {
    std::filesystem::create_directories(dir / "bin");
    session = std::make_unique<TmuxSession>(
        dir, recordedRun(dir, builtProgram(program), searchPath() + " " + environment), columns,
        rows);
    return *session;
  }

  // The exit status as sh reports it, once the program has ended.
  std::string status() const {
    EXPECT_TRUE(waitUntil([&] { return dir.read("status").has_value(); }))
        << "the program did not end:\n"
        << session->screen();
    return dir.read("status").value_or("(none)\n");
  }

  int pid() const {
    EXPECT_TRUE(waitUntil([&] { return dir.read("pid").has_value(); }));
    return std::stoi(dir.read("pid").value_or("0"));
  }

  // A file that the shell writes once it holds a whole line (the shell creates it first).
  std::string written(std::string_view name) const {
    EXPECT_TRUE(waitUntil([&] { return dir.read(name).value_or("").ends_with('\n'); })) << name;
    return dir.read(name).value_or("");
  }

  void expectTerminalAsFound() const {
    ASSERT_TRUE(dir.read("stty-before").has_value());
    EXPECT_EQ(dir.read("stty-after"), dir.read("stty-before"));
    EXPECT_FALSE(session->alternateScreen());
  }

  // The shell after the program reads a line with echo, as a terminal in its usual modes does.
  void expectTerminalUsable() const {
    ASSERT_TRUE(session->waitFor("shell> ")) << session->screen();
    session->type("hello there");
    session->press("Enter");
    EXPECT_EQ(written("reply"), "hello there\n") << session->screen();
  }

  // MENU was started on the terminal as the program found it, and the program's own status
  // is MENU's.
  void expectHandedOverToMenu() const {
    EXPECT_EQ(status(), "0\n");
    EXPECT_EQ(dir.read("menu-ran"), "started\n");
    EXPECT_EQ(dir.read("menu-stty"), dir.read("stty-before"));
    expectTerminalAsFound();
    expectTerminalUsable();
  }

  TempDir dir;
  std::unique_ptr<TmuxSession> session;
};

}  // namespace suite_test
