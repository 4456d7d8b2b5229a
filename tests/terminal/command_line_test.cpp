// The built programs' command line: --help, --version and bad arguments, which never reach
// the pages or the terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "tests/support/process.hpp"
#include "tests/terminal/tmux_session.hpp"

using namespace suite_test;

namespace {

// Starts each built program as a child process and compares its exit status, standard output and
// standard error with expected text, mostly to the byte. Most tests loop over one table, whose
// flags say where the programs' texts differ, and name the program in a trace so that a failure
// shows which one it was. One test sends the output to a device that refuses it, and the last runs
// in a tmux session, where the screen and the terminal's modes can be seen.
struct Program {
  const char* name;
  bool prints;
  bool handsOver;
  bool hasSubcommands;
};
constexpr Program programs[] = {{"quendral", true, true, true},
                                {"orva", true, true, false},
                                {"nurik", false, true, false},
                                {"tavik", false, false, true}};

// Takes the arguments by value because the program's path is put in front of them as argv[0].
Finished run(const Program& p, std::vector<std::string> args) {
  args.insert(args.begin(), builtProgram(p.name).string());
  return runPiped(args, "");
}

TEST(CommandLine, HelpTellsTheProgramsOwnFacts) {
  for (const Program& p : programs) {
    SCOPED_TRACE(p.name);
    Finished result = run(p, {"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out.starts_with("Usage: " + std::string(p.name) + " [--help | --version]\n"))
        << result.out;
    for (const char* part :
         {"Plain mode:", "form feed", "NO_COLOR", "Exit status:", "antenna-suite(7)"})
      EXPECT_NE(result.out.find(part), std::string::npos) << part;
    // Compares two truths, so a program without the flag fails if its help does have the text.
    EXPECT_EQ(result.out.find("LPT1='|lp -d shack'") != std::string::npos, p.prints);
    EXPECT_EQ(result.out.find("starts MENU") != std::string::npos, p.handsOver);
    EXPECT_EQ(result.out.find('\f'), std::string::npos) << "a page was written";
  }
}

// Help read on an 80-column terminal: a line of 80 already leaves the cursor in the last
// column, where many terminals wrap what comes next.
TEST(CommandLine, HelpFitsAnEightyColumnTerminal) {
  for (const Program& p : programs) {
    SCOPED_TRACE(p.name);
    Finished result = run(p, {"--help"});
    ASSERT_EQ(result.exitStatus, 0);
    std::istringstream text(result.out);
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      ++number;
      // One column per UTF-8 character; a tab would take as many as the terminal likes.
      auto columns = std::count_if(line.begin(), line.end(), [](char c) {
        // UTF-8 continuation bytes have 10 as their top two bits and are not counted: "µ" is C2
        // B5, where C2 counts and B5 does not, so one column.
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
      });
      EXPECT_EQ(line.find('\t'), std::string::npos) << "line " << number << ": " << line;
      EXPECT_LE(columns, 79) << "line " << number << ": " << line;
    }
    // Without this an empty help would pass, since the loop would have no line to check.
    EXPECT_GT(number, 20) << "too short to be the whole help";
  }
}

TEST(CommandLine, VersionIsOneLineWithTheSuitesVersion) {
  for (const Program& p : programs) {
    SCOPED_TRACE(p.name);
    Finished result = run(p, {"--version"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, std::string(p.name) + " (Antenna Suite) " SUITE_VERSION "\n");
    EXPECT_EQ(result.err, "");
  }
}

TEST(CommandLine, ABadArgumentIsOneLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // The errors as a program without subcommands words them. A word after --help is refused too,
  // instead of the help being shown.
  const Case cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"frob"}, "unexpected argument 'frob'"},
      {{"--help", "extra"}, "unexpected argument 'extra'"},
      {{"--version=2"}, "option '--version' takes no value"},
  };
  for (const Program& p : programs)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(p.name) + " " + c.args[0]);
      Finished result = run(p, c.args);
      std::string error = c.error;
      // 19 is the length of "unexpected argument", so "unexpected argument 'frob'" becomes
      // "unknown subcommand 'frob'"; the option errors stay as they are.
      if (p.hasSubcommands && error.starts_with("unexpected argument"))
        error.replace(0, 19, "unknown subcommand");
      EXPECT_EQ(result.exitStatus, 2);
      EXPECT_EQ(result.out, "");
      EXPECT_EQ(result.err, std::string(p.name) + ": " + error + " (see " + p.name + " --help)\n");
    }
}

TEST(CommandLine, HelpThatCannotBeWrittenIsReported) {
  // sh takes the word after its script as $0, so the path needs no quoting inside the script.
  // Every write to /dev/full fails with ENOSPC, while standard error still comes back through the
  // pipe.
  Finished result =
      runPiped({"sh", "-c", "\"$0\" --help >/dev/full", builtProgram("nurik").string()}, "");
  EXPECT_EQ(result.exitStatus, 74);
  EXPECT_EQ(result.err, "nurik: cannot write the text: No space left on device\n");
}

// On a terminal a refused argument leaves the screen as it was: no page, no alternate screen,
// the terminal's modes unchanged.
TEST(CommandLine, ABadArgumentLeavesTheTerminalAlone) {
  TempDir dir;
  std::string before = shellQuote((dir / "stty-before").string());
  std::string after = shellQuote((dir / "stty-after").string());
  // "$?" has to come right after the program, before another command replaces it. The closing read
  // keeps the shell, and with it the session, alive while the screen is examined.
  std::string command = "stty -g >" + before + "; echo earlier output; " +
                        shellQuote(builtProgram("quendral").string()) +
                        " --frobnicate; echo \"status $?\"; stty -g >" + after + "; read x";
  TmuxSession tmux(dir, command);
  ASSERT_TRUE(tmux.waitFor("status 2")) << tmux.screen();
  // The three lines stand on the first three rows, so nothing was cleared, scrolled or written
  // between them.
  EXPECT_EQ(tmux.line(1), "earlier output");
  EXPECT_EQ(tmux.line(2), "quendral: unknown option '--frobnicate' (see quendral --help)");
  EXPECT_EQ(tmux.line(3), "status 2");
  EXPECT_FALSE(tmux.alternateScreen());
  // The shell makes the file before stty writes its line into it.
  EXPECT_TRUE(waitUntil([&] { return dir.read("stty-after").value_or("").ends_with('\n'); }));
  // stty -g writes all its settings as one line, so comparing the two texts compares every mode.
  EXPECT_EQ(dir.read("stty-after"), dir.read("stty-before"));
}

}  // namespace
