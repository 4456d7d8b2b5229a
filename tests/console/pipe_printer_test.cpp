// A printer that is a command (LPT1='|...'): one run per printout, its failures printer
// errors, a retry a new run that is sent the printout from its start.
#include "console/printer/pipe_printer.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "console/printer/channel.hpp"
#include "tests/support/printer_wait.hpp"
#include "tests/support/proc_file.hpp"
#include "tests/support/process.hpp"

namespace console {
namespace {

using suite_test::shellQuote;
using suite_test::TempDir;

// How many processes of session `session` are running: not yet ended, zombies apart.
int runningIn(int session) {
  int running = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string stat = suite_test::fileText(entry.path() / "stat");
    if (stat.empty()) continue;
    // pid (name) state ppid pgrp session ...
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    char state = 0;
    int parent = 0, group = 0, itsSession = 0;
    if (fields >> state >> parent >> group >> itsSession && itsSession == session && state != 'Z')
      ++running;
  }
  return running;
}

struct PipePrinterTest : ::testing::Test {
  void TearDown() override { unsetenv("LPT1"); }

  void command(const std::string& text) { setenv("LPT1", ("|" + text).c_str(), 1); }
  std::string file(std::string_view name) const { return shellQuote((dir / name).string()); }
  // A command that runs `firstRun` the first time and prints to "paper" after that.
  std::string failingOnce(const std::string& firstRun) const {
    return "if [ -e " + file("marker") + " ]; then cat >> " + file("paper") + "; else touch " +
           file("marker") + "; " + firstRun + "; fi";
  }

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
// A run that ends well but leaves some of the printout in the pipe has failed too: the
// printout is small enough for the pipe to hold it all, so no write could have told.
TEST_F(PipePrinterTest, AFailedRunIsAPrinterErrorAndTheRetryStartsThePrintoutAgain) {
  struct Case {
    const char* name;
    std::string firstRun;  // the command's first run; every later one prints
    std::string paper;
    std::string error;
  };
  const std::string paper = file("paper");
  const std::string early = "ended before it took the whole printout";
  const Case cases[] = {
      {"fails at once", "exit 3", printout, "exit status 3"},
      {"fails after taking a little", "head -c 4 >> " + paper + "; exit 1", "line" + printout,
       "exit status 1"},
      {"takes it all, then fails", "cat > /dev/null; exit 3", printout, "exit status 3"},
      {"killed", "kill -TERM $$", printout, "ended by signal: Terminated"},
      {"not found", "no-such-spooler-here", printout, "exit status 127"},
      {"takes a little and ends well", "head -c 4 >> " + paper, "line" + printout, early},
      {"takes nothing and ends well", "true", printout, early},
      // Until the program waits for it, with all of the printout sent.
      {"takes nothing for a while and ends well", "read -r go < " + file("go"), printout, early},
  };
  ASSERT_EQ(::mkfifo((dir / "go").c_str(), 0600), 0);
  channel.setWhileWaiting([&] {
    // Lets a run that waits at the FIFO go; at any other time nobody has it open to read.
    int go = ::open((dir / "go").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (go < 0) return;
    EXPECT_EQ(::write(go, "go\n", 3), 3);
    ::close(go);
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir / "marker");
    std::filesystem::remove(dir / "paper");
    errors.clear();
    std::string text = failingOnce(c.firstRun);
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
  // The shell reads its own status with a builtin: a child that read it could catch the shell
  // forking, which it does with every signal blocked.
  command(
      "o=$(readlink /proc/$$/fd/1 /proc/$$/fd/2); "
      "{ while read -r name value; do case $name in SigBlk:|SigIgn:) echo \"$name $value\";; "
      "esac; done < /proc/$$/status; cut -d' ' -f6,7 /proc/$$/stat; echo $o $$; } > " +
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
// may, and is ended with its session (what it started too) when it is given up. The wait is
// shortened; the message tells of the real one.
TEST_F(PipePrinterTest, ACommandThatNeverEndsIsNotReadyAndIsKilled) {
  suite_test::ShortPrinterWait shortened(std::chrono::milliseconds(100));
  const std::string text = "sleep 60 & echo $$ > " + file("pid") + "; exec sleep 60";
  command(text);
  int waits = 0;
  // Given up only once it has started what it starts.
  channel.setWhileWaiting([&] {
    if (waits++ == 0) {
      EXPECT_TRUE(
          suite_test::waitUntil([&] { return dir.read("pid").value_or("").ends_with('\n'); }));
    }
  });
  auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(print({false}), PrintoutAbandoned);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_EQ(errors,
            std::vector<std::string>{"|" + text + ": printer not ready (no answer in 5 s)"});
  EXPECT_GT(waits, 0);
  int session = std::stoi(dir.read("pid").value_or("0"));
  ASSERT_GT(session, 0);
  // Nothing of the session is left running (what it left behind is init's to reap).
  EXPECT_TRUE(suite_test::waitUntil([&] { return runningIn(session) == 0; }));
}

// A printout larger than the pipe holds: a command that ends part way is told while the
// program waits for room, not by a write (the program holds the pipe's read end, so no write
// fails) nor by the wait running out.
TEST_F(PipePrinterTest, ACommandThatEndsWhileALargePrintoutIsSentIsAPrinterError) {
  std::string text = failingOnce("head -c 100 > /dev/null");
  command(text);
  channel.setErrorHandler([this](const std::string& message) {
    errors.push_back(message);
    return errors.size() == 1;
  });
  const std::string line(79, 'x');
  channel.open("LPT1:");
  for (int i = 0; i < 4000; ++i) channel.print(line);  // 324 kB
  channel.endPrintout();
  EXPECT_EQ(errors,
            std::vector<std::string>{"|" + text + ": ended before it took the whole printout"});
  std::string paper = dir.read("paper").value_or("");
  EXPECT_EQ(paper.size(), 4000u * 81);
  EXPECT_EQ(paper.find_first_not_of("x\r\n"), std::string::npos);
}

// Once a command has read the whole printout it is no longer "not ready": printing it, or
// handing it on, may take longer than that wait, and its status still counts. It has read the
// printout before the printout ends, so that only the wait for its end is left.
TEST_F(PipePrinterTest, ACommandThatHasReadEverythingIsWaitedForLonger) {
  const std::string text = "head -c " + std::to_string(printout.size()) + " > /dev/null; : > " +
                           file("read") + "; sleep 0.3; exit 3";
  PipePrinter printer(text, {}, {.unread = std::chrono::milliseconds(100)});
  ASSERT_TRUE(printer.open());
  ASSERT_EQ(printer.write(printout), printout.size());
  ASSERT_TRUE(suite_test::waitUntil([&] { return dir.read("read").has_value(); }));
  EXPECT_FALSE(printer.finish());
  EXPECT_EQ(printer.error(), "|" + text + ": exit status 3");
}

// A command still running when even the longer wait is over has the printout, and is left to
// finish it: not killed, not sent the printout again, and reaped once it ends.
TEST_F(PipePrinterTest, ACommandStillRunningAfterTheLongerWaitIsLeftToFinish) {
  {
    // It goes on once the test says so.
    ASSERT_EQ(::mkfifo((dir / "go").c_str(), 0600), 0);
    PipePrinter printer("echo $$ > " + file("pid") + "; cat >> " + file("paper") +
                            "; read -r go < " + file("go") + "; touch " + file("done"),
                        {}, {.end = std::chrono::milliseconds(100)});
    ASSERT_TRUE(printer.open());
    ASSERT_EQ(printer.write(printout), printout.size());
    EXPECT_TRUE(printer.finish()) << printer.error();
    EXPECT_EQ(printer.error(), "");
  }
  // It waits at the FIFO for a writer.
  int go = -1;
  EXPECT_TRUE(suite_test::waitUntil([&] {
    go = ::open((dir / "go").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    return go >= 0;
  }));
  EXPECT_EQ(::write(go, "go\n", 3), 3);
  ::close(go);
  EXPECT_TRUE(suite_test::waitUntil([&] { return dir.read("done").has_value(); }));
  EXPECT_EQ(dir.read("paper"), printout);
  int pid = std::stoi(dir.read("pid").value_or("0"));
  ASSERT_GT(pid, 0);
  // Not even a zombie is left of it.
  EXPECT_TRUE(suite_test::waitUntil([&] { return ::kill(pid, 0) != 0 && errno == ESRCH; }));
}

}  // namespace
}  // namespace console
