// A printer that is a command (LPT1='|...'): one run per printout, its failures printer
// errors, a retry a new run that is sent the printout from its start.
#include "console/pipe_printer.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/channel.hpp"
#include "tests/support/process.hpp"

namespace console {
namespace {

using suite_test::shellQuote;
using suite_test::TempDir;

struct PipePrinterTest : ::testing::Test {
  // As in the programs, a command that has gone before it read everything makes the write
  // fail (EPIPE) rather than end the process.
  void SetUp() override {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &brokenPipe);
  }
  void TearDown() override {
    sigaction(SIGPIPE, &brokenPipe, nullptr);
    unsetenv("LPT1");
  }

  void command(const std::string& text) { setenv("LPT1", ("|" + text).c_str(), 1); }
  std::string file(std::string_view name) const { return shellQuote((dir / name).string()); }

  // Two lines and a page end, with the handler's answers in turn (true: retry).
  std::string printout = "line one\r\nline two\r\n\f";
  void print(std::vector<bool> answers) {
    channel.setErrorHandler([this, answers](const std::string& message) {
      errors.push_back(message);
      return errors.size() <= answers.size() && answers[errors.size() - 1];
    });
    channel.open("LPT1:");
    channel.print("line one");
    channel.print("line two");
    channel.pageEnd();
    channel.endPrintout();
  }

  struct sigaction brokenPipe {};
  TempDir dir;
  Screen screen;
  Channel channel{screen};
  std::vector<std::string> errors;
};

TEST_F(PipePrinterTest, EachPrintoutIsOneRunThatGetsAllOfIt) {
  command("echo run >> " + file("runs") + "; cat >> " + file("paper"));
  print({});
  print({});
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_EQ(dir.read("paper"), printout + printout);
  EXPECT_EQ(dir.read("runs"), "run\nrun\n");
  EXPECT_FALSE(channel.isOpen());
}

// What a failed run printed is not counted on: the retry sends the whole printout again.
TEST_F(PipePrinterTest, AFailedRunIsAPrinterErrorAndTheRetryStartsThePrintoutAgain) {
  struct Case {
    const char* name;
    std::string firstRun;  // the command's first run; every later one prints
    std::string paper;
    std::string error;
  };
  const std::string marker = file("marker"), paper = file("paper");
  const Case cases[] = {
      {"fails at once", "exit 3", printout, "exit status 3"},
      {"fails after taking a little", "head -c 4 >> " + paper + "; exit 1", "line" + printout,
       "exit status 1"},
      {"killed", "kill -TERM $$", printout, "ended by signal: Terminated"},
      {"not found", "no-such-spooler-here", printout, "exit status 127"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir / "marker");
    std::filesystem::remove(dir / "paper");
    errors.clear();
    std::string text = "if [ -e " + marker + " ]; then cat >> " + paper + "; else touch " + marker +
                       "; " + c.firstRun + "; fi";
    command(text);
    print({true});
    EXPECT_EQ(errors, std::vector<std::string>{"|" + text + ": " + c.error});
    EXPECT_EQ(dir.read("paper"), c.paper);
  }
}

TEST_F(PipePrinterTest, GivingUpAFailingCommandAbandonsThePrintout) {
  command("exit 3");
  EXPECT_THROW(print({true, false}), PrintoutAbandoned);
  EXPECT_EQ(errors, (std::vector<std::string>{"|exit 3: exit status 3", "|exit 3: exit status 3"}));
  EXPECT_FALSE(channel.isOpen());
}

// The command sees none of the program's signal handling and not its terminal: every
// signal at its default action and none blocked, a session of its own without a controlling
// terminal, its output on /dev/null.
TEST_F(PipePrinterTest, TheCommandStartsClean) {
  struct sigaction ignore {};
  struct sigaction before {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &before);
  sigset_t blocked, mask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGUSR1);
  sigprocmask(SIG_BLOCK, &blocked, &mask);
  command(
      "o=$(readlink /proc/$$/fd/1 /proc/$$/fd/2); "
      "{ grep -E '^Sig(Blk|Ign)' /proc/$$/status; cut -d' ' -f6,7 /proc/$$/stat; "
      "echo $o $$; } > " +
      file("seen") + "; cat >/dev/null");
  print({});
  sigprocmask(SIG_SETMASK, &mask, nullptr);
  sigaction(SIGPIPE, &before, nullptr);
  std::istringstream seen(dir.read("seen").value_or(""));
  std::string blockedName, ignoredName, session, tty, out, err, pid;
  unsigned long long blockedBits = 1, ignoredBits = 1;
  seen >> blockedName >> std::hex >> blockedBits >> ignoredName >> ignoredBits >> std::dec >>
      session >> tty >> out >> err >> pid;
  EXPECT_EQ(blockedName, "SigBlk:");
  EXPECT_EQ(blockedBits, 0u);
  EXPECT_EQ(ignoredName, "SigIgn:");
  // Every signal a program can set; those between 31 and SIGRTMIN are the C library's own.
  for (int signal = 1; signal <= SIGRTMAX; ++signal) {
    if (signal > 31 && signal < SIGRTMIN) continue;
    EXPECT_EQ(ignoredBits >> (signal - 1) & 1, 0u) << "signal " << signal << " ignored";
  }
  EXPECT_EQ(session, pid);
  EXPECT_EQ(tty, "0");
  EXPECT_EQ(out, "/dev/null");
  EXPECT_EQ(err, "/dev/null");
}

// A command that neither reads nor ends keeps the program waiting no longer than a printer
// may, and is ended with its session (what it started too) when it is given up.
TEST_F(PipePrinterTest, ACommandThatNeverEndsIsNotReadyAndIsKilled) {
  command("echo $$ > " + file("pid") + "; sleep 60 & exec sleep 60");
  int waits = 0;
  channel.setWhileWaiting([&] { ++waits; });
  auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(print({false}), PrintoutAbandoned);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(printerWaitSeconds));
  EXPECT_EQ(errors, std::vector<std::string>{"|echo $$ > " + file("pid") +
                                             "; sleep 60 & exec sleep 60: printer not ready "
                                             "(no answer in 5 s)"});
  EXPECT_GT(waits, 0);
  int session = std::stoi(dir.read("pid").value_or("0"));
  ASSERT_GT(session, 0);
  // Nothing of the session is left: signalling it finds no process.
  EXPECT_TRUE(suite_test::waitUntil([&] { return ::kill(-session, 0) != 0 && errno == ESRCH; },
                                    std::chrono::seconds(2)));
}

}  // namespace
}  // namespace console
