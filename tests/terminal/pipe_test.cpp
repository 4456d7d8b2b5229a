// The built programs through pipes: plain pages, exit statuses, no escape codes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/process.hpp"

using namespace suite_test;

namespace {

class ThroughAPipe : public ::testing::Test {
 protected:
  Finished run(std::string_view program, std::string_view input) {
    return runPiped({builtProgram(program).string()}, input,
                    {{"PATH", (dir / "bin").string()}, {"LC_ALL", "C.UTF-8"}, {"TERM", "xterm"}});
  }

  void expectPlainPages(const Finished& result, size_t count) {
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << "escape codes in plain output";
    std::vector<std::vector<std::string>> written = plainPages(result.out);
    ASSERT_EQ(written.size(), count) << result.out;
    for (const std::vector<std::string>& lines : written) {
      ASSERT_EQ(lines.size(), 25u);
      for (const std::string& line : lines) {
        EXPECT_FALSE(line.ends_with(' ')) << "trailing blank in \"" << line << "\"";
        EXPECT_LE(line.size(), 80u);
      }
    }
    pages = written;
  }

  TempDir dir;
  std::vector<std::vector<std::string>> pages;
};

TEST_F(ThroughAPipe, QuendralWritesAPageAtEachQuestionAndEndsWhenMenuIsMissing) {
  Finished result = run("quendral", "y\n8\nY\n");
  // Title, menu and termination question, then the last page once more at the end.
  expectPlainPages(result, 4);
  ASSERT_EQ(pages.size(), 4u);
  const std::vector<std::string>& title = pages[0];
  EXPECT_EQ(title[3], "       *                  YAGI ANTENNA DESIGN PROGRAM                  *");
  EXPECT_EQ(title[23], "                     Do you wish to continue  (Y/Q)  ?");
  const std::vector<std::string>& menu = pages[1];
  EXPECT_EQ(menu[1], "                     ***** PROGRAM'S MAIN MENU *****");
  EXPECT_EQ(menu[23], "           Which one do you wish to try   <1,2,3,4,5,6,7 or 8>  ?");
  EXPECT_EQ(pages[2][11], "            DO YOU REALLY WANT TO TERMINATE THE PROGRAM  <Y/N> ?");
  EXPECT_EQ(pages[3][11], "            DO YOU REALLY WANT TO TERMINATE THE PROGRAM  <Y/N> ? Y");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");  // no MENU on PATH: a quiet end
}

TEST_F(ThroughAPipe, QuendralHandsOverToMenuWhichGetsTheRestOfTheInput) {
  dir.write("bin/MENU", "#!/bin/sh\nread -r line\necho \"MENU read: $line\"\nexit 7\n", true);
  Finished result = run("quendral", "y\n8\nY\nnext line\n");
  ASSERT_TRUE(result.out.ends_with("\f\nMENU read: next line\n")) << result.out;
  result.out.resize(result.out.size() - std::string_view("MENU read: next line\n").size());
  expectPlainPages(result, 4);
  EXPECT_EQ(result.exitStatus, 7);  // MENU took this program's place
  EXPECT_EQ(result.err, "");
}

// MENU starts as a program of its own would: the programs take SIGPIPE and SIGXFSZ for their
// printers, and none of that may go with it. Its shell tells what it was started with.
TEST_F(ThroughAPipe, MenuStartsWithEverySignalAtItsDefault) {
  dir.write("bin/MENU",
            "#!/bin/sh\n"
            "while read -r name value; do\n"
            "  case $name in SigIgn:|SigBlk:) echo \"$name $value\";; esac\n"
            "done < /proc/$$/status\n",
            true);
  // Each program's shortest way to its end.
  const std::pair<const char*, const char*> runs[] = {
      {"quendral", "y\n8\nY\n"}, {"orva", "14.2\n35\n4\n"}, {"nurik", "14.2\nM\n"}};
  for (auto [program, answers] : runs) {
    SCOPED_TRACE(program);
    Finished result = run(program, answers);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    std::istringstream seen(result.out.substr(result.out.rfind("\f\n") + 2));
    std::string blockedName, ignoredName;
    unsigned long long blocked = 1, ignored = 1;
    seen >> blockedName >> std::hex >> blocked >> ignoredName >> ignored;
    ASSERT_EQ(blockedName, "SigBlk:") << result.out;
    EXPECT_EQ(blocked, 0u);
    ASSERT_EQ(ignoredName, "SigIgn:");
    // Every signal a program can set; those between 31 and SIGRTMIN are the C library's own.
    for (int signal = 1; signal <= SIGRTMAX; ++signal) {
      if (signal > 31 && signal < SIGRTMIN) continue;
      EXPECT_EQ(ignored >> (signal - 1) & 1, 0u) << "signal " << signal << " ignored";
    }
  }
}

// A MENU that is there but does not start is a fault worth a line, unlike a missing one;
// the program still ends normally. A folder named MENU is passed over as execvp does.
TEST_F(ThroughAPipe, AMenuThatCannotStartIsReported) {
  struct Case {
    const char* name;
    const char* content;
    bool executable;
    const char* error;
  };
  const Case cases[] = {
      {"not executable", "#!/bin/sh\nexit 7\n", false, "Permission denied"},
      {"bad interpreter", "#!/no/such/shell\nexit 7\n", true, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("bin/MENU", c.content, c.executable);
    Finished result = run("quendral", "y\n8\nY\n");
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.err, "quendral: cannot start MENU (" + (dir / "bin/MENU").string() +
                              "): " + c.error + "\n");
  }
  std::filesystem::remove(dir / "bin/MENU");
  std::filesystem::create_directories(dir / "bin/MENU");
  Finished result = run("quendral", "y\n8\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
}

TEST_F(ThroughAPipe, InputEndingEarlyEndsWithStatusOneAndOneLineOnStandardError) {
  for (std::string_view input : {"", "y\n"}) {
    SCOPED_TRACE(std::string(input));
    Finished result = run("quendral", input);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "quendral: input ended before the program did\n");
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
    std::vector<std::vector<std::string>> written = plainPages(result.out);
    ASSERT_FALSE(written.empty());
    // The page as it stood when the input ended.
    std::string last = written.back()[23];
    EXPECT_TRUE(last.ends_with("?")) << last;
  }
}

TEST_F(ThroughAPipe, ALastLineWithoutItsLineEndStillAnswers) {
  Finished result = run("quendral", "y\n8\nY");
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_NE(result.out.find("TERMINATE THE PROGRAM  <Y/N> ? Y\n"), std::string::npos) << result.out;
}

// Endless answers into a program whose reader has gone: it must end as a pipe writer does,
// not go on answering questions nobody sees.
TEST_F(ThroughAPipe, AProgramWhoseReaderHasGoneEnds) {
  std::string script = "yes y | timeout 20 " + shellQuote(builtProgram("quendral").string()) +
                       " | head -c 100 >/dev/null; echo \"${PIPESTATUS[1]}\"";
  Finished result = runPiped({"bash", "-c", script}, "");
  EXPECT_EQ(result.out, "141\n");  // 128 + SIGPIPE, not 124 from the timeout
}

// A script has no timing to tell its Esc from the start of a key's sequence: an Esc followed
// by the next answer is a lone Esc, then that answer. Here ORVA gives up a missing printer
// and takes "4" at its results menu.
TEST_F(ThroughAPipe, AnEscThenTheNextAnswerAreTwoKeys) {
  Finished result =
      runPiped({builtProgram("orva").string()},
               "7.2\n30\n3\n2\n\x1b"
               "4\n",
               {{"PATH", (dir / "bin").string()}, {"LPT2", (dir / "none/lpt2").string()}});
  std::vector<std::vector<std::string>> written = plainPages(result.out);
  // Frequency, height, results, print menu, the printer message once, results again, the end.
  ASSERT_EQ(written.size(), 7u) << result.out;
  EXPECT_EQ(written[4][11],
            "          ** Please Check Printer.. Then Press Any Key To Continue **");
  EXPECT_EQ(written.back()[5], std::string(35, ' ') + "YERNT!") << result.out;
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");

  // Arrow and function keys still make one key each: none of their letters is typed.
  result = run("quendral", "y\n\x1b[A\x1bOP8\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_NE(result.out.find("TERMINATE THE PROGRAM  <Y/N> ? Y\n"), std::string::npos) << result.out;
}

// A reader that does not read: the program blocks writing a page, and every terminating
// signal must still end it at once, by that signal, with nothing on standard error (no
// exception thrown out of the end of the program).
TEST_F(ThroughAPipe, ASignalEndsAProgramWhoseOutputIsHeldUp) {
  std::string answers;
  for (int i = 0; i < 2000; ++i) answers += "y\n";  // far more pages than a pipe holds
  dir.write("answers", answers);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                     SIGPROF, SIGXCPU, SIGPWR, SIGRTMIN}) {
    SCOPED_TRACE(strsignal(signal));
    int in = ::open((dir / "answers").c_str(), O_RDONLY | O_CLOEXEC);
    int err = ::open((dir / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    int pid = spawn({builtProgram("quendral").string()}, in, out[1], err);
    ::close(in);
    ::close(err);
    ::close(out[1]);
    ASSERT_TRUE(waitUntilBlockedIn(pid, "pipe_write"));
    ::kill(pid, signal);
    std::optional<Finished> ended = waitEnded(pid, std::chrono::seconds(5));
    if (!ended) {
      ::kill(pid, signal);  // today's second signal, which must not abort it either
      ended = waitEnded(pid, std::chrono::seconds(5));
    }
    ::close(out[0]);
    ASSERT_TRUE(ended.has_value()) << "still running";
    EXPECT_EQ(ended->signal, signal);
    EXPECT_EQ(dir.read("stderr"), "");
  }
}

// Once the session is over the program is on its way out, and a signal still ends it by that
// signal: here one comes while its last line waits for room on a full standard error.
TEST_F(ThroughAPipe, ASignalOnTheWayOutEndsTheProgram) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    int err[2];
    ASSERT_EQ(::pipe2(err, O_CLOEXEC | O_NONBLOCK), 0);
    const std::string block(4096, 'x');
    while (::write(err[1], block.data(), block.size()) > 0) {
    }
    ::fcntl(err[1], F_SETFL, 0);  // the program's write waits, as on any full pipe
    int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int pid = spawn({builtProgram("quendral").string()}, null, null, err[1]);
    ::close(null);
    ::close(err[1]);
    // Input ends at the first question, so what waits is "input ended before the program did".
    ASSERT_TRUE(waitUntilBlockedIn(pid, "pipe_write"));
    ::kill(pid, signal);
    std::optional<Finished> ended = waitEnded(pid, std::chrono::seconds(10));
    ::close(err[0]);
    ASSERT_TRUE(ended.has_value()) << "still running";
    EXPECT_EQ(ended->signal, signal);
    EXPECT_EQ(ended->exitStatus, -1);
  }
}

// A program continued (SIGCONT) as it ends, while a sanitizer build checks for leaks at exit,
// can be left waiting for a stop that the continue took away; SIGTERM must still end it. A
// release build has ended by then, with its own status.
TEST_F(ThroughAPipe, SigtermEndsAProgramContinuedOnItsWayOut) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int pid = spawn({builtProgram("quendral").string()}, null, null, null);
    ::close(null);
    int status = 0;
    bool ended = false;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!ended && std::chrono::steady_clock::now() < until) {
      ::kill(pid, SIGCONT);
      ended = ::waitpid(pid, &status, WNOHANG) == pid;
    }
    if (ended) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
      continue;
    }
    ::kill(pid, SIGTERM);
    std::optional<Finished> afterSigterm = waitEnded(pid, std::chrono::seconds(10));
    ASSERT_TRUE(afterSigterm.has_value()) << "SIGTERM did not end it";
    EXPECT_TRUE(afterSigterm->signal == SIGTERM || afterSigterm->exitStatus == 1);
  }
}

// Standard descriptors that are closed or cannot be written: end of input, or the pages'
// fault reported on standard error with a status of its own; never a wait for ever.
TEST_F(ThroughAPipe, ClosedOrFullStandardDescriptors) {
  struct Case {
    const char* redirection;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {"<&-", 1, "quendral: input ended before the program did\n"},
      {">&-", 74, "quendral: cannot write the page: Bad file descriptor\n"},
      {">/dev/full", 74, "quendral: cannot write the page: No space left on device\n"},
      {"2>&- >/dev/null", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.redirection);
    // A program that ends before it reads leaves printf a broken pipe: not what is tested.
    std::string script = "printf 'y\\n8\\nY\\n' 2>/dev/null | timeout 60 \"$0\" " +
                         std::string(c.redirection) + "; echo \"status $?\" >&2";
    Finished result = runPiped({"sh", "-c", script, builtProgram("quendral").string()}, "",
                               {{"PATH", "/usr/bin:/bin"}});
    EXPECT_EQ(result.err, c.err + "status " + std::to_string(c.status) + "\n");
  }
}

// A hard copy past the user's file-size limit is a printer error that the user answers, not
// the end of the program. (A signal tells the program first; it must not end it.)
TEST_F(ThroughAPipe, AHardCopyPastTheFileSizeLimitIsAPrinterError) {
  std::filesystem::path file = dir / "lpt1.txt";
  Finished result =
      runPiped({"/bin/sh", "-c", "ulimit -f 1 && exec \"$0\"", builtProgram("quendral").string()},
               "y\n1\n432\n10\nM\n4\n20\n3\nY\nYA8\nY\n",
               {{"PATH", (dir / "bin").string()}, {"LPT1", file.string()}});
  ASSERT_EQ(result.signal, 0) << "ended by signal " << result.signal;
  EXPECT_EQ(result.exitStatus, 0);
  std::vector<std::vector<std::string>> written = plainPages(result.out);
  auto error = std::find_if(written.begin(), written.end(), [](const auto& lines) {
    return lines[4] == "                          ***** PRINTER ERROR *****";
  });
  ASSERT_NE(error, written.end()) << result.out;
  EXPECT_EQ((*error)[10], "        " + file.string() + ": File too large");
  ASSERT_NE(error + 1, written.end());
  EXPECT_EQ((*(error + 1))[1],
            "                     ***** PROGRAM'S MAIN MENU *****");  // abandoned
  // The report's start, as far as the limit let it go.
  std::string printed = dir.read("lpt1.txt").value_or("");
  EXPECT_TRUE(printed.starts_with("\r\n        Program - QUENDRAL")) << printed;
}

}  // namespace
