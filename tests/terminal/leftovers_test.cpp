// A test process killed mid-run (a ctest timeout, CI's time limit, Ctrl-C) leaves nothing
// running and no folder behind: not its tmux servers and what runs in them, not its programs
// on pseudo-terminals or pipes, not the printer commands they started in sessions of their
// own. The killed process (running_fixtures) has one fixture of each kind running; what it
// started is found by the temporary directory it was given, which everything inherits.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/proc_file.hpp"
#include "tests/support/process.hpp"

using namespace suite_test;

namespace {

namespace fs = std::filesystem;

// The processes whose environment holds `entry` ("NAME=value"), each with its command line
// (words joined by blanks) after its name.
std::map<int, std::string> processesWith(const std::string& entry) {
  std::map<int, std::string> found;
  std::error_code error;
  for (fs::directory_iterator process("/proc", error), end; !error && process != end;
       process.increment(error)) {
    std::string id = process->path().filename().string();
    if (!std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); }))
      continue;
    std::string environment = fileText(process->path() / "environ");
    bool has = false;
    for (size_t start = 0; start < environment.size() && !has;) {
      size_t stop = std::min(environment.find('\0', start), environment.size());
      has = environment.compare(start, stop - start, entry) == 0;
      start = stop + 1;
    }
    if (!has) continue;
    std::string name = fileText(process->path() / "comm");
    std::string command = fileText(process->path() / "cmdline");
    std::replace(command.begin(), command.end(), '\0', ' ');
    found[std::stoi(id)] = name.substr(0, name.find('\n')) + ": " + command;
  }
  return found;
}

std::string listed(const std::map<int, std::string>& processes) {
  std::string text;
  for (const auto& [id, what] : processes) text += "\n  " + std::to_string(id) + " " + what;
  return text;
}

bool runs(const std::map<int, std::string>& processes, std::string_view name) {
  return std::any_of(processes.begin(), processes.end(),
                     [&](const auto& process) { return process.second.starts_with(name); });
}

class KilledTestProcess : public ::testing::Test {
 protected:
  // Should the test fail, what it failed to see ended goes now.
  void TearDown() override {
    for (const auto& process : ofTheirs()) ::kill(process.first, SIGKILL);
  }
  fs::path temp() const { return dir / "tmp"; }
  std::map<int, std::string> ofTheirs() const { return processesWith("TMPDIR=" + temp().string()); }
  bool nothingLeft() const { return ofTheirs().empty() && fs::is_empty(temp()); }
  int startTestProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), builtProgram("running_fixtures").string());
    return start(arguments);
  }
  int start(const std::vector<std::string>& arguments) {
    int log = ::open((dir / "log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    int pid = spawn(arguments, null, log, log, {{"TMPDIR", temp().string()}});
    ::close(log);
    ::close(null);
    return pid;
  }

  TempDir dir;
};

TEST_F(KilledTestProcess, LeavesNothingRunningAndNoFolder) {
  struct Ending {
    const char* name;
    int signal;
    bool watchdogToo;  // the whole process tree killed: the next test process ends the rest
  };
  const Ending endings[] = {
      {"killed", SIGKILL, false},
      {"interrupted", SIGINT, false},
      {"killed with its watchdog", SIGKILL, true},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    fs::remove_all(temp());
    fs::create_directories(temp());
    int pid = startTestProcess({(dir / "ready").string()});
    ASSERT_TRUE(waitUntil([&] { return fs::exists(dir / "ready"); }, std::chrono::seconds(90)))
        << fileText(dir / "log");
    fs::remove(dir / "ready");
    std::map<int, std::string> running = ofTheirs();
    for (std::string_view name : {"tmux: server", "tavik", "orva", "quendral", "sleep"})
      EXPECT_TRUE(runs(running, name)) << name << " is not running:" << listed(running);

    if (ending.watchdogToo) {
      auto watchdog = std::find_if(running.begin(), running.end(), [](const auto& process) {
        return process.second.find(" suite-test-watchdog ") != std::string::npos;
      });
      ASSERT_NE(watchdog, running.end()) << listed(running);
      ::kill(watchdog->first, SIGKILL);
    }
    ::kill(pid, ending.signal);
    std::optional<Finished> ended = waitEnded(pid, std::chrono::seconds(10));
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->signal, ending.signal);
    if (ending.watchdogToo) {
      // Nothing has ended the fixtures yet; the next test process to start does.
      EXPECT_TRUE(runs(ofTheirs(), "tmux: server")) << listed(ofTheirs());
      std::optional<Finished> next = waitEnded(startTestProcess({}), std::chrono::seconds(10));
      ASSERT_TRUE(next.has_value());
      EXPECT_EQ(next->exitStatus, 0);
    }
    EXPECT_TRUE(waitUntil([&] { return nothingLeft(); }, std::chrono::seconds(30)))
        << "left running:" << listed(ofTheirs()) << "\nleft in " << temp() << ": "
        << (fs::is_empty(temp()) ? "" : fs::directory_iterator(temp())->path().string());
  }
}

// These very tests, killed a moment into a run: once one of them has a program in tmux.
TEST_F(KilledTestProcess, TheTerminalTestsKilledMidRunLeaveNothing) {
  fs::create_directories(temp());
  int pid = start({fs::read_symlink("/proc/self/exe").string(),
                   "--gtest_filter=ProgramOnTerminal.*:PrintingThroughACommand.*"});
  ASSERT_TRUE(waitUntil([&] { return runs(ofTheirs(), "tmux: server"); }, std::chrono::seconds(60)))
      << fileText(dir / "log");
  ::kill(pid, SIGKILL);
  ASSERT_TRUE(waitEnded(pid, std::chrono::seconds(10)).has_value());
  EXPECT_TRUE(waitUntil([&] { return nothingLeft(); }, std::chrono::seconds(30)))
      << "left running:" << listed(ofTheirs());
}

}  // namespace
